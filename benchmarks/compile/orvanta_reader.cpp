// A host's file that only reads values, through values.hpp: what compiling it costs is measured against
// boost_reader.cpp, which reads the same values from a Boost.Program_options variables_map.
#include <orvanta/options/values.hpp>

#include <ostream>
#include <string>
#include <tuple>

void report(std::ostream& out, const orvanta::options::GeneratedOptions_Variable& values) {
    if (values.reporting.report_output_format) out << "format: " << *values.reporting.report_output_format << '\n';
    for (const auto& [number, macro] : values.targetCompiler.D.entries) out << "macro: " << macro.name << '\n';
    if (values.targetCompiler.custom_target)
        out << "target: " << std::get<13>(*values.targetCompiler.custom_target) << '\n';
    out << "debug-db: " << values.unofficial.debug_db.count << '\n';
    for (const std::string& checker : values.codingStandardsCodeMetrics.checkers) out << "checker: " << checker << '\n';
}
