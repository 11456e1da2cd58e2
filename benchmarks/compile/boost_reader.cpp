// A host's file that reads values from a Boost.Program_options variables_map, the measure for
// orvanta_reader.cpp: the same values, each as that library would hold it.
#include <boost/program_options.hpp>

#include <ostream>
#include <string>
#include <vector>

void report(std::ostream& out, const boost::program_options::variables_map& values) {
    if (values.count("report-output-format"))
        out << "format: " << values["report-output-format"].as<std::string>() << '\n';
    if (values.count("D")) {
        for (const std::string& macro : values["D"].as<std::vector<std::string>>()) out << "macro: " << macro << '\n';
    }
    if (values.count("custom-target")) out << "target: " << values["custom-target"].as<std::string>() << '\n';
    out << "debug-db: " << values.count("debug-db") << '\n';
    if (values.count("checkers")) {
        for (const std::string& checker : values["checkers"].as<std::vector<std::string>>())
            out << "checker: " << checker << '\n';
    }
}
