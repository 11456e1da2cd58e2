#pragma once

/// How the main generator and the class analyser drive the code: which variables they write, which
/// functions they call around the generated loop, and which sources a unit-by-unit verification shares.

#include <orvanta/options/groups/check_behavior/check_behavior.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior_types.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>
#include <orvanta/options/groups/precision/precision.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

/// A variable selection word (compared as typed), or `custom=` and one variable name, kept whole.
using VariableSelectionValue =
    type::EnumOrAlternate<SolvaneVerification_Types::VariableSelection, type::CustomValue<type::Variable>>;

#define ORVANTA_SOLVANE_VERIFICATION(OPTION, SYNONYM)                                      \
    OPTION(main_generator_writes_variables, Optional<VariableSelectionValue>)              \
    SYNONYM(class_analyzer_writes_variables, main_generator_writes_variables)              \
    SYNONYM(class_analyser_writes_variables, main_generator_writes_variables)              \
    OPTION(variables_written_before_loop, Optional<VariableSelectionValue>)                \
    OPTION(variables_written_in_loop, Optional<VariableSelectionValue>)                    \
    OPTION(functions_called_after_loop, List<std::string>)                                 \
    OPTION(main_generator_writes_variables_in_loop, bool)                                  \
    OPTION(class_only, bool)                                                               \
    OPTION(class_analyzer_calls, Optional<FeatureSelectionValue>)                          \
    SYNONYM(class_analyser_calls, class_analyzer_calls)                                    \
    OPTION(no_constructors_init_check, bool)                                               \
    OPTION(unit_by_unit_common_source, List<type::File>)                                   \
    OPTION(main_generator_files_to_ignore, List<type::File>, .displayGroup = "UNOFFICIAL") \
    OPTION(main_generator_bounded_loop, Optional<unsigned int>, .displayGroup = "UNOFFICIAL")

struct SolvaneVerification {
    ORVANTA_FIELDS(ORVANTA_SOLVANE_VERIFICATION)
};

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
