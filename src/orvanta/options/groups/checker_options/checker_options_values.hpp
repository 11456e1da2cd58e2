#pragma once

/// How the checker for invalid floating-point operations treats operations on zero.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_CHECKER_OPTIONS(OPTION, SYNONYM) OPTION(detect_bad_float_op_on_zero, bool)

ORVANTA_VALUES(CheckerOptions, ORVANTA_CHECKER_OPTIONS)

}  // namespace orvanta::options
