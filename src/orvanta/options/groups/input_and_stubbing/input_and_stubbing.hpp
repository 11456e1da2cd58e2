#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_INPUT_AND_STUBBING(OPTION, SYNONYM)

struct InputAndStubbing {
    ORVANTA_FIELDS(ORVANTA_INPUT_AND_STUBBING)
};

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
