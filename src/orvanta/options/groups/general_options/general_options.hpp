#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_GENERAL_OPTIONS(OPTION, SYNONYM)

struct GeneralOptions {
    ORVANTA_FIELDS(ORVANTA_GENERAL_OPTIONS)
};

class ORVANTA_OPTIONS_EXPORT GeneralOptions_Factory final : public OptionsFactory {
public:
    static const GeneralOptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_GENERAL_OPTIONS)

private:
    GeneralOptions_Factory();
};

ORVANTA_DESCRIPTION(GeneralOptions, ORVANTA_GENERAL_OPTIONS)

}  // namespace orvanta::options
