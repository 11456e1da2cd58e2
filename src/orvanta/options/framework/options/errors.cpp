/*
 * Builds each error's sentence once, in its constructor, and stores it apart from the Boost base,
 * which gets only the option name. The helpers in detail compose the wording that the parser
 * passes in, without the option's name in front. NUL bytes are replaced last, when the finished
 * message is stored.
 */
#include <orvanta/options/framework/options/errors.hpp>

namespace orvanta::options {

namespace po = boost::program_options;

// With no "=", find gives npos and substr keeps the whole argument; "-name=x" keeps "-name".
UnknownOption::UnknownOption(const std::string& argument)
    : UnknownOption(argument.substr(0, argument.find('=')),
                    "Unknown option " + argument.substr(0, argument.find('=')) + ".") {}

UnknownOption::UnknownOption(const std::string& shownName, const std::string& message)
    : po::unknown_option(shownName), message_(detail::showingNul(message)) {}

MissingValue::MissingValue(const std::string& optionName)
    : po::invalid_command_line_syntax(po::invalid_syntax::missing_parameter, optionName),
      message_("-" + optionName + " needs a value.") {}

// The base gets an empty string, so the value is held in value_ alone, its NUL bytes unchanged.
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
    // A NUL grows by one character, so up to 16 fit without another allocation.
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

std::string shellWord(const std::string& text) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=,:+@%";
    // An empty text must be quoted, or the shell would drop the argument.
    if (!text.empty() && text.find_first_not_of(plain) == std::string::npos) return text;
    std::string quoted = "'";
    // Single quotes allow no escape inside, so a quote closes the string, adds \' and reopens it:
    // it's becomes 'it'\''s'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string refusalOf(const std::string& optionName, const std::string& value,
                      const boost::optional<std::string>& accepted, const TextRefused& refused) {
    std::string message = "does not accept '" + value + "'";
    if (refused.reason) {
        message += ": " + *refused.reason;
        // This suggestion is shown as an argument to type, hence the shell quoting: a b for option
        // x gives -x 'a b'.
        if (refused.suggestion) message += ": -" + optionName + " " + shellWord(*refused.suggestion);
        message += ".";
    } else if (refused.suggestion) {
        message += "; did you mean " + *refused.suggestion + "?";
    } else {
        message += ".";
    }
    if (accepted) message += " " + *accepted;
    return message;
}

// The caller cuts the value beforehand; nothing past `shown` reaches this function.
std::string refusalOfStart(const std::string& shown, const boost::optional<std::string>& accepted) {
    std::string message = "does not accept '" + shown + "' with the text glued to it.";
    if (accepted) message += " " + *accepted;
    return message;
}

}  // namespace detail
}  // namespace orvanta::options
