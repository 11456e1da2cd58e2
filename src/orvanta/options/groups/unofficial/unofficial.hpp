#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_UNOFFICIAL(OPTION, SYNONYM)

struct Unofficial {
    ORVANTA_FIELDS(ORVANTA_UNOFFICIAL)
};

class ORVANTA_OPTIONS_EXPORT Unofficial_Factory final : public OptionsFactory {
public:
    static const Unofficial_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_UNOFFICIAL)

private:
    Unofficial_Factory();
};

ORVANTA_DESCRIPTION(Unofficial, ORVANTA_UNOFFICIAL)

}  // namespace orvanta::options
