#pragma once

/// The word that lets the analysis find the OSEK tasks by itself.

#include <orvanta/options/framework/values/enumeration.hpp>

#define ORVANTA_AUTO_WORD(WORD, ALSO) WORD(auto_, "auto")

namespace Multitasking_Types {
ORVANTA_ENUM(AutoEnum, ORVANTA_AUTO_WORD)
}  // namespace Multitasking_Types
