#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_MULTITASKING(OPTION, SYNONYM)

struct Multitasking {
    ORVANTA_FIELDS(ORVANTA_MULTITASKING)
};

class ORVANTA_OPTIONS_EXPORT Multitasking_Factory final : public OptionsFactory {
public:
    static const Multitasking_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_MULTITASKING)

private:
    Multitasking_Factory();
};

ORVANTA_DESCRIPTION(Multitasking, ORVANTA_MULTITASKING)

}  // namespace orvanta::options
