#include <orvanta/options/framework/options/errors.hpp>

namespace orvanta::options {

namespace po = boost::program_options;

UnknownOption::UnknownOption(const std::string& argument)
    : po::unknown_option(argument),
      message_(detail::showingNul("Unknown option " + argument.substr(0, argument.find('=')) + ".")) {}

UnknownOption::UnknownOption(const std::string& argument, const std::string& message)
    : po::unknown_option(argument), message_(detail::showingNul(message)) {}

MissingValue::MissingValue(const std::string& optionName)
    : po::invalid_command_line_syntax(po::invalid_syntax::missing_parameter, optionName),
      message_("-" + optionName + " needs a value.") {}

InvalidValue::InvalidValue(const std::string& optionName, const std::string& value, const std::string& message)
    : po::invalid_option_value(std::string()), value_(value), message_(detail::showingNul(message)) {
    set_option_name(optionName);
}

RepeatedOption::RepeatedOption(const std::string& optionName)
    : po::multiple_occurrences(), message_("-" + optionName + " may be given only once.") {
    set_option_name(optionName);
}

namespace detail {

std::string showingNul(std::string message) {
    if (message.find('\0') == std::string::npos) return message;
    std::string shown;
    shown.reserve(message.size() + 16);
    for (const char c : message) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

void throwRefusedValue(const std::string& optionName, const std::string& value,
                       const boost::optional<std::string>& accepted, const boost::optional<std::string>& reason) {
    std::string message = "-" + optionName + " does not accept '" + value + "'";
    if (reason) {
        message += ": " + *reason + ".";
    } else {
        message += ".";
        if (accepted) message += " " + *accepted;
    }
    throw InvalidValue(optionName, value, message);
}

}  // namespace detail
}  // namespace orvanta::options
