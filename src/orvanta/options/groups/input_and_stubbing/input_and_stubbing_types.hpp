#pragma once

#include <orvanta/options/framework/values/enumeration.hpp>

/// The headers for which results are produced.
#define ORVANTA_GENERATE_RESULTS_SELECTIONS(WORD, ALSO) \
    WORD(all_headers, "all-headers")                    \
    WORD(source_headers, "source-headers")

/// The headers for which no results are produced.
#define ORVANTA_DO_NOT_GENERATE_RESULTS_SELECTIONS(WORD, ALSO) \
    WORD(all_headers, "all-headers")                           \
    WORD(include_folders, "include-folders")

/// The library whose stubs the analysis uses; help and messages show only none and autosar.
#define ORVANTA_LIBRARIES(WORD, ALSO)        \
    WORD(none_, "none")                      \
    WORD(autosar, "autosar")                 \
    WORD(i2c_smbus, "i2c_smbus", unofficial) \
    WORD(libcxx, "libcxx", unofficial)

#define ORVANTA_ANALYZED_LIBRARIES(WORD, ALSO) \
    WORD(none_, "none")                        \
    WORD(std_string, "std_string")

namespace InputAndStubbing_Types {
ORVANTA_ENUM(GenerateResultsSelection, ORVANTA_GENERATE_RESULTS_SELECTIONS)
ORVANTA_ENUM(DoNotGenerateResultsSelection, ORVANTA_DO_NOT_GENERATE_RESULTS_SELECTIONS)
ORVANTA_ENUM(LibraryEnum, ORVANTA_LIBRARIES)
ORVANTA_ENUM(AnalyzeLibraryEnum, ORVANTA_ANALYZED_LIBRARIES)
}  // namespace InputAndStubbing_Types
