#pragma once

/// How precise, and so how long, the verification is: its level, its time limit and the depth to which
/// it follows calls, paths, arrays and variables.

#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>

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

struct Precision {
    ORVANTA_FIELDS(ORVANTA_PRECISION)
};

class ORVANTA_OPTIONS_EXPORT Precision_Factory final : public OptionsFactory {
public:
    static const Precision_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const InitOnlyMode_Factory& initOnlyMode = InitOnlyMode_Factory::instance();
    const Multitasking_Factory& multitasking = Multitasking_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_PRECISION)

private:
    Precision_Factory();
};

ORVANTA_DESCRIPTION(Precision, ORVANTA_PRECISION)

}  // namespace orvanta::options
