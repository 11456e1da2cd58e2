#pragma once

/// The entries, rules and description of the options listed in `qmx_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/qmx/qmx_values.hpp>

namespace orvanta::options {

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
