#pragma once

#include <orvanta/options/framework/export.hpp>

#include <boost/optional.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace orvanta::options {

struct CanonicalCommandLine {
    /// One entry of the canonical command line: "-" and the option name, and the value's text unless
    /// the entry stands for the option alone (a flag).
    struct Option {
        std::string name;
        boost::optional<std::string> value;

        Option(std::string optionName, std::string valueText)
            : name(std::move(optionName)), value(std::move(valueText)) {}
        explicit Option(std::string optionName) : name(std::move(optionName)) {}

        friend bool operator==(const Option&, const Option&) = default;
    };
};

using CanonicalEntries = std::vector<CanonicalCommandLine::Option>;

/// `-name` or `-name value`.
ORVANTA_OPTIONS_EXPORT std::ostream& operator<<(std::ostream& out, const CanonicalCommandLine::Option& entry);

}  // namespace orvanta::options
