#include <orvanta/options/groups/unofficial/unofficial_types.hpp>

namespace Unofficial_Types {
ORVANTA_ENUM_WORDS(orvanta_library_semantics, ORVANTA_LIBRARY_SEMANTICS, anyCase)
ORVANTA_ENUM_WORDS(GenerateResultsBehaviorEnum, ORVANTA_GENERATE_RESULTS_BEHAVIOR, exactCase)
ORVANTA_ENUM_WORDS(macro_expanded_code_violation_policy, ORVANTA_MACRO_EXPANDED_CODE_VIOLATION_POLICY, anyCase)
}  // namespace Unofficial_Types
