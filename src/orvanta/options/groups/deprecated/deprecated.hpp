#pragma once

/// The entries, rules and description of the options listed in `deprecated_values.hpp`.

#include <orvanta/options/groups/deprecated/deprecated_values.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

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
