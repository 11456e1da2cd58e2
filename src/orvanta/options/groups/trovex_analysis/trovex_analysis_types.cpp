#include <orvanta/options/groups/trovex_analysis/trovex_analysis_types.hpp>

namespace TrovexAnalysis_Types {
ORVANTA_ENUM_WORDS(SystemInputsSelection, ORVANTA_SYSTEM_INPUTS_SELECTIONS, anyCase)
}  // namespace TrovexAnalysis_Types
