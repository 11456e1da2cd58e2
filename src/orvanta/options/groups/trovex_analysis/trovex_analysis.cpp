#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>

namespace orvanta::options {

const TrovexAnalysis_Factory& TrovexAnalysis_Factory::instance() {
    static const TrovexAnalysis_Factory factory;
    return factory;
}

TrovexAnalysis_Factory::TrovexAnalysis_Factory() : OptionsFactory("TrovexAnalysis", "TROVEX_ANALYSIS") {
    setTitle("Trovex Analysis");
}

}  // namespace orvanta::options
