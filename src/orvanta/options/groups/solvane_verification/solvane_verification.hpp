#pragma once

/// The entries, rules and description of the options listed in `solvane_verification_values.hpp`.

#include <orvanta/options/groups/check_behavior/check_behavior.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>
#include <orvanta/options/groups/precision/precision.hpp>
#include <orvanta/options/groups/solvane_verification/solvane_verification_values.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT SolvaneVerification_Factory final : public OptionsFactory {
public:
    static const SolvaneVerification_Factory& instance();

    // Built before this group, in this order; the rules name entries of all but LangProduct's.
    const CheckBehavior_Factory& checkBehavior = CheckBehavior_Factory::instance();
    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const Multitasking_Factory& multitasking = Multitasking_Factory::instance();
    const Precision_Factory& precision = Precision_Factory::instance();
    const UnitByUnit_Factory& unitByUnit = UnitByUnit_Factory::instance();

    ORVANTA_ENTRIES(ORVANTA_SOLVANE_VERIFICATION)

    /// A unit-by-unit verification with a Trovex product.
    const PredicateDefinition trovexUnitByUnit{
        "trovex-unit-by-unit",
        isSet(unitByUnit.unit_by_unit) & Predicate(langProduct.trovexProduct),
        {{true, "-unit-by-unit with a Trovex product"}, {false, "not -unit-by-unit with a Trovex product"}}};
    /// The class analyser or a unit-by-unit verification: what the class options need.
    const PredicateDefinition classAnalyzerOrUnitByUnit{
        "ca-or-ubu",
        isSet(checkBehavior.class_analyzer) | isSet(unitByUnit.unit_by_unit),
        {{true, "-class-analyzer or -unit-by-unit"}, {false, "neither -class-analyzer nor -unit-by-unit"}}};

private:
    SolvaneVerification_Factory();
};

ORVANTA_DESCRIPTION(SolvaneVerification, ORVANTA_SOLVANE_VERIFICATION)

}  // namespace orvanta::options
