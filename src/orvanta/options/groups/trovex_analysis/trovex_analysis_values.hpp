#pragma once

/// How the Trovex analysis treats system inputs and the integration context it hands to, or takes from,
/// an earlier analysis.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis_types.hpp>

namespace orvanta::options {

/// A word of `SystemInputsSelection`, or "custom=" and a list of functions.
using TrovexAnalysis_SystemInputs =
    type::EnumOrAlternate<TrovexAnalysis_Types::SystemInputsSelection, type::CustomValue<List<type::FunctionName>>>;

#define ORVANTA_TROVEX_ANALYSIS(OPTION, SYNONYM)                                       \
    OPTION(checks_using_system_input_values, bool)                                     \
    OPTION(system_inputs_from, Optional<TrovexAnalysis_SystemInputs>)                  \
    OPTION(generate_integration_context_info, bool, .displayGroup = "UNOFFICIAL")      \
    OPTION(baseline_folder, Optional<type::Directory>, .displayGroup = "UNOFFICIAL")   \
    OPTION(do_not_import_integration_context_info, bool, .displayGroup = "UNOFFICIAL") \
    OPTION(do_not_import_comments, bool, .displayGroup = "UNOFFICIAL")

ORVANTA_VALUES(TrovexAnalysis, ORVANTA_TROVEX_ANALYSIS)

}  // namespace orvanta::options
