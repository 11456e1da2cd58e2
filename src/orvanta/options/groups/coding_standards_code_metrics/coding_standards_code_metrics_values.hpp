#pragma once

/// The coding standards whose rules are checked, the checkers selected, and the code metrics computed.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics_types.hpp>

namespace orvanta::options {

/// A rule subset of a coding standard, or else the file that lists the rules.
template <class E>
using CodingRuleSubsetOrFile = Optional<type::EnumOrAlternate<E, type::File>>;

#define ORVANTA_CODING_STANDARDS_CODE_METRICS(OPTION, SYNONYM)                                     \
    OPTION(misra2, CodingRuleSubsetOrFile<CodingStandardsCodeMetrics_Types::Misra2Enum>)           \
    OPTION(misra3, CodingRuleSubsetOrFile<CodingStandardsCodeMetrics_Types::Misra3Enum>)           \
    OPTION(checkers, List<std::string>, .displayGroup = "TROVEX_ANALYSIS")                         \
    OPTION(full_misra, bool, .displayGroup = "UNOFFICIAL")                                         \
    OPTION(disable_checkers, List<std::string>)                                                    \
    OPTION(enable_checkers, List<std::string>, .displayGroup = "UNOFFICIAL")                       \
    OPTION(misra_ac_agc, CodingRuleSubsetOrFile<CodingStandardsCodeMetrics_Types::MisraAcAgcEnum>) \
    OPTION(misra_cpp, CodingRuleSubsetOrFile<CodingStandardsCodeMetrics_Types::MisraCppEnum>)      \
    OPTION(jsf_coding_rules, CodingRuleSubsetOrFile<CodingStandardsCodeMetrics_Types::JsfEnum>)    \
    OPTION(custom_rules, CodingRuleSubsetOrFile<CodingStandardsCodeMetrics_Types::CustomEnum>)     \
    OPTION(misra3_agc_mode, bool)                                                                  \
    OPTION(boolean_types, List<type::TypeName>)                                                    \
    OPTION(code_metrics, bool)                                                                     \
    OPTION(no_code_metrics, bool)                                                                  \
    OPTION(allowed_pragmas, List<type::Pragma>)                                                    \
    OPTION(options_checker_checkers_selection_file, bool, .flags = leftOutOfTexts)                 \
    OPTION(checkers_selection_file, Optional<type::File>)                                          \
    OPTION(checkers_activation_file, Optional<type::File>)                                         \
    OPTION(cert_c, Optional<CodingStandardsCodeMetrics_Types::CertCEnum>)                          \
    OPTION(cert_cpp, Optional<CodingStandardsCodeMetrics_Types::CertCPPEnum>)                      \
    OPTION(autosar_cpp14, Optional<CodingStandardsCodeMetrics_Types::AutosarCpp14Enum>)            \
    OPTION(guidelines, Optional<CodingStandardsCodeMetrics_Types::GuidelinesEnum>)                 \
    OPTION(iso_17961, Optional<CodingStandardsCodeMetrics_Types::Iso17961Enum>)                    \
    OPTION(consider_analysis_perimeter_as_trust_boundary, bool)

ORVANTA_VALUES(CodingStandardsCodeMetrics, ORVANTA_CODING_STANDARDS_CODE_METRICS)

}  // namespace orvanta::options
