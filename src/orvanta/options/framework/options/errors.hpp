#pragma once

/// The command-line errors, as the Boost.Program_options types that hosts catch.
///
/// Boost's own messages are templates in which the option name and the value are substituted when
/// `what()` is called; a value that itself holds a placeholder such as "%value%" never finishes that
/// substitution. These types compose their sentence once, with the user's text verbatim, and `what()`
/// returns it.

#include <orvanta/options/framework/export.hpp>
#include <orvanta/options/framework/values/text.hpp>

#include <boost/optional.hpp>
#include <boost/program_options/errors.hpp>

#include <string>

namespace orvanta::options {

/// An argument that starts with a dash and names no option of the tree. The option name it keeps
/// (`get_option_name()`) is only what the message shows of the argument, so that a value typed with the name
/// stays out of it.
class ORVANTA_OPTIONS_EXPORT UnknownOption : public boost::program_options::unknown_option {
public:
    /// "Unknown option -name.", the argument shown and kept up to its first "=".
    explicit UnknownOption(const std::string& argument);
    /// A message that says what the argument should have been, shown as given, NUL bytes as "\0"; `shownName` is
    /// the part of the argument, or the option, that the message names.
    UnknownOption(const std::string& shownName, const std::string& message);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// An option that needs a value and has none, or whose value is another option's name.
class ORVANTA_OPTIONS_EXPORT MissingValue : public boost::program_options::invalid_command_line_syntax {
public:
    explicit MissingValue(const std::string& optionName);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// A value that the option's type refuses. The message names the option and the value, and adds the
/// sentence of accepted values where the type has one; `value()` is the value as the message shows it, which
/// of a value that may hold a secret is only its start.
class ORVANTA_OPTIONS_EXPORT InvalidValue : public boost::program_options::invalid_option_value {
public:
    InvalidValue(const std::string& optionName, const std::string& value, const std::string& message);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& value() const { return value_; }

private:
    std::string value_;
    std::string message_;
};

/// A single-valued option given twice.
class ORVANTA_OPTIONS_EXPORT RepeatedOption : public boost::program_options::multiple_occurrences {
public:
    explicit RepeatedOption(const std::string& optionName);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

namespace detail {
/// A message is read as a C string: each NUL byte of a text the user typed shows as "\0", so that the
/// rest of the message is not cut off.
ORVANTA_OPTIONS_EXPORT std::string showingNul(std::string message);

/// A text as a shell takes it: as it is where it holds only letters, digits and `-_./=,:+@%`, else
/// between single quotes.
ORVANTA_OPTIONS_EXPORT std::string shellWord(const std::string& text);

/// The refusal of `value` for option `optionName`, after the option's name: "does not accept 'value'", then
/// why (": reason."), or the accepted word it differs from by case ("; did you mean WORD?"), or both the
/// reason and the value to give instead (": reason: -name value."), and last the sentence of accepted
/// values where the option has one.
ORVANTA_OPTIONS_EXPORT std::string refusalOf(const std::string& optionName, const std::string& value,
                                             const boost::optional<std::string>& accepted, const TextRefused& refused);

/// The refusal of a value of which only its start, `shown`, may be shown: "does not accept 'shown' with the
/// text glued to it.", and last the sentence of accepted values where the option has one.
ORVANTA_OPTIONS_EXPORT std::string refusalOfStart(const std::string& shown,
                                                  const boost::optional<std::string>& accepted);
}  // namespace detail

}  // namespace orvanta::options
