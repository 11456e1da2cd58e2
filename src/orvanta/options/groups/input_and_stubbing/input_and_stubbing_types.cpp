#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing_types.hpp>

namespace InputAndStubbing_Types {
ORVANTA_ENUM_WORDS(GenerateResultsSelection, ORVANTA_GENERATE_RESULTS_SELECTIONS, anyCase)
ORVANTA_ENUM_WORDS(DoNotGenerateResultsSelection, ORVANTA_DO_NOT_GENERATE_RESULTS_SELECTIONS, anyCase)
ORVANTA_ENUM_WORDS(LibraryEnum, ORVANTA_LIBRARIES, anyCase)
ORVANTA_ENUM_WORDS(AnalyzeLibraryEnum, ORVANTA_ANALYZED_LIBRARIES, anyCase)
}  // namespace InputAndStubbing_Types
