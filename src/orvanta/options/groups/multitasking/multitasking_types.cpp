#include <orvanta/options/groups/multitasking/multitasking_types.hpp>

namespace Multitasking_Types {
ORVANTA_ENUM_WORDS(AutoEnum, ORVANTA_AUTO_WORD, anyCase)
}  // namespace Multitasking_Types
