// A host: parses its arguments and prints the canonical command line (one entry a line, quoted for a shell
// where needed, secrets masked), or the help when the line sets -help (or -h); a mistake goes to standard
// error, help or not. With --summary first, which names no option, it prints a few values as summary.cpp
// reads them instead.
#include <orvanta/options/options.hpp>

#include "summary.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

std::string quotedForShell(const std::string& text) {
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=,:+@%") ==
            std::string::npos) {
        return text;
    }
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvanta::options;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool summary = !arguments.empty() && arguments.front() == "--summary";
    if (summary) arguments.erase(arguments.begin());
    try {
        GeneratedOptions_Variable values;
        GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
        parseCommandLine(description, arguments);
        if (summary) {
            writeSummary(std::cout, values);
            return 0;
        }
        if (values.generalOptions.help) {
            writeHelp(std::cout, description);
            return 0;
        }
        for (const auto& entry : canonicalCommandLine(description)) {
            std::cout << entry.name;
            if (entry.value) std::cout << ' ' << (entry.name == "-password" ? "****" : quotedForShell(*entry.value));
            std::cout << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
