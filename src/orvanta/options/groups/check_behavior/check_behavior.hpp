#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_CHECK_BEHAVIOR(OPTION, SYNONYM)

struct CheckBehavior {
    ORVANTA_FIELDS(ORVANTA_CHECK_BEHAVIOR)
};

class ORVANTA_OPTIONS_EXPORT CheckBehavior_Factory final : public OptionsFactory {
public:
    static const CheckBehavior_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_CHECK_BEHAVIOR)

private:
    CheckBehavior_Factory();
};

ORVANTA_DESCRIPTION(CheckBehavior, ORVANTA_CHECK_BEHAVIOR)

}  // namespace orvanta::options
