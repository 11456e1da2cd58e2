#pragma once

/// Orvanta options' values alone, for the files that only read them.
///
///     #include <orvanta/options/values.hpp>
///     using namespace orvanta::options;
///
///     void configure(const GeneratedOptions_Variable& values) {
///         if (values.reporting.report_output_format == Reporting_Types::ReportOutputFormat::PDF) { /* ... */ }
///         for (const std::string& checker : values.codingStandardsCodeMetrics.checkers) { /* ... */ }
///     }
///
/// It holds every group's value struct, the value types and every enumeration with its `operator<<`,
/// `operator>>` and `Enum<E>::whole()`, and nothing of the catalogue, the rules or Boost.Program_options:
/// the file that parses includes options.hpp, which gives these too.

#include <orvanta/options/generated/generated_values.hpp>
