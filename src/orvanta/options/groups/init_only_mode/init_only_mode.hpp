#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_INIT_ONLY_MODE(OPTION, SYNONYM)

struct InitOnlyMode {
    ORVANTA_FIELDS(ORVANTA_INIT_ONLY_MODE)
};

class ORVANTA_OPTIONS_EXPORT InitOnlyMode_Factory final : public OptionsFactory {
public:
    static const InitOnlyMode_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_INIT_ONLY_MODE)

private:
    InitOnlyMode_Factory();
};

ORVANTA_DESCRIPTION(InitOnlyMode, ORVANTA_INIT_ONLY_MODE)

}  // namespace orvanta::options
