#pragma once

/// Helpers for tests that parse command lines.

#include <orvanta/options/options.hpp>

#include <gtest/gtest.h>
#include <boost/optional/optional_io.hpp>

#include <iostream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace orvanta::options::testing {

/// Captures what is written to standard error while it lives.
class CapturedErrors {
public:
    CapturedErrors() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(previous_); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    std::string text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

/// The message of what parsing throws, or "" when it succeeds.
inline std::string parseError(OptionsDescription& description, const std::vector<std::string>& arguments) {
    try {
        parseCommandLine(description, arguments);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

/// The message of the `Error` that parsing throws; else the type and message of what it throws, or "no error".
template <class Error>
std::string errorOf(OptionsDescription& description, const std::vector<std::string>& arguments) {
    try {
        parseCommandLine(description, arguments);
    } catch (const Error& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("unexpected ") + typeid(error).name() + ": " + error.what();
    }
    return "no error";
}

/// The canonical line as the arguments that would give it back.
inline std::vector<std::string> canonicalArguments(const OptionsDescription& description) {
    std::vector<std::string> arguments;
    for (const auto& entry : canonicalCommandLine(description)) {
        arguments.push_back(entry.name);
        if (entry.value) arguments.push_back(*entry.value);
    }
    return arguments;
}

/// The option names that the help section headed `heading` shows, in order.
inline std::vector<std::string> helpNames(const OptionsDescription& description, const std::string& heading) {
    std::ostringstream help;
    writeHelp(help, description);
    std::vector<std::string> names;
    std::istringstream in(help.str());
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            inside = false;
        } else if (line.rfind("  ", 0) != 0) {
            inside = line == heading;
        } else if (inside) {
            names.push_back(line.substr(2, line.find_first_of(" ,", 2) - 2));
        }
    }
    return names;
}

}  // namespace orvanta::options::testing
