/*
 * Defines the rounding mode enumeration's word handling from its word list, passing anyCase.
 */
#include <orvanta/options/groups/verification_assumptions/verification_assumptions_types.hpp>

namespace VerificationAssumptions_Types {
ORVANTA_ENUM_WORDS(FloatRoundingMode, ORVANTA_FLOAT_ROUNDING_MODES, anyCase)
}  // namespace VerificationAssumptions_Types
