#pragma once

/// How the checker for invalid floating-point operations treats operations on zero.

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_CHECKER_OPTIONS(OPTION, SYNONYM) OPTION(detect_bad_float_op_on_zero, bool)

struct CheckerOptions {
    ORVANTA_FIELDS(ORVANTA_CHECKER_OPTIONS)
};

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
