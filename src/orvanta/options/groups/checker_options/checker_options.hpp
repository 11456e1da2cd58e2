#pragma once

/// The entries, rules and description of the options listed in `checker_options_values.hpp`.

#include <orvanta/options/groups/checker_options/checker_options_values.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT CheckerOptions_Factory final : public OptionsFactory {
public:
    static const CheckerOptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_CHECKER_OPTIONS)

private:
    CheckerOptions_Factory();
};

ORVANTA_DESCRIPTION(CheckerOptions, ORVANTA_CHECKER_OPTIONS)

}  // namespace orvanta::options
