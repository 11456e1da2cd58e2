#pragma once

/// The entries, rules and description of the options listed in `check_behavior_values.hpp`.

#include <orvanta/options/groups/check_behavior/check_behavior_values.hpp>
#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>
#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>
#include <orvanta/options/groups/precision/precision.hpp>
#include <orvanta/options/groups/qmx/qmx.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT CheckBehavior_Factory final : public OptionsFactory {
public:
    static const CheckBehavior_Factory& instance();

    // Built before this group, in this order; only some of them are named by its rules.
    const InputAndStubbing_Factory& inputAndStubbing = InputAndStubbing_Factory::instance();
    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const Multitasking_Factory& multitasking = Multitasking_Factory::instance();
    const Precision_Factory& precision = Precision_Factory::instance();
    const Qmx_Factory& qmx = Qmx_Factory::instance();
    const UnitByUnit_Factory& unitByUnit = UnitByUnit_Factory::instance();
    const InitOnlyMode_Factory& initOnlyMode = InitOnlyMode_Factory::instance();

    ORVANTA_ENTRIES(ORVANTA_CHECK_BEHAVIOR)

    const PredicateDefinition allowNonFiniteFloats{
        "allow-non-finite-floats",
        isSet(allow_non_finite_floats),
        {{true, "-allow-non-finite-floats"}, {false, "not -allow-non-finite-floats"}}};
    /// What the main generator and the class analyser need before they can call loop functions.
    const PredicateDefinition mainGeneratorOrCppClassAnalyzer{
        "main-generator-or-cpp-ca",
        (isSet(main_generator) & Predicate(langProduct.mainGeneratorAvailable)) |
            (isSet(class_analyzer) & Predicate(langProduct.cppLanguage)),
        {{true, "-main-generator (with no -lang ADA83 or ADA95), or -class-analyzer with -lang CPP or C-CPP"},
         {false,
          "neither -main-generator (with no -lang ADA83 or ADA95) nor -class-analyzer with -lang CPP or C-CPP"}}};
    /// What the main generator and unit-by-unit verification need before they can call functions before main.
    const PredicateDefinition mainGeneratorOrCppUnitByUnit{
        "main-generator-or-cpp-ubu",
        (isSet(main_generator) & Predicate(langProduct.mainGeneratorAvailable)) |
            (isSet(unitByUnit.unit_by_unit) & Predicate(langProduct.cppLanguage)),
        {{true, "-main-generator (with no -lang ADA83 or ADA95), or -unit-by-unit with -lang CPP or C-CPP"},
         {false, "neither -main-generator (with no -lang ADA83 or ADA95) nor -unit-by-unit with -lang CPP or C-CPP"}}};

private:
    CheckBehavior_Factory();
};

ORVANTA_DESCRIPTION(CheckBehavior, ORVANTA_CHECK_BEHAVIOR)

}  // namespace orvanta::options
