// A host's file that parses with Boost.Program_options alone, the measure for orvanta_host.cpp.
#include <boost/program_options.hpp>

#include <iostream>
#include <string>
#include <vector>

// Reads three options into a variables_map, then prints those that were given; a parse error goes
// to standard error and returns 1 before any value is read.
int main(int argc, char** argv) {
    namespace po = boost::program_options;
    po::options_description description;
    // Repeated "checkers" in one parse append to the vector, so a then b prints both in that
    // order; composing() matters only if a later store adds more.
    description.add_options()("report-template", po::value<std::string>())(
        "checkers", po::value<std::vector<std::string>>()->composing())("max-processes", po::value<int>());
    po::variables_map values;
    try {
        // The disguise flag lets one dash introduce a long name, so "-max-processes 4" stores 4.
        po::store(po::command_line_parser(argc, argv)
                      .options(description)
                      .style(po::command_line_style::allow_long | po::command_line_style::allow_long_disguise |
                             po::command_line_style::long_allow_next)
                      .run(),
                  values);
        po::notify(values);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    if (values.count("report-template")) std::cout << "report: " << values["report-template"].as<std::string>() << '\n';
    if (values.count("checkers")) {
        for (const std::string& checker : values["checkers"].as<std::vector<std::string>>())
            std::cout << "checker: " << checker << '\n';
    }
    // The count check must come first, since as<int>() throws on an absent value, here outside the
    // try; without the option, 1 is printed.
    std::cout << "processes: " << (values.count("max-processes") ? values["max-processes"].as<int>() : 1) << '\n';
    return 0;
}
