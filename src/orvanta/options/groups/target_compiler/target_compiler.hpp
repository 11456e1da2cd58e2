#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_TARGET_COMPILER(OPTION, SYNONYM)

struct TargetCompiler {
    ORVANTA_FIELDS(ORVANTA_TARGET_COMPILER)
};

class ORVANTA_OPTIONS_EXPORT TargetCompiler_Factory final : public OptionsFactory {
public:
    static const TargetCompiler_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_TARGET_COMPILER)

private:
    TargetCompiler_Factory();
};

ORVANTA_DESCRIPTION(TargetCompiler, ORVANTA_TARGET_COMPILER)

}  // namespace orvanta::options
