#pragma once

/// The entries, rules and description of the options listed in `scaling_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/scaling/scaling_values.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT Scaling_Factory final : public OptionsFactory {
public:
    static const Scaling_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_SCALING)

private:
    Scaling_Factory();
};

ORVANTA_DESCRIPTION(Scaling, ORVANTA_SCALING, ORVANTA_KEYWORD_GETTER(inline))

}  // namespace orvanta::options
