#pragma once

/// The rule subsets of the coding standards. Every word is compared exactly as typed: a rule subset is
/// named the way the standard names it, and a text that is no word of an option that also takes a file
/// is that file's path.

#include <orvanta/options/framework/values/enumeration.hpp>

#define ORVANTA_CS_MISRA2_WORDS(WORD, ALSO)                \
    WORD(all_rules, "all-rules")                           \
    WORD(KTR_subset1, "KTR-subset1")                       \
    WORD(KTR_subset2, "KTR-subset2")                       \
    WORD(required_rules, "required-rules")                 \
    WORD(single_unit_rules, "single-unit-rules")           \
    WORD(system_decidable_rules, "system-decidable-rules") \
    WORD(from_file, "from-file")

#define ORVANTA_CS_MISRA3_WORDS(WORD, ALSO)                    \
    WORD(all, "all")                                           \
    WORD(all_rules, "all-rules")                               \
    WORD(KTR_subset1, "KTR-subset1")                           \
    WORD(KTR_subset2, "KTR-subset2")                           \
    WORD(mandatory_required_rules, "mandatory-required-rules") \
    WORD(mandatory, "mandatory")                               \
    WORD(mandatory_required, "mandatory-required")             \
    WORD(single_unit_rules, "single-unit-rules")               \
    WORD(system_decidable_rules, "system-decidable-rules")     \
    WORD(CERT_rules, "CERT-rules")                             \
    WORD(CERT_all, "CERT-all")                                 \
    WORD(ISO_17961, "ISO-17961")                               \
    WORD(from_file, "from-file")

#define ORVANTA_CS_MISRA_AC_AGC_WORDS(WORD, ALSO)          \
    WORD(all_rules, "all-rules")                           \
    WORD(KTR_subset1, "KTR-subset1")                       \
    WORD(KTR_subset2, "KTR-subset2")                       \
    WORD(OBL_rules, "OBL-rules")                           \
    WORD(OBL_REC_rules, "OBL-REC-rules")                   \
    WORD(single_unit_rules, "single-unit-rules")           \
    WORD(system_decidable_rules, "system-decidable-rules") \
    WORD(from_file, "from-file")

#define ORVANTA_CS_MISRA_CPP_WORDS(WORD, ALSO) \
    WORD(all_rules, "all-rules")               \
    WORD(KTR_subset1, "KTR-subset1")           \
    WORD(KTR_subset2, "KTR-subset2")           \
    WORD(required_rules, "required-rules")     \
    WORD(CERT_rules, "CERT-rules")             \
    WORD(CERT_all, "CERT-all")                 \
    WORD(from_file, "from-file")

#define ORVANTA_CS_JSF_WORDS(WORD, ALSO)       \
    WORD(all_rules, "all-rules")               \
    WORD(shall_rules, "shall-rules")           \
    WORD(shall_will_rules, "shall-will-rules") \
    WORD(from_file, "from-file")

#define ORVANTA_CS_CUSTOM_WORDS(WORD, ALSO) WORD(from_file, "from-file")

#define ORVANTA_CS_CERT_C_WORDS(WORD, ALSO) \
    WORD(all, "all")                        \
    WORD(all_rules, "all-rules")            \
    WORD(from_file, "from-file")            \
    WORD(publish_2016, "publish-2016")

#define ORVANTA_CS_CERT_CPP_WORDS(WORD, ALSO) \
    WORD(all, "all")                          \
    WORD(from_file, "from-file")

#define ORVANTA_CS_AUTOSAR_CPP14_WORDS(WORD, ALSO) \
    WORD(all, "all")                               \
    WORD(automated, "automated")                   \
    WORD(from_file, "from-file")                   \
    WORD(required, "required")

#define ORVANTA_CS_GUIDELINES_WORDS(WORD, ALSO) \
    WORD(all, "all")                            \
    WORD(his, "his")                            \
    WORD(from_file, "from-file")

#define ORVANTA_CS_ISO_17961_WORDS(WORD, ALSO) \
    WORD(all, "all")                           \
    WORD(decidable, "decidable")               \
    WORD(from_file, "from-file")

namespace CodingStandardsCodeMetrics_Types {
ORVANTA_ENUM(Misra2Enum, ORVANTA_CS_MISRA2_WORDS)
ORVANTA_ENUM(Misra3Enum, ORVANTA_CS_MISRA3_WORDS)
ORVANTA_ENUM(MisraAcAgcEnum, ORVANTA_CS_MISRA_AC_AGC_WORDS)
ORVANTA_ENUM(MisraCppEnum, ORVANTA_CS_MISRA_CPP_WORDS)
ORVANTA_ENUM(JsfEnum, ORVANTA_CS_JSF_WORDS)
ORVANTA_ENUM(CustomEnum, ORVANTA_CS_CUSTOM_WORDS)
ORVANTA_ENUM(CertCEnum, ORVANTA_CS_CERT_C_WORDS)
ORVANTA_ENUM(CertCPPEnum, ORVANTA_CS_CERT_CPP_WORDS)
ORVANTA_ENUM(AutosarCpp14Enum, ORVANTA_CS_AUTOSAR_CPP14_WORDS)
ORVANTA_ENUM(GuidelinesEnum, ORVANTA_CS_GUIDELINES_WORDS)
ORVANTA_ENUM(Iso17961Enum, ORVANTA_CS_ISO_17961_WORDS)
}  // namespace CodingStandardsCodeMetrics_Types
