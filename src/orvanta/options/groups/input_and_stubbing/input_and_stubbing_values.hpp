#pragma once

/// The specifications of data ranges and code behaviour the analysis reads, which functions it stubs and
/// how, where execution ends, and for which headers it produces results.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing_types.hpp>

namespace orvanta::options {

/// A word of `GenerateResultsSelection`, or "custom=" and a list of paths.
using InputAndStubbing_GenerateResults = type::EnumOrAlternate<InputAndStubbing_Types::GenerateResultsSelection,
                                                               type::CustomValue<List<boost::filesystem::path>>>;
/// A word of `DoNotGenerateResultsSelection`, or "custom=" and a list of paths.
using InputAndStubbing_DoNotGenerateResults =
    type::EnumOrAlternate<InputAndStubbing_Types::DoNotGenerateResultsSelection,
                          type::CustomValue<List<boost::filesystem::path>>>;

#define ORVANTA_INPUT_AND_STUBBING(OPTION, SYNONYM)                                                  \
    OPTION(data_range_specifications, Optional<type::ReadFile>)                                      \
    OPTION(code_behavior_specifications, Optional<type::ReadFile>)                                   \
    OPTION(function_behavior_specifications, Optional<type::ReadFile>, .displayGroup = "DEPRECATED") \
    OPTION(functions_to_stub, List<type::FunctionName>)                                              \
    OPTION(init_stubbing_vars_random, bool)                                                          \
    OPTION(init_stubbing_vars_zero_or_random, bool)                                                  \
    OPTION(stub_gencorix_lookup_table_functions, bool)                                               \
    OPTION(termination_functions, List<type::FunctionName>)                                          \
    OPTION(generate_results_for, Optional<InputAndStubbing_GenerateResults>)                         \
    OPTION(do_not_generate_results_for, Optional<InputAndStubbing_DoNotGenerateResults>)             \
    OPTION(consider_external_array_access_unsafe, bool)                                              \
    OPTION(library, Optional<InputAndStubbing_Types::LibraryEnum>)                                   \
    OPTION(analyze_library, Optional<InputAndStubbing_Types::AnalyzeLibraryEnum>, .displayGroup = "UNOFFICIAL")

ORVANTA_VALUES(InputAndStubbing, ORVANTA_INPUT_AND_STUBBING)

}  // namespace orvanta::options
