#pragma once

/// Enumerations of the check behaviour options, of the main generator's selections and of the
/// deprecated overflow and loop-index options. Their numbers and words are the interface: values are
/// numbered from 0 in table order, and every sorted set, help line and accepted-values sentence follows it.

#include <orvanta/options/framework/values/enumeration.hpp>

#define ORVANTA_CHECK_INFINITE_AND_NAN(WORD, ALSO) \
    WORD(allow, "allow")                           \
    WORD(forbid, "forbid")                         \
    WORD(warn_first, "warn-first")                 \
    WORD(warn, "warn")

#define ORVANTA_OVERFLOW_MODE(WORD, ALSO) \
    WORD(allow, "allow")                  \
    WORD(forbid, "forbid")                \
    WORD(warn_with_wrap_around, "warn-with-wrap-around")

// Unlike every other word here, `called-from-unreachable` is also accepted half-underscored.
#define ORVANTA_UNCALLED_FUNCTION_CHECKS(WORD, ALSO)         \
    WORD(all, "all")                                         \
    WORD(called_from_unreachable, "called-from-unreachable") \
    WORD(never_called, "never-called")                       \
    WORD(none_, "none")                                      \
    ALSO(called_from_unreachable, "called_from-unreachable") \
    ALSO(called_from_unreachable, "called-from_unreachable") \
    ALSO(called_from_unreachable, "called_from_unreachable") \
    ALSO(never_called, "never_called")

#define ORVANTA_CHECK_SUBNORMAL(WORD, ALSO) \
    WORD(allow, "allow")                    \
    WORD(forbid, "forbid")                  \
    WORD(warn_all, "warn-all")              \
    WORD(warn_first, "warn-first")

#define ORVANTA_INIT_STAGE_DETECTION_METHOD(WORD, ALSO) \
    WORD(before_main, "before-main")                    \
    WORD(pragma, "pragma")

namespace CheckBehavior_Types {
ORVANTA_ENUM(CheckInfiniteAndNaN, ORVANTA_CHECK_INFINITE_AND_NAN)
ORVANTA_ENUM(OverflowMode, ORVANTA_OVERFLOW_MODE)
ORVANTA_ENUM(UncalledFunctionChecks, ORVANTA_UNCALLED_FUNCTION_CHECKS)
ORVANTA_ENUM(CheckSubnormal, ORVANTA_CHECK_SUBNORMAL)
ORVANTA_ENUM(InitStageDetectionMethod, ORVANTA_INIT_STAGE_DETECTION_METHOD)
}  // namespace CheckBehavior_Types

#define ORVANTA_FEATURE_SELECTION(WORD, ALSO)                \
    WORD(none_, "none")                                      \
    WORD(all, "all")                                         \
    WORD(all_public, "all-public")                           \
    WORD(inherited_all, "inherited-all")                     \
    WORD(inherited_all_public, "inherited-all-public")       \
    WORD(unused, "unused")                                   \
    WORD(unused_public, "unused-public")                     \
    WORD(inherited_unused, "inherited-unused")               \
    WORD(inherited_unused_public, "inherited-unused-public") \
    ALSO(all_public, "all_public")                           \
    ALSO(inherited_all, "inherited_all")                     \
    ALSO(inherited_all_public, "inherited_all_public")       \
    ALSO(unused_public, "unused_public")                     \
    ALSO(inherited_unused, "inherited_unused")               \
    ALSO(inherited_unused_public, "inherited_unused_public")

#define ORVANTA_FUNCTION_SELECTION(WORD, ALSO) \
    WORD(none_, "none")                        \
    WORD(unused, "unused")                     \
    WORD(all, "all")

// Compared as typed: `ALL` or `Public` is no variable selection.
#define ORVANTA_VARIABLE_SELECTION(WORD, ALSO) \
    WORD(none_, "none")                        \
    WORD(public_, "public")                    \
    WORD(uninit, "uninit")                     \
    WORD(all, "all")

namespace SolvaneVerification_Types {
ORVANTA_ENUM(FeatureSelection, ORVANTA_FEATURE_SELECTION)
ORVANTA_ENUM(FunctionSelection, ORVANTA_FUNCTION_SELECTION)
ORVANTA_ENUM(VariableSelection, ORVANTA_VARIABLE_SELECTION)
}  // namespace SolvaneVerification_Types

#define ORVANTA_OVERFLOW_BEHAVIOR(WORD, ALSO)    \
    WORD(truncate_on_error, "truncate-on-error") \
    WORD(wrap_around, "wrap-around")             \
    ALSO(truncate_on_error, "truncate_on_error") \
    ALSO(wrap_around, "wrap_around")

#define ORVANTA_OVERFLOW_CHECKS(WORD, ALSO)          \
    WORD(signed_, "signed")                          \
    WORD(signed_and_unsigned, "signed-and-unsigned") \
    WORD(none_, "none")                              \
    ALSO(signed_and_unsigned, "signed_and_unsigned")

#define ORVANTA_FOR_LOOP_INDEX_SCOPE(WORD, ALSO)   \
    WORD(defined_by_dialect, "defined-by-dialect") \
    WORD(in, "in")                                 \
    WORD(out, "out")                               \
    ALSO(defined_by_dialect, "defined_by_dialect")

namespace Deprecated_Types {
ORVANTA_ENUM(OverflowBehavior, ORVANTA_OVERFLOW_BEHAVIOR)
ORVANTA_ENUM(OverflowChecks, ORVANTA_OVERFLOW_CHECKS)
ORVANTA_ENUM(ForLoopIndexScope, ORVANTA_FOR_LOOP_INDEX_SCOPE)
}  // namespace Deprecated_Types
