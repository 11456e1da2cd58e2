#pragma once

/// How the Trovex analysis treats system inputs and the integration context it hands to, or takes from,
/// an earlier analysis.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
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

struct TrovexAnalysis {
    ORVANTA_FIELDS(ORVANTA_TROVEX_ANALYSIS)
};

class ORVANTA_OPTIONS_EXPORT TrovexAnalysis_Factory final : public OptionsFactory {
public:
    static const TrovexAnalysis_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_TROVEX_ANALYSIS)

private:
    TrovexAnalysis_Factory();
};

ORVANTA_DESCRIPTION(TrovexAnalysis, ORVANTA_TROVEX_ANALYSIS)

}  // namespace orvanta::options
