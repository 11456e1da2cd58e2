#pragma once

/// Enumerations of the internal options. Values are numbered from 0 in table order, which every sorted
/// set, help line and accepted-values sentence follows.

#include <orvanta/options/framework/values/enumeration.hpp>

#define ORVANTA_LIBRARY_SEMANTICS(WORD, ALSO) \
    WORD(disabled, "disabled")                \
    WORD(orvanta_defined, "orvanta-defined")  \
    WORD(user_defined, "user-defined")        \
    WORD(user_defined_outside_headers_only, "user-defined-outside-headers-only")

// Read as typed: a capital letter makes the word unknown.
#define ORVANTA_GENERATE_RESULTS_BEHAVIOR(WORD, ALSO) \
    WORD(show_results, "show-results")                \
    WORD(hide_results, "hide-results")                \
    WORD(skip_analysis, "skip-analysis")

// "parameter_only" is written, and read, only with its underscore.
#define ORVANTA_MACRO_EXPANDED_CODE_VIOLATION_POLICY(WORD, ALSO) \
    WORD(origin, "origin")                                       \
    WORD(definition, "definition")                               \
    WORD(expanded, "expanded")                                   \
    WORD(parameter_only, "parameter_only")

namespace Unofficial_Types {
ORVANTA_ENUM(orvanta_library_semantics, ORVANTA_LIBRARY_SEMANTICS)
ORVANTA_ENUM(GenerateResultsBehaviorEnum, ORVANTA_GENERATE_RESULTS_BEHAVIOR)
ORVANTA_ENUM(macro_expanded_code_violation_policy, ORVANTA_MACRO_EXPANDED_CODE_VIOLATION_POLICY)
}  // namespace Unofficial_Types
