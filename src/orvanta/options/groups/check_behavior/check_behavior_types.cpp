#include <orvanta/options/groups/check_behavior/check_behavior_types.hpp>

namespace CheckBehavior_Types {
ORVANTA_ENUM_WORDS(CheckInfiniteAndNaN, ORVANTA_CHECK_INFINITE_AND_NAN, anyCase)
ORVANTA_ENUM_WORDS(OverflowMode, ORVANTA_OVERFLOW_MODE, anyCase)
ORVANTA_ENUM_WORDS(UncalledFunctionChecks, ORVANTA_UNCALLED_FUNCTION_CHECKS, anyCase)
ORVANTA_ENUM_WORDS(CheckSubnormal, ORVANTA_CHECK_SUBNORMAL, anyCase)
ORVANTA_ENUM_WORDS(InitStageDetectionMethod, ORVANTA_INIT_STAGE_DETECTION_METHOD, anyCase)
}  // namespace CheckBehavior_Types

namespace SolvaneVerification_Types {
ORVANTA_ENUM_WORDS(FeatureSelection, ORVANTA_FEATURE_SELECTION, anyCase)
ORVANTA_ENUM_WORDS(FunctionSelection, ORVANTA_FUNCTION_SELECTION, anyCase)
ORVANTA_ENUM_WORDS(VariableSelection, ORVANTA_VARIABLE_SELECTION, exactCase)
}  // namespace SolvaneVerification_Types

namespace Deprecated_Types {
ORVANTA_ENUM_WORDS(OverflowBehavior, ORVANTA_OVERFLOW_BEHAVIOR, anyCase)
ORVANTA_ENUM_WORDS(OverflowChecks, ORVANTA_OVERFLOW_CHECKS, anyCase)
ORVANTA_ENUM_WORDS(ForLoopIndexScope, ORVANTA_FOR_LOOP_INDEX_SCOPE, anyCase)
}  // namespace Deprecated_Types
