#pragma once

/// The entries, rules and description of the options listed in `trovex_analysis_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis_values.hpp>

namespace orvanta::options {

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
