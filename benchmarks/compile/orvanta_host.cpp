// A host's file that parses with the library: what compiling such a file costs is measured against
// boost_host.cpp, which parses with Boost.Program_options alone.
#include <orvanta/options/options.hpp>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace orvanta::options;
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    try {
        parseCommandLine(description, std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    if (values.reporting.report_template)
        std::cout << "report: " << values.reporting.report_template->value.string() << '\n';
    for (const std::string& checker : values.codingStandardsCodeMetrics.checkers)
        std::cout << "checker: " << checker << '\n';
    std::cout << "processes: " << values.generalOptions.max_processes.value_or(1) << '\n';
    return 0;
}
