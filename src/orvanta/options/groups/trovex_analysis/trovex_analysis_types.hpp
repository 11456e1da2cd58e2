#pragma once

#include <orvanta/options/framework/values/enumeration.hpp>

/// Which functions' inputs are taken as system inputs: every function, the functions nobody calls, or
/// the analyser's choice.
#define ORVANTA_SYSTEM_INPUTS_SELECTIONS(WORD, ALSO) \
    WORD(all, "all")                                 \
    WORD(uncalled, "uncalled")                       \
    WORD(auto_, "auto")

namespace TrovexAnalysis_Types {
ORVANTA_ENUM(SystemInputsSelection, ORVANTA_SYSTEM_INPUTS_SELECTIONS)
}  // namespace TrovexAnalysis_Types
