#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_QMX(OPTION, SYNONYM)

struct Qmx {
    ORVANTA_FIELDS(ORVANTA_QMX)
};

class ORVANTA_OPTIONS_EXPORT Qmx_Factory final : public OptionsFactory {
public:
    static const Qmx_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_QMX)

private:
    Qmx_Factory();
};

ORVANTA_DESCRIPTION(Qmx, ORVANTA_QMX)

}  // namespace orvanta::options
