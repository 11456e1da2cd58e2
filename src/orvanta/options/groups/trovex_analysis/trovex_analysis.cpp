#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>

namespace orvanta::options {

const TrovexAnalysis_Factory& TrovexAnalysis_Factory::instance() {
    static const TrovexAnalysis_Factory factory;
    return factory;
}

TrovexAnalysis_Factory::TrovexAnalysis_Factory()
    : OptionsFactory("TrovexAnalysis", "TROVEX_ANALYSIS") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_TROVEX_ANALYSIS) {
    setTitle("Trovex Analysis");

    // Every value is allowed for Trovex on C and C++ sources; the rule records where the option applies.
    restrictValues(system_inputs_from, langProduct.within({"TQ"}, {"C", "CPP", "C-CPP"}),
                   {"auto", "all", "uncalled", "%custom"});
    require(system_inputs_from, isSet(checks_using_system_input_values));
    require(generate_integration_context_info, hasValue(langProduct.product, "orvanta-trovex-server"));
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(TrovexAnalysis, ORVANTA_TROVEX_ANALYSIS)

}  // namespace orvanta::options
