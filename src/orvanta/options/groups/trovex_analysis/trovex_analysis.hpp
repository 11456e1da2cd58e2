#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_TROVEX_ANALYSIS(OPTION, SYNONYM)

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
