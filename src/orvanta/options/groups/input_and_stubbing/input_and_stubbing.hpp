#pragma once

/// The entries, rules and description of the options listed in `input_and_stubbing_values.hpp`.

#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing_values.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT InputAndStubbing_Factory final : public OptionsFactory {
public:
    static const InputAndStubbing_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_INPUT_AND_STUBBING)

private:
    InputAndStubbing_Factory();
};

ORVANTA_DESCRIPTION(InputAndStubbing, ORVANTA_INPUT_AND_STUBBING)

}  // namespace orvanta::options
