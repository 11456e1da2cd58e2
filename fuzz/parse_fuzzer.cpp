// The command-line fuzzer. The input is a list of arguments, each ended by a NUL byte (the text after the
// last NUL is one more argument), without a program name; within an argument, the byte 1 followed by any
// byte stands for that byte, so that an argument may hold a NUL. It is parsed against the root, into values that
// already hold another line. Then:
//
// - an accepted line survives the canonical round trip: its canonical line, parsed into fresh values,
//   gives the same canonical line and the same field values;
// - a refused line throws one of the documented errors, whose message names what the syntax says it must:
//   the unknown argument up to its first "=" (which is all the error keeps as its option name), the stray
//   argument, "-name" of an option without a value, "-name" and the value of a refused value, then its
//   accepted-values sentence or the reason for the refusal, "-name" of a repeated one;
// - the message says what to change: an option written "-name=value" or "--name" names "-name", and shows it
//   with its value or says it takes none; a suggestion is a name that help shows or a synonym of one,
//   close to the typed one; "-DNAME" shows the macro after "-D "; a stray argument names the option before it;
// - advice works when followed: a value in a form shown is quoted as a POSIX shell reads it back, and the form,
//   given alone to a fresh description, is taken (a rule it breaks alone aside); where the value would be
//   refused as the next argument, no form is shown and the message says both mistakes, the second as the
//   refused value's own error says it;
// - a mistake in the arguments leaves every field as it was, and an accepted line keeps nothing of the
//   previous one;
// - the value of a secret option appears in no message, no warning and nothing else an error holds (its option
//   name, a refused value), nor does what may be that value: an argument after it that is no option (the rest
//   of a secret with a blank in it), a value glued to the secret's name in any case, with "=", ":" or nothing
//   between, or one after "=" or ":" that follow a name close to the secret's; such a slip is told where the
//   value goes. Another option's value that slips so, refused, shows only what comes before what may be the
//   secret, and no form shows it.
//
// Any other exception escapes and ends the run, and so does a broken promise.
#include <orvanta/options/framework/command_line/shown_options.hpp>
#include <orvanta/options/framework/options/name_index.hpp>
#include <orvanta/options/framework/options/rules/constraint.hpp>
#include <orvanta/options/options.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanta::options;
namespace po = boost::program_options;
using Arguments = std::vector<std::string>;

[[noreturn]] void broken(const char* promise, const std::string& detail = {}) {
    std::fprintf(stderr, "broken promise: %s\n%s\n", promise, detail.substr(0, 2000).c_str());
    std::abort();
}

Arguments argumentsOf(const std::uint8_t* data, std::size_t size) {
    Arguments arguments;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 1 && i + 1 < size) {
            current.push_back(static_cast<char>(data[++i]));
        } else if (data[i] == 0) {
            arguments.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) arguments.push_back(std::move(current));
    return arguments;
}

Arguments flattened(const std::vector<CanonicalCommandLine::Option>& entries) {
    Arguments arguments;
    for (const auto& entry : entries) {
        arguments.push_back(entry.name);
        if (entry.value) arguments.push_back(*entry.value);
    }
    return arguments;
}

// Field values, compared group by group from the tables. Macros are compared without their sequence
// numbers, which differ from one reading to the next; their order across -D and -U is on the canonical line.
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}
template <class M>
bool same(const type::SharingVariable<M>& a, const type::SharingVariable<M>& b) {
    if (a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (!(a.entries[i].second == b.entries[i].second)) return false;
    }
    return true;
}

#define FUZZ_TABLES(TABLE)                                                   \
    TABLE(langProduct, ORVANTA_LANG_PRODUCT)                                 \
    TABLE(baseGroup, ORVANTA_BASE_GROUP)                                     \
    TABLE(trovexAnalysis, ORVANTA_TROVEX_ANALYSIS)                           \
    TABLE(unitByUnit, ORVANTA_UNIT_BY_UNIT)                                  \
    TABLE(initOnlyMode, ORVANTA_INIT_ONLY_MODE)                              \
    TABLE(generalOptions, ORVANTA_GENERAL_OPTIONS)                           \
    TABLE(inputAndStubbing, ORVANTA_INPUT_AND_STUBBING)                      \
    TABLE(targetCompiler, ORVANTA_TARGET_COMPILER)                           \
    TABLE(codingStandardsCodeMetrics, ORVANTA_CODING_STANDARDS_CODE_METRICS) \
    TABLE(multitasking, ORVANTA_MULTITASKING)                                \
    TABLE(qmx, ORVANTA_QMX)                                                  \
    TABLE(precision, ORVANTA_PRECISION)                                      \
    TABLE(checkBehavior, ORVANTA_CHECK_BEHAVIOR)                             \
    TABLE(checkerOptions, ORVANTA_CHECKER_OPTIONS)                           \
    TABLE(solvaneVerification, ORVANTA_SOLVANE_VERIFICATION)                 \
    TABLE(deprecated, ORVANTA_DEPRECATED)                                    \
    TABLE(postVerification, ORVANTA_POST_VERIFICATION)                       \
    TABLE(remoteOptions, ORVANTA_REMOTE_OPTIONS)                             \
    TABLE(reporting, ORVANTA_REPORTING)                                      \
    TABLE(scaling, ORVANTA_SCALING)                                          \
    TABLE(unofficial, ORVANTA_UNOFFICIAL)                                    \
    TABLE(verificationAssumptions, ORVANTA_VERIFICATION_ASSUMPTIONS)

#define FUZZ_COUNT(...) +1
static_assert(0 FUZZ_TABLES(FUZZ_COUNT) == 0 ORVANTA_GROUPS(FUZZ_COUNT), "every group's fields are compared");

#define FUZZ_IGNORE(...)
#define FUZZ_SAME_FIELD(field, ...) &&same(a.field, b.field)
#define FUZZ_SAME_GROUP(member, TABLE)                                     \
    &&[]([[maybe_unused]] const auto& a, [[maybe_unused]] const auto& b) { \
        return true TABLE(FUZZ_SAME_FIELD, FUZZ_IGNORE);                   \
    }(x.member, y.member)

bool sameFields(const GeneratedOptions_Variable& x, const GeneratedOptions_Variable& y) {
    return true FUZZ_TABLES(FUZZ_SAME_GROUP);
}

/// Standard error, captured while it lives: warnings are checked, and the run's log stays readable.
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

/// What the syntax alone says of the arguments: the occurrences it reads, then the first syntax mistake.
struct Scan {
    struct Occurrence {
        const OptionDescription_base* option;
        std::size_t nameAt;
        std::size_t valueAt;  // arguments.size() for an option without a value
    };
    enum class Mistake { none, stray, unknown, missingValue };

    std::vector<Occurrence> occurrences;
    Mistake mistake = Mistake::none;
    std::size_t mistakeAt = 0;
};

Scan scan(const detail::NameIndex& names, const Arguments& arguments) {
    Scan result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        result.mistakeAt = i;
        if (argument.size() < 2 || argument[0] != '-') {
            result.mistake = Scan::Mistake::stray;
            return result;
        }
        const OptionDescription_base* option = names.find(std::string_view(argument).substr(1));
        if (option == nullptr) {
            result.mistake = Scan::Mistake::unknown;
            return result;
        }
        std::size_t valueAt = arguments.size();
        if (option->takesValue()) {
            if (i + 1 == arguments.size() ||
                (!option->allowsOptionLikeValue() && names.namesOption(arguments[i + 1]))) {
                result.mistake = Scan::Mistake::missingValue;
                return result;
            }
            valueAt = ++i;
        }
        result.occurrences.push_back({option, result.mistakeAt, valueAt});
    }
    return result;
}

/// A text as a message shows it: a NUL byte as "\0".
std::string shown(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\0') {
            result += "\\0";
        } else {
            result += c;
        }
    }
    return result;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

/// Whether the message shows "-name" as a whole word.
bool showsOption(std::string_view message, const std::string& name) {
    const std::string option = "-" + shown(name);
    for (std::size_t at = message.find(option); at != std::string_view::npos; at = message.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || !isNameCharacter(message[at - 1])) && (end == message.size() || !isNameCharacter(message[end])))
            return true;
    }
    return false;
}

/// An argument that names no option, taken apart: dashes, the name up to the first "=", and what follows.
struct UnknownArgument {
    bool twoDashes = false;
    std::string_view body;  // after the dashes
    std::string_view name;
    bool hasValue = false;
    std::string_view value;
};

UnknownArgument partsOf(std::string_view argument) {
    UnknownArgument parts;
    parts.twoDashes = argument.size() > 1 && argument[1] == '-';
    parts.body = argument.substr(parts.twoDashes ? 2 : 1);
    const std::size_t equals = parts.body.find('=');
    parts.name = parts.body.substr(0, equals);
    parts.hasValue = equals != std::string_view::npos;
    if (parts.hasValue) parts.value = parts.body.substr(equals + 1);
    return parts;
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Insertions, deletions, replacements and swaps of neighbours from a to b, ASCII case aside; no character is
/// edited twice.
std::size_t editsApart(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = lowered(a[i - 1]) == lowered(b[j - 1]);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && lowered(a[i - 1]) == lowered(b[j - 2]) && lowered(a[i - 2]) == lowered(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

/// Whether a typed name is close enough to an option's name to be taken for it: case aside, no edit for names
/// of two characters or fewer, one up to five, two beyond.
bool closeTo(std::string_view typed, std::string_view name) {
    const std::size_t shorter = std::min(typed.size(), name.size());
    const std::size_t allowed = shorter <= 2 ? 0 : shorter <= 5 ? 1 : 2;
    const std::size_t longer = std::max(typed.size(), name.size());
    return longer - shorter <= allowed && editsApart(typed, name) <= allowed;
}

void collectSecrets(const OptionsDescription& group, std::vector<const OptionDescription_base*>& secrets) {
    for (const OptionDescription_base* option : group.options()) {
        if (option->factory().isSecret()) secrets.push_back(option);
    }
    for (const OptionsDescription* sub : group.subs()) collectSecrets(*sub, secrets);
}

/// How an unknown argument may hold a secret's value: glued to the secret's name, in any case, with "=", ":" or
/// nothing between; or after "=" or ":" that follow a name close to a secret's. `valueAt` is where what may be
/// the value starts in the argument.
struct SecretSlip {
    const OptionDescription_base* glued = nullptr;
    bool nearMiss = false;
    std::size_t valueAt = 0;
};

SecretSlip secretSlipOf(const OptionsDescription& root, const detail::NameIndex& names, std::string_view argument) {
    SecretSlip slip;
    const UnknownArgument parts = partsOf(argument);
    const std::size_t dashes = parts.twoDashes ? 2 : 1;
    if (const OptionDescription_base* option = names.find(parts.name)) {
        if (option->factory().isSecret() && parts.hasValue) {
            slip.glued = option;
            slip.valueAt = dashes + parts.name.size();
        }
        return slip;
    }
    std::vector<const OptionDescription_base*> secrets;
    collectSecrets(root, secrets);
    for (const OptionDescription_base* secret : secrets) {
        const std::string& name = secret->name();
        if (parts.body.size() > name.size() &&
            std::equal(name.begin(), name.end(), parts.body.begin(),
                       [](char a, char b) { return lowered(a) == lowered(b); }) &&
            (slip.glued == nullptr || name.size() > slip.glued->name().size())) {
            slip.glued = secret;
            slip.valueAt = dashes + name.size();
        }
    }
    if (slip.glued != nullptr) return slip;
    const std::size_t separator = parts.body.find_first_of("=:");
    if (separator == std::string_view::npos) return slip;
    for (const OptionDescription_base* secret : secrets) {
        if (closeTo(parts.body.substr(0, separator), secret->name())) {
            slip.nearMiss = true;
            slip.valueAt = dashes + separator + 1;
        }
    }
    return slip;
}

/// How a value, given as an option's next argument, may hold a secret's value, as an unknown argument would: it
/// starts with a dash and slips; else nothing.
std::optional<SecretSlip> secretSlipInValue(const OptionsDescription& root, const detail::NameIndex& names,
                                            std::string_view value) {
    if (value.size() < 2 || value[0] != '-') return std::nullopt;
    const SecretSlip slip = secretSlipOf(root, names, value);
    if (slip.glued == nullptr && !slip.nearMiss) return std::nullopt;
    return slip;
}

/// What a message may show of a text that slips: up to what may be the secret's value, less the "=" or ":"
/// after a near miss.
std::string_view shownBefore(const SecretSlip& slip, std::string_view text) {
    return text.substr(0, slip.nearMiss ? slip.valueAt - 1 : slip.valueAt);
}

/// A text as a POSIX shell reads it back: as it is where it holds only characters that no shell reads as syntax,
/// else between single quotes, each quote in it as '\\''.
std::string shellQuoted(std::string_view text) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-_./=,:+@%").find(c) != std::string_view::npos;
    };
    if (!text.empty() && std::all_of(text.begin(), text.end(), plain)) return std::string(text);
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// What the parser says of `words` given alone to a fresh description: nothing where it takes them (a rule
/// that the words alone break aside), else the message of the value it refuses. Any other error breaks the
/// promise that a form shown, or a value said to be refused, is read as shown; `message` is the one that
/// showed them.
std::optional<std::string> refusalAlone(const Arguments& words, const std::string& message) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description fresh(GeneratedOptions_Factory::instance(), values);
    CapturedErrors quiet;
    try {
        parseCommandLine(fresh, words);
    } catch (const ConstraintViolation&) {
    } catch (const po::invalid_option_value& error) {
        return std::string(error.what());
    } catch (const std::exception& error) {
        broken("a form shown is one the parser takes", message + "\n" + error.what());
    }
    return std::nullopt;
}

void expectTaken(const Arguments& form, const std::string& message) {
    if (const auto refusal = refusalAlone(form, message))
        broken("a form shown is one the parser takes", message + "\n" + *refusal);
}

/// The hint of an unknown option's message agrees with the argument and the tree; `typed` is the part of the
/// argument that the message shows.
void checkUnknownHint(const GeneratedOptions_Description& description, const std::string& message,
                      const std::string& argument, const std::string& typed) {
    const detail::NameIndex& names = description.names();
    const UnknownArgument parts = partsOf(argument);
    const std::string_view typedName = std::string_view(typed).substr(parts.twoDashes ? 2 : 1);
    if (const OptionDescription_base* option = names.find(parts.name)) {
        if (!showsOption(message, option->name())) broken("the right form names the option", message);
        if (parts.twoDashes && message.find("one dash") == std::string::npos)
            broken("--name is said to take one dash", message);
        const std::string written = "-" + option->name();
        const std::string lead = shown(typed) + (parts.twoDashes ? " is written with one dash" : "");
        const std::string next = " takes its value as the next argument";
        std::string expected;
        if (!parts.hasValue) {
            expected = lead + ": " + written + ".";
            if (!option->takesValue()) expectTaken({written}, message);
        } else if (!option->takesValue()) {
            expected = lead + (parts.twoDashes ? " and" : "") + " takes no value: " + written + ".";
            expectTaken({written}, message);
        } else if (!option->allowsOptionLikeValue() && names.namesOption(parts.value)) {
            // No form, which would be refused in its turn; "--name" is told the one-dash option all the same.
            expected = lead + (parts.twoDashes ? " (" + written + ") and" : "") + next + ".";
        } else if (const auto refusal = refusalAlone({written, std::string(parts.value)}, message)) {
            // Both mistakes: where the value goes, and why it would be refused there, as its own error says.
            if (refusal->compare(0, written.size() + 1, written + " ") != 0)
                broken("a refused value's message starts with -name", *refusal);
            expected = lead + (parts.twoDashes ? " (" + written + ")," : "") + next + ", and " +
                       refusal->substr(written.size() + 1);
        } else if (secretSlipInValue(description, names, parts.value)) {
            // Nor a form that holds what may be a secret's value.
            expected = lead + (parts.twoDashes ? " (" + written + ") and" : "") + next + ".";
        } else {
            expected = lead + (parts.twoDashes ? " and" : "") + next + ": " + written + " " +
                       shown(shellQuoted(parts.value)) + ".";
        }
        if (message != expected)
            broken("-name=value or --name shows the form the parser takes, or why it would refuse the value",
                   message + "\nexpected: " + expected);
        return;
    }
    // "Unknown option -typed" and a hint, if any: suggestions, or the macro with its value glued on.
    const std::string head = "Unknown option " + shown(typed);
    if (message.compare(0, head.size(), head) != 0) broken("an unknown option's message starts with it", message);
    std::string_view hint = std::string_view(message).substr(head.size());
    if (hint == ".") return;
    const std::string_view suggestion = "; did you mean ";
    if (hint.substr(0, suggestion.size()) == suggestion && hint.back() == '?') {
        const auto inHelp = detail::optionsInHelp(description);
        std::string_view rest = hint.substr(suggestion.size(), hint.size() - suggestion.size() - 1);
        std::size_t count = 0;
        while (true) {
            const std::size_t end = std::min(rest.find(", "), rest.find(" or "));
            const std::string_view item = rest.substr(0, end);
            if (item.size() < 2 || item[0] != '-') broken("a suggestion is -name", message);
            const OptionDescription_base* suggested = names.find(item.substr(1));
            if (suggested == nullptr || inHelp.count(&suggested->target()) == 0)
                broken("a suggestion is a name that help shows", message);
            if (editsApart(typedName, item.substr(1)) > 2) broken("a suggestion is close to the typed name", message);
            ++count;
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + (rest.compare(end, 2, ", ") == 0 ? 2 : 4));
        }
        if (count > 3) broken("at most three suggestions", message);
        return;
    }
    const std::string_view glued = " takes its value as the next argument: -";
    const std::size_t at = hint.find(glued);
    const std::string_view prefix = hint.substr(std::min<std::size_t>(3, hint.size()), at - 3);
    const OptionDescription_base* option = at == std::string_view::npos ? nullptr : names.find(prefix);
    if (hint.substr(0, 3) != "; -" || option == nullptr || parts.twoDashes ||
        option->factory().shape() != Shape::macros || parts.body.substr(0, prefix.size()) != prefix ||
        hint.substr(at + glued.size()) !=
            std::string(prefix) + " " + shown(shellQuoted(parts.body.substr(prefix.size()))) + ".")
        broken("an unknown option's hint is a suggestion or -D NAME", message);
    expectTaken({"-" + std::string(prefix), std::string(parts.body.substr(prefix.size()))}, message);
}

/// The secret option whose value the argument at `at` follows, or null.
const OptionDescription_base* secretValueBefore(const Scan& scanned, std::size_t at) {
    if (scanned.occurrences.empty()) return nullptr;
    const Scan::Occurrence& before = scanned.occurrences.back();
    return before.option->factory().isSecret() && before.valueAt + 1 == at ? before.option : nullptr;
}

/// An unknown option's message and the name its error keeps: only what the message may show of the argument,
/// never what may be a secret's value.
void checkUnknown(const GeneratedOptions_Description& description, const po::unknown_option& error,
                  const Arguments& arguments, const Scan& expected) {
    const std::string message = error.what();
    const std::string kept = error.get_option_name();
    const std::string& argument = arguments[expected.mistakeAt];
    if (const OptionDescription_base* secret = secretValueBefore(expected, expected.mistakeAt)) {
        const std::string option = "-" + secret->name();
        if (message != "The argument after the value of " + option +
                           " is not an option; quote the value if it holds a blank." ||
            kept != option)
            broken("after a secret's value, an argument that is no option is told to quote the value",
                   message + "\n" + kept);
        return;
    }
    const SecretSlip slip = secretSlipOf(description, description.names(), argument);
    if (slip.glued != nullptr) {
        const std::string option = "-" + slip.glued->name();
        const std::string where = " takes its value as the next argument; quote it if it holds a blank.";
        const bool twoDashes = argument[1] == '-';
        const std::string said = twoDashes ? "--" + argument.substr(2, slip.glued->name().size()) +
                                                 " is written with one dash (" + option + ") and" + where
                                           : option + where;
        if (message != said || kept != option)
            broken("a secret's value glued to its name leaves the name alone", message + "\n" + kept);
        return;
    }
    const std::string typed = argument.substr(0, slip.nearMiss ? slip.valueAt - 1 : argument.find('='));
    if (kept != typed) broken("an unknown option keeps the name its message shows", message + "\n" + kept);
    if (message.find(shown(typed)) == std::string::npos)
        broken("an unknown option is shown up to its first '='", message);
    checkUnknownHint(description, message, argument, typed);
}

/// The stray argument's message names the option before it, and what that option took.
void checkStrayHint(const Scan& expected, const std::string& message, const Arguments& arguments) {
    const std::string& argument = arguments[expected.mistakeAt];
    if (expected.occurrences.empty()) {
        if (message.find("'" + shown(argument) + "'") == std::string::npos)
            broken("a stray argument is shown", message);
        return;
    }
    const Scan::Occurrence& before = expected.occurrences.back();
    if (!showsOption(message, before.option->name())) broken("a stray argument names the option before it", message);
    if (before.option->factory().isSecret() && before.valueAt != arguments.size()) {
        if (message.find("quote") == std::string::npos) broken("after a secret, quoting is suggested", message);
        return;
    }
    if (message.find("'" + shown(argument) + "'") == std::string::npos) broken("a stray argument is shown", message);
    const bool flag = before.valueAt == arguments.size();
    if (message.find(flag ? "takes no value" : "the value of") == std::string::npos)
        broken("a stray argument says what the option before it took", message);
}

/// A refused value's message: "-name does not accept 'value'", then "." or ": " and the reason for the
/// refusal, one clause, and "." (or "; did you mean WORD?" for a word that differs only by case), and last
/// the accepted-values sentence, if any.
bool refusalShown(std::string_view message, const std::string& name, const std::string& value,
                  const boost::optional<std::string>& accepted) {
    const std::string head = "-" + shown(name) + " does not accept '" + shown(value) + "'";
    if (message.substr(0, head.size()) != head) return false;
    std::string_view rest = message.substr(head.size());
    if (accepted) {
        const std::string tail = " " + *accepted;
        if (rest.size() < tail.size() || rest.substr(rest.size() - tail.size()) != tail) return false;
        rest.remove_suffix(tail.size());
    }
    if (rest == ".") return true;
    constexpr std::string_view didYouMean = "; did you mean ";
    if (rest.substr(0, didYouMean.size()) == didYouMean && rest.back() == '?') {
        // The word suggested is the value but for the case of its letters.
        const std::string_view word = rest.substr(didYouMean.size(), rest.size() - didYouMean.size() - 1);
        return !word.empty() && word != shown(value) &&
               std::equal(word.begin(), word.end(), value.begin(), value.end(),
                          [](char a, char b) { return lowered(a) == lowered(b); });
    }
    return rest.size() > 3 && rest.substr(0, 2) == ": " && rest[2] != ' ' && rest.back() == '.';
}

/// A refused value that may hold a secret's: "-name does not accept 'start' with the text glued to it.", `start`
/// being what comes before what may be that secret, then the accepted-values sentence, if any.
bool refusalOfStartShown(std::string_view message, const std::string& name, std::string_view start,
                         const boost::optional<std::string>& accepted) {
    return message == "-" + shown(name) + " does not accept '" + shown(start) + "' with the text glued to it." +
                          (accepted ? " " + *accepted : std::string());
}

/// Texts that a message never shows unless the user typed them.
void checkNoInternals(const std::string& message, const Arguments& arguments) {
    for (const char* internal : {"%custom", "orvanta::", "boost::", "std::", "%canonical_option%", "%value%"}) {
        if (message.find(internal) == std::string::npos) continue;
        bool typed = false;
        for (const auto& argument : arguments) typed = typed || argument.find(internal) != std::string::npos;
        if (!typed) broken("a message shows an internal text", message);
    }
}

/// A line that all other inputs are parsed over: flags, values, lists, macros, texts per source.
const Arguments& previousLine() {
    static const Arguments line{"-lang", "C",         "-verbose", "-D",        "PRE(a)=1",  "-U",
                                "OLD",   "-include",  "pre.h",    "-debug-db", "-debug-db", "-options-for-sources",
                                "-Dx",   "-checkers", "default"};
    return line;
}

const GeneratedOptions_Variable& previousValues() {
    static const GeneratedOptions_Variable values = [] {
        GeneratedOptions_Variable parsed;
        GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), parsed);
        CapturedErrors quiet;
        parseCommandLine(description, previousLine());
        return parsed;
    }();
    return values;
}

enum class Outcome { accepted, syntax, rule };

struct Result {
    Outcome outcome = Outcome::accepted;
    std::string messages;  // every what() and warning
};

/// Parses the arguments over the previous line and checks every promise but the round trip.
Result parseAndCheck(GeneratedOptions_Variable& values, GeneratedOptions_Description& description,
                     const Arguments& arguments) {
    Result result;
    CapturedErrors warnings;
    {
        CapturedErrors quiet;
        parseCommandLine(description, previousLine());
    }
    const Scan expected = scan(description.names(), arguments);
    // The message, and what else the error holds: each is checked for secrets with it.
    const auto checkMessage = [&](const std::exception& error) {
        const std::string message = error.what();
        if (message.empty() || (message.back() != '.' && message.back() != '?'))
            broken("a message is one sentence", message);
        checkNoInternals(message, arguments);
        result.messages += message;
        if (const auto* named = dynamic_cast<const po::error_with_option_name*>(&error))
            result.messages += "\n" + named->get_option_name();
        if (const auto* refused = dynamic_cast<const InvalidValue*>(&error)) result.messages += "\n" + refused->value();
        result.outcome = Outcome::syntax;
        return message;
    };
    // A value or repetition error names an occurrence read before the first syntax mistake.
    const auto occurrenceShown = [&](const std::string& message, bool withValue) {
        for (const auto& occurrence : expected.occurrences) {
            const OptionDescription_base& option = *occurrence.option;
            if (!showsOption(message, option.name()) && !showsOption(message, option.factory().name())) continue;
            if (!withValue) return true;
            if (occurrence.valueAt == arguments.size()) continue;
            const std::string& value = arguments[occurrence.valueAt];
            const boost::optional<std::string> accepted = option.factory().additionalSyntaxErrorMessage();
            if (const auto slip = secretSlipInValue(description, description.names(), value)) {
                if (refusalOfStartShown(message, option.name(), shownBefore(*slip, value), accepted)) return true;
            } else if (refusalShown(message, option.name(), value, accepted)) {
                return true;
            }
        }
        return false;
    };
    const auto expectMistake = [&](Scan::Mistake mistake, const std::string& message) {
        if (expected.mistake != mistake) broken("the error is not the syntax's first mistake", message);
    };

    try {
        parseCommandLine(description, arguments);
    } catch (const po::unknown_option& error) {
        const std::string message = checkMessage(error);
        expectMistake(Scan::Mistake::unknown, message);
        checkUnknown(description, error, arguments, expected);
    } catch (const po::invalid_command_line_syntax& error) {
        const std::string message = checkMessage(error);
        if (error.kind() != po::invalid_syntax::missing_parameter) broken("a missing value's kind", message);
        expectMistake(Scan::Mistake::missingValue, message);
        const std::string& argument = arguments[expected.mistakeAt];
        if (!showsOption(message, argument.substr(1))) broken("a missing value names its option", message);
    } catch (const po::invalid_option_value& error) {
        const std::string message = checkMessage(error);
        if (!occurrenceShown(message, true)) broken("a refused value shows -name, the value and its sentence", message);
    } catch (const po::multiple_occurrences& error) {
        const std::string message = checkMessage(error);
        if (!occurrenceShown(message, false)) broken("a second occurrence shows -name", message);
    } catch (const ConstraintViolation& violation) {
        const std::string message = checkMessage(violation);
        if (expected.mistake != Scan::Mistake::none) broken("a rule is checked on a line with a mistake", message);
        result.outcome = Outcome::rule;
    } catch (const po::error& error) {
        // Only the argument that belongs to no option is a plain error.
        const std::string message = checkMessage(error);
        expectMistake(Scan::Mistake::stray, message);
        checkStrayHint(expected, message, arguments);
    }
    if (result.outcome == Outcome::accepted && expected.mistake != Scan::Mistake::none)
        broken("a line with a syntax mistake is accepted");
    if (result.outcome == Outcome::syntax && !sameFields(values, previousValues()))
        broken("a mistake in the arguments changes the fields");
    result.messages += warnings.text();
    return result;
}

/// The value of a secret option, replaced by a marker, must show nowhere: neither given as the next argument,
/// nor after "=", nor the argument that follows it by mistake.
void checkSecrets(const OptionsDescription& root, const detail::NameIndex& names, const Arguments& arguments) {
    const std::string marker = "\x01secret\x02";
    Arguments marked = arguments;
    bool any = false;
    const Scan scanned = scan(names, arguments);
    for (const auto& occurrence : scanned.occurrences) {
        if (occurrence.valueAt == arguments.size()) continue;
        const std::string& value = arguments[occurrence.valueAt];
        if (occurrence.option->factory().isSecret()) {
            marked[occurrence.valueAt] = marker;
            any = true;
        } else if (const auto slip = secretSlipInValue(root, names, value)) {
            // Another option's value glued to a secret's name, or to a name close to it.
            marked[occurrence.valueAt] = value.substr(0, slip->valueAt) + marker;
            any = true;
        }
    }
    if (scanned.mistake == Scan::Mistake::stray && secretValueBefore(scanned, scanned.mistakeAt) != nullptr)
        marked[scanned.mistakeAt] = marker;
    if (scanned.mistake == Scan::Mistake::unknown) {
        const std::string& argument = arguments[scanned.mistakeAt];
        if (secretValueBefore(scanned, scanned.mistakeAt) != nullptr) {
            marked[scanned.mistakeAt] = "-" + marker;
        } else if (const SecretSlip slip = secretSlipOf(root, names, argument); slip.glued || slip.nearMiss) {
            marked[scanned.mistakeAt] = argument.substr(0, slip.valueAt) + marker;
            any = true;
        } else if (const UnknownArgument parts = partsOf(argument); parts.hasValue && names.find(parts.name)) {
            // "-name=value", the value glued to a secret's name or to a name close to it.
            if (const auto inValue = secretSlipInValue(root, names, parts.value)) {
                marked[scanned.mistakeAt] =
                    argument.substr(0, argument.size() - parts.value.size() + inValue->valueAt) + marker;
                any = true;
            }
        }
    }
    if (!any) return;
    for (const auto& argument : arguments) {
        if (argument.find(marker) != std::string::npos) return;
    }
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    const Result result = parseAndCheck(values, description, marked);
    if (result.messages.find(marker) != std::string::npos) broken("a secret value is shown", result.messages);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    previousValues();  // the previous line is accepted
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Arguments arguments = argumentsOf(data, size);
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    const Result result = parseAndCheck(values, description, arguments);
    checkSecrets(description, description.names(), arguments);
    if (result.outcome != Outcome::accepted) return 0;

    const auto canonical = canonicalCommandLine(description);
    {
        // Nothing of the previous line remains: fresh values give the same line.
        GeneratedOptions_Variable fresh;
        GeneratedOptions_Description first(GeneratedOptions_Factory::instance(), fresh);
        CapturedErrors quiet;
        parseCommandLine(first, arguments);
        if (!(canonicalCommandLine(first) == canonical)) broken("a second parse keeps something of the first");
    }
    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    {
        CapturedErrors quiet;
        parseCommandLine(reread, flattened(canonical));  // an accepted line reads back without error
    }
    if (!(canonicalCommandLine(reread) == canonical)) broken("the canonical line reads back to another line");
    if (!sameFields(values, again)) broken("the canonical line reads back to other values");
    return 0;
}
