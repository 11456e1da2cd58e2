#pragma once

/// How precise, and so how long, the verification is: its level, its time limit and the depth to which
/// it follows calls, paths, arrays and variables.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_PRECISION(OPTION, SYNONYM)                                     \
    OPTION(to, Optional<std::string>)                                          \
    OPTION(O0, bool)                                                           \
    OPTION(O1, bool)                                                           \
    OPTION(O2, bool)                                                           \
    OPTION(O3, bool)                                                           \
    OPTION(timeout, Optional<std::string>)                                     \
    OPTION(modules_precision, List<type::ModulePrecision>)                     \
    OPTION(path_sensitivity_delta, Optional<int>)                              \
    OPTION(context_sensitivity, List<std::string>)                             \
    SYNONYM(sensitivity_context, context_sensitivity)                          \
    OPTION(context_sensitivity_auto, bool)                                     \
    SYNONYM(sensitivity_context_auto, context_sensitivity_auto)                \
    OPTION(array_expansion_size, Optional<unsigned int>)                       \
    OPTION(variables_to_expand, List<std::string>)                             \
    OPTION(variable_expansion_depth, Optional<unsigned int>)                   \
    OPTION(skip_post_analysis, bool, .displayGroup = "UNOFFICIAL")             \
    OPTION(simplified_solvane, bool, .displayGroup = "UNOFFICIAL")             \
    OPTION(automatic_zelkor_tester, bool, .displayGroup = "POST_VERIFICATION") \
    SYNONYM(prepare_automatic_tests, automatic_zelkor_tester)                  \
    OPTION(shared_variables_mode, bool, .displayGroup = "SOLVANE_VERIFICATION")

ORVANTA_VALUES(Precision, ORVANTA_PRECISION)

}  // namespace orvanta::options
