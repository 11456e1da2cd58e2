#pragma once

/// The entries, rules and description of the options listed in `precision_values.hpp`.

#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>
#include <orvanta/options/groups/precision/precision_values.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT Precision_Factory final : public OptionsFactory {
public:
    static const Precision_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const InitOnlyMode_Factory& initOnlyMode = InitOnlyMode_Factory::instance();
    const Multitasking_Factory& multitasking = Multitasking_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_PRECISION)

private:
    Precision_Factory();
};

ORVANTA_DESCRIPTION(Precision, ORVANTA_PRECISION)

}  // namespace orvanta::options
