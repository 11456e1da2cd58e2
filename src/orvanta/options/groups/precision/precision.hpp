#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_PRECISION(OPTION, SYNONYM)

struct Precision {
    ORVANTA_FIELDS(ORVANTA_PRECISION)
};

class ORVANTA_OPTIONS_EXPORT Precision_Factory final : public OptionsFactory {
public:
    static const Precision_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_PRECISION)

private:
    Precision_Factory();
};

ORVANTA_DESCRIPTION(Precision, ORVANTA_PRECISION)

}  // namespace orvanta::options
