#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_DEPRECATED(OPTION, SYNONYM)

struct Deprecated {
    ORVANTA_FIELDS(ORVANTA_DEPRECATED)
};

class ORVANTA_OPTIONS_EXPORT Deprecated_Factory final : public OptionsFactory {
public:
    static const Deprecated_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_DEPRECATED)

private:
    Deprecated_Factory();
};

ORVANTA_DESCRIPTION(Deprecated, ORVANTA_DEPRECATED)

}  // namespace orvanta::options
