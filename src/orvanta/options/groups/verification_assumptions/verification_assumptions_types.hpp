#pragma once

/// How floating-point results are rounded.

#include <orvanta/options/framework/values/enumeration.hpp>

#define ORVANTA_FLOAT_ROUNDING_MODES(WORD, ALSO) \
    WORD(to_nearest, "to-nearest")               \
    WORD(all, "all")

namespace VerificationAssumptions_Types {
ORVANTA_ENUM(FloatRoundingMode, ORVANTA_FLOAT_ROUNDING_MODES)
}  // namespace VerificationAssumptions_Types
