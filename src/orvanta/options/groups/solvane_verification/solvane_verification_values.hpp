#pragma once

/// How the main generator and the class analyser drive the code: which variables they write, which
/// functions they call around the generated loop, and which sources a unit-by-unit verification shares.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior_types.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior_values.hpp>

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

ORVANTA_VALUES(SolvaneVerification, ORVANTA_SOLVANE_VERIFICATION)

}  // namespace orvanta::options
