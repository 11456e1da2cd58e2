#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics_types.hpp>

namespace CodingStandardsCodeMetrics_Types {
ORVANTA_ENUM_WORDS(Misra2Enum, ORVANTA_CS_MISRA2_WORDS, exactCase)
ORVANTA_ENUM_WORDS(Misra3Enum, ORVANTA_CS_MISRA3_WORDS, exactCase)
ORVANTA_ENUM_WORDS(MisraAcAgcEnum, ORVANTA_CS_MISRA_AC_AGC_WORDS, exactCase)
ORVANTA_ENUM_WORDS(MisraCppEnum, ORVANTA_CS_MISRA_CPP_WORDS, exactCase)
ORVANTA_ENUM_WORDS(JsfEnum, ORVANTA_CS_JSF_WORDS, exactCase)
ORVANTA_ENUM_WORDS(CustomEnum, ORVANTA_CS_CUSTOM_WORDS, exactCase)
ORVANTA_ENUM_WORDS(CertCEnum, ORVANTA_CS_CERT_C_WORDS, exactCase)
ORVANTA_ENUM_WORDS(CertCPPEnum, ORVANTA_CS_CERT_CPP_WORDS, exactCase)
ORVANTA_ENUM_WORDS(AutosarCpp14Enum, ORVANTA_CS_AUTOSAR_CPP14_WORDS, exactCase)
ORVANTA_ENUM_WORDS(GuidelinesEnum, ORVANTA_CS_GUIDELINES_WORDS, exactCase)
ORVANTA_ENUM_WORDS(Iso17961Enum, ORVANTA_CS_ISO_17961_WORDS, exactCase)
}  // namespace CodingStandardsCodeMetrics_Types
