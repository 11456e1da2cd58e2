#pragma once

/// How the checks behave: which run-time errors are reported and how, how initialisation is checked,
/// and how the main generator drives the code when no main is given.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior_types.hpp>

namespace orvanta::options {

/// A feature selection word, or `custom=` and one feature name, kept whole (commas included).
using FeatureSelectionValue =
    type::EnumOrAlternate<SolvaneVerification_Types::FeatureSelection, type::CustomValue<type::Feature>>;
/// A function selection word, or `custom=` and a comma-separated list of functions.
using FunctionSelectionValue =
    type::EnumOrAlternate<SolvaneVerification_Types::FunctionSelection, type::CustomValue<List<type::FunctionName>>>;

#define ORVANTA_CHECK_BEHAVIOR(OPTION, SYNONYM)                                                                   \
    OPTION(allow_negative_operand_in_shift, bool)                                                                 \
    OPTION(uncalled_function_checks, Optional<CheckBehavior_Types::UncalledFunctionChecks>)                       \
    OPTION(size_in_bytes, bool)                                                                                   \
    OPTION(allow_ptr_arith_on_struct, bool)                                                                       \
    OPTION(permissive_function_pointer, bool)                                                                     \
    OPTION(detect_pointer_escape, bool)                                                                           \
    OPTION(disable_initialization_checks, bool)                                                                   \
    OPTION(allow_non_finite_floats, bool)                                                                         \
    OPTION(check_infinite, Optional<CheckBehavior_Types::CheckInfiniteAndNaN>)                                    \
    OPTION(check_nan, Optional<CheckBehavior_Types::CheckInfiniteAndNaN>)                                         \
    OPTION(check_subnormal, Optional<CheckBehavior_Types::CheckSubnormal>)                                        \
    OPTION(show_similar_overflows, bool)                                                                          \
    OPTION(signed_integer_overflows, Optional<CheckBehavior_Types::OverflowMode>)                                 \
    OPTION(unsigned_integer_overflows, Optional<CheckBehavior_Types::OverflowMode>)                               \
    OPTION(check_globals_init, bool)                                                                              \
    OPTION(init_stage_detection_method, Optional<CheckBehavior_Types::InitStageDetectionMethod>)                  \
    OPTION(functions_called_before_main, List<std::string>, .displayGroup = "SOLVANE_VERIFICATION")               \
    SYNONYM(function_called_before_main, functions_called_before_main)                                            \
    OPTION(main_generator, bool, .displayGroup = "SOLVANE_VERIFICATION")                                          \
    OPTION(functions_called_before_loop, List<std::string>, .displayGroup = "SOLVANE_VERIFICATION")               \
    OPTION(scalar_overflows_behavior, Optional<Deprecated_Types::OverflowBehavior>, .displayGroup = "DEPRECATED") \
    OPTION(scalar_overflows_checks, Optional<Deprecated_Types::OverflowChecks>, .displayGroup = "DEPRECATED")     \
    OPTION(class_analyzer, Optional<FeatureSelectionValue>, .displayGroup = "SOLVANE_VERIFICATION")               \
    SYNONYM(class_analyser, class_analyzer)                                                                       \
    OPTION(main_generator_calls, Optional<FunctionSelectionValue>, .displayGroup = "SOLVANE_VERIFICATION")        \
    OPTION(functions_called_in_loop, Optional<FunctionSelectionValue>, .displayGroup = "SOLVANE_VERIFICATION")    \
    OPTION(main, Optional<std::string>, .displayGroup = "SOLVANE_VERIFICATION")                                   \
    OPTION(no_def_init_glob, bool, .displayGroup = "INPUT_AND_STUBBING")

ORVANTA_VALUES(CheckBehavior, ORVANTA_CHECK_BEHAVIOR)

}  // namespace orvanta::options
