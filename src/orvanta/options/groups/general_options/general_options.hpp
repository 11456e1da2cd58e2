#pragma once

/// The entries, rules and description of the options listed in `general_options_values.hpp`.

#include <orvanta/options/groups/general_options/general_options_values.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT GeneralOptions_Factory final : public OptionsFactory {
public:
    static const GeneralOptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const TrovexAnalysis_Factory& trovexAnalysis = TrovexAnalysis_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_GENERAL_OPTIONS)

private:
    GeneralOptions_Factory();
};

ORVANTA_DESCRIPTION(GeneralOptions, ORVANTA_GENERAL_OPTIONS)

}  // namespace orvanta::options
