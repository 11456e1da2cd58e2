#include <orvanta/options/framework/command_line/command_line.hpp>
#include <orvanta/options/framework/command_line/shown_options.hpp>

#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/framework/options/name_index.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/rules/parsed_options.hpp>
#include <orvanta/options/framework/values/enumeration.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta::options {

namespace po = boost::program_options;

namespace {

template <class Visit>
void forEachGroup(const OptionsDescription& description, const Visit& visit) {
    visit(description);
    for (const OptionsDescription* sub : description.subs()) forEachGroup(*sub, visit);
}

/// The insertions, deletions, replacements and swaps of neighbours that turn a into b, case aside.
std::size_t editsBetween(std::string_view a, std::string_view b) {
    std::vector<std::size_t> twoBefore(b.size() + 1);
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) before[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = detail::asciiLowered(a[i - 1]) == detail::asciiLowered(b[j - 1]);
            row[j] = std::min({before[j] + 1, row[j - 1] + 1, before[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && detail::asciiLowered(a[i - 1]) == detail::asciiLowered(b[j - 2]) &&
                detail::asciiLowered(a[i - 2]) == detail::asciiLowered(b[j - 1]))
                row[j] = std::min(row[j], twoBefore[j - 2] + 1);
        }
        std::swap(twoBefore, before);
        std::swap(before, row);
    }
    return before[b.size()];
}

/// The edits a name may be off by and still be close: a short name is close to too many others.
std::size_t editsAllowed(std::size_t length) {
    if (length <= 2) return 0;
    return length <= 5 ? 1 : 2;
}

/// The edits between a typed name and an option's name, where they are few enough for the one to be taken for
/// the other.
std::optional<std::size_t> editsIfClose(std::string_view typed, std::string_view candidate) {
    const std::size_t allowed = editsAllowed(std::min(typed.size(), candidate.size()));
    if (typed.size() > candidate.size() + allowed || candidate.size() > typed.size() + allowed) return std::nullopt;
    const std::size_t edits = editsBetween(typed, candidate);
    if (edits > allowed) return std::nullopt;
    return edits;
}

/// The secret option whose name, in any case, the text starts with and goes on after: a value glued to the
/// name, with "=", ":" or nothing between. The longest such name, or null.
const OptionDescription_base* secretGluedTo(const OptionsDescription& root, std::string_view body) {
    const OptionDescription_base* glued = nullptr;
    forEachGroup(root, [&](const OptionsDescription& group) {
        for (const OptionDescription_base* option : group.options()) {
            const std::string& name = option->name();
            if (option->factory().isSecret() && body.size() > name.size() &&
                detail::sameButCase(body.substr(0, name.size()), name) &&
                (glued == nullptr || name.size() > glued->name().size()))
                glued = option;
        }
    });
    return glued;
}

bool closeToSecret(const OptionsDescription& root, std::string_view name) {
    bool close = false;
    forEachGroup(root, [&](const OptionsDescription& group) {
        for (const OptionDescription_base* option : group.options())
            close = close || (option->factory().isSecret() && editsIfClose(name, option->name()));
    });
    return close;
}

/// How an argument may hold a secret's value: glued to a secret's name, in any case, with "=", ":" or nothing
/// between (`secret` is that option), or after "=" or ":" that follow a name close to a secret's (`secret` is
/// null). `shown` is the length of the argument before that value: all of it that a message may show.
struct SecretSlip {
    const OptionDescription_base* secret;
    std::size_t shown;
};

std::optional<SecretSlip> secretSlipIn(const OptionsDescription& root, const detail::NameIndex& names,
                                       std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') return std::nullopt;
    const std::size_t dashes = argument[1] == '-' ? 2 : 1;
    const std::string_view body = argument.substr(dashes);
    const std::size_t equals = body.find('=');
    if (const OptionDescription_base* option = names.find(body.substr(0, equals))) {
        if (!option->factory().isSecret() || equals == std::string_view::npos) return std::nullopt;
        return SecretSlip{option, dashes + equals};
    }
    if (const OptionDescription_base* secret = secretGluedTo(root, body))
        return SecretSlip{secret, dashes + secret->name().size()};
    const std::size_t separator = body.find_first_of("=:");
    if (separator != std::string_view::npos && closeToSecret(root, body.substr(0, separator)))
        return SecretSlip{nullptr, dashes + separator};
    return std::nullopt;
}

/// The refusal of `value` for `option`, after the option's name, and the value as the error keeps it. Of a value
/// that may hold a secret's, only the part before that is shown, and no reason, which may quote the rest.
std::pair<std::string, std::string> refusalOfValue(const OptionsDescription& root, const detail::NameIndex& names,
                                                   const OptionDescription_base& option, std::string value,
                                                   const TextRefused& refused) {
    const boost::optional<std::string> accepted = option.factory().additionalSyntaxErrorMessage();
    if (const std::optional<SecretSlip> slip = secretSlipIn(root, names, value)) {
        value.resize(slip->shown);
        return {detail::refusalOfStart(value, accepted), value};
    }
    return {detail::refusalOf(option.name(), value, accepted, refused), value};
}

/// Why the option would refuse `text` as its next argument, read into a store of its own; nothing where it takes it.
std::optional<TextRefused> refusalAsValue(const OptionDescription_base& option, std::string_view text,
                                          const detail::NameIndex& names) {
    boost::any scratch;
    try {
        option.read(scratch, text, &names);
    } catch (const TextRefused& refused) {
        return refused;
    }
    return std::nullopt;
}

/// Throws the error of a secret option written with its value in one argument, `typedName` being the name as
/// typed. The message and the error name the option alone.
[[noreturn]] void refuseGluedSecret(const OptionDescription_base& secret, std::string_view typedName, bool twoDashes) {
    const std::string option = "-" + secret.name();
    const std::string where = " takes its value as the next argument; quote it if it holds a blank.";
    if (!twoDashes) throw UnknownOption(option, option + where);
    throw UnknownOption(option,
                        "--" + std::string(typedName) + " is written with one dash (" + option + ") and" + where);
}

/// The message of the argument after a secret's value that is no option: a secret with a blank in it, unquoted,
/// comes as two arguments, and neither is shown.
std::string afterSecret(const OptionDescription_base& secret) {
    return "The argument after the value of -" + secret.name() +
           " is not an option; quote the value if it holds a blank.";
}

/// Throws the unknown option error with what the argument most likely meant: an option in the form of another
/// syntax, an option that differs by case or by an edit or two, or -D or -U with its value glued on. What may
/// be a secret's value is shown nowhere, nor kept by the error.
[[noreturn]] void refuseUnknown(const OptionsDescription& root, const detail::NameIndex& names,
                                const std::string& argument) {
    const std::size_t equals = argument.find('=');
    std::string typed = argument.substr(0, equals);
    const bool twoDashes = argument[1] == '-';
    const std::size_t dashes = twoDashes ? 2 : 1;
    const std::string_view body = std::string_view(argument).substr(dashes);
    std::string_view name = body.substr(0, body.find('='));
    const std::optional<SecretSlip> slip = secretSlipIn(root, names, argument);
    if (slip && slip->secret != nullptr)
        refuseGluedSecret(*slip->secret, body.substr(0, slip->secret->name().size()), twoDashes);

    if (const OptionDescription_base* option = names.find(name)) {
        const std::string written = "-" + option->name();
        std::string message = typed + (twoDashes ? " is written with one dash" : "");
        if (equals == std::string::npos) throw UnknownOption(typed, message + ": " + written + ".");
        if (!option->takesValue()) {
            throw UnknownOption(typed, message + (twoDashes ? " and" : "") + " takes no value: " + written + ".");
        }
        // A form is shown only where the parser would take it, and holds nothing that may be a secret. Where none
        // is, "--name" is told the one-dash option all the same.
        const std::string value = argument.substr(equals + 1);
        const std::string named = twoDashes ? " (" + written + ")" : "";
        const std::string next = " takes its value as the next argument";
        const std::string noForm = message + named + (twoDashes ? " and" : "") + next + ".";
        if (!option->allowsOptionLikeValue() && names.namesOption(value)) throw UnknownOption(typed, noForm);
        // A value that the option would refuse in its turn: both mistakes, the second as its own error says it.
        if (const std::optional<TextRefused> refused = refusalAsValue(*option, value, names)) {
            throw UnknownOption(typed, message + named + (twoDashes ? "," : "") + next + ", and " +
                                           refusalOfValue(root, names, *option, value, *refused).first);
        }
        if (secretSlipIn(root, names, value)) throw UnknownOption(typed, noForm);
        throw UnknownOption(
            typed, message + (twoDashes ? " and" : "") + next + ": " + written + " " + detail::shellWord(value) + ".");
    }

    // A name close to a secret's, then "=" or ":" and what may be its value: the name alone is shown.
    const bool mayHoldSecret = slip.has_value();
    if (mayHoldSecret) {
        typed = argument.substr(0, slip->shown);
        name = body.substr(0, slip->shown - dashes);
    }

    // Only names that help shows are suggested, or their synonyms.
    const auto shown = detail::optionsInHelp(root);
    std::vector<std::pair<std::size_t, const std::string*>> close;
    bool onlyCaseDiffers = false;
    forEachGroup(root, [&](const OptionsDescription& group) {
        for (const OptionDescription_base* option : group.options()) {
            const std::optional<std::size_t> edits = editsIfClose(name, option->name());
            if (!edits) continue;
            onlyCaseDiffers = onlyCaseDiffers || *edits == 0;
            if (shown.count(&option->target()) != 0) close.emplace_back(*edits, &option->name());
        }
    });

    // "-DNAME": a macro option's value glued to its name, unless the name is an option's but for case.
    if (!twoDashes && !onlyCaseDiffers && !mayHoldSecret) {
        const OptionDescription_base* glued = nullptr;
        std::string value;
        forEachGroup(root, [&](const OptionsDescription& group) {
            for (const OptionDescription_base* option : group.options()) {
                const std::string& prefix = option->name();
                if (glued != nullptr || option->factory().shape() != Shape::macros || option->factory().isSecret() ||
                    shown.count(&option->target()) == 0 || body.size() <= prefix.size() ||
                    body.substr(0, prefix.size()) != prefix)
                    continue;
                if (refusalAsValue(*option, body.substr(prefix.size()), names)) continue;
                glued = option;
                value = std::string(body.substr(prefix.size()));
            }
        });
        if (glued != nullptr) {
            const std::string option = "-" + glued->name();
            throw UnknownOption(typed, "Unknown option " + typed + "; " + option +
                                           " takes its value as the next argument: " + option + " " +
                                           detail::shellWord(value) + ".");
        }
    }

    if (close.empty()) throw UnknownOption(typed);
    std::sort(close.begin(), close.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
    const std::size_t count = std::min<std::size_t>(close.size(), 3);
    std::string message = "Unknown option " + typed + "; did you mean ";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) message += i + 1 == count ? " or " : ", ";
        message += "-" + *close[i].second;
    }
    throw UnknownOption(typed, message + "?");
}

/// Throws the error of an argument that is no option and no option's value; `before` is the option given before
/// it, if any, and `afterValue` whether the argument before it was that option's value.
[[noreturn]] void refuseStray(const std::string& argument, const OptionDescription_base* before, bool afterValue) {
    if (before == nullptr) {
        throw po::error(
            detail::showingNul("'" + argument + "' is not an option and follows no option that takes a value."));
    }
    const std::string option = "-" + before->name();
    if (!afterValue)
        throw po::error(detail::showingNul("'" + argument + "' is not an option; " + option + " takes no value."));
    if (before->factory().isSecret()) throw po::error(afterSecret(*before));
    throw po::error(detail::showingNul("'" + argument + "' is not an option; the argument before it is the value of " +
                                       option + "."));
}

/// The values given for each option that holds a field, in the numbering of the name index.
std::vector<boost::any> readArguments(const OptionsDescription& root, const detail::NameIndex& names,
                                      const std::vector<std::string>& arguments) {
    std::vector<boost::any> stores(names.fields().size());
    const OptionDescription_base* before = nullptr;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 2 || argument.front() != '-')
            refuseStray(argument, before, before != nullptr && before->takesValue());
        const OptionDescription_base* option = names.find(std::string_view(argument).substr(1));
        if (option == nullptr) {
            // Whatever follows a secret's value and is no option may be the rest of that value.
            if (before != nullptr && before->takesValue() && before->factory().isSecret())
                throw UnknownOption("-" + before->name(), afterSecret(*before));
            refuseUnknown(root, names, argument);
        }
        std::string_view token;
        if (option->takesValue()) {
            // The next argument is the value, whatever it looks like, unless it names an option.
            if (i + 1 == arguments.size()) throw MissingValue(option->name());
            const std::string& value = arguments[++i];
            if (!option->allowsOptionLikeValue() && names.namesOption(value)) throw MissingValue(option->name());
            token = value;
        }
        try {
            option->read(stores[names.slotOf(*option)], token, &names);
        } catch (const TextRefused& refused) {
            const auto [message, shown] = refusalOfValue(root, names, *option, std::string(token), refused);
            throw InvalidValue(option->name(), shown, "-" + option->name() + " " + message);
        } catch (const RepeatedOccurrence&) {
            throw RepeatedOption(option->name());
        }
        before = option;
    }
    return stores;
}

po::variables_map variablesOf(const detail::NameIndex& names, std::vector<boost::any>& stores) {
    po::variables_map vm;
    for (std::size_t slot = 0; slot < stores.size(); ++slot) {
        const OptionFactory_base& factory = names.fields()[slot]->factory();
        if (!stores[slot].empty()) {
            // Moved, not copied: a store may hold a hundred thousand macros.
            vm.emplace(factory.name(), po::variable_value()).first->second.value().swap(stores[slot]);
        } else if (!factory.defaultValue().empty()) {
            vm.emplace(factory.name(), po::variable_value(factory.defaultValue(), true));
        }
    }
    return vm;
}

void applyTransformations(const OptionsDescription& root, po::variables_map& vm) {
    // A transformation caches its domains; they are computed under a lock so that descriptions may parse
    // on several threads.
    static std::mutex cacheLock;
    ParsedOptions parsed(vm);
    forEachGroup(root, [&](const OptionsDescription& group) {
        for (const auto& transformation : group.factory().transformations()) {
            bool applies = false;
            {
                const std::lock_guard<std::mutex> guard(cacheLock);
                transformation->computeDomains();
                applies = transformation->domainBefore->contains(vm);
            }
            if (applies) transformation->proceedChange(parsed, root);
        }
    });
}

}  // namespace

void parseCommandLine(OptionsDescription& description, const std::vector<std::string>& arguments) {
    const detail::NameIndex& names = description.names();
    std::vector<boost::any> stores = readArguments(description, names, arguments);
    po::variables_map vm = variablesOf(names, stores);
    applyTransformations(description, vm);

    for (OptionDescription_base* field : names.fields()) {
        field->initVariable();
        if (const auto found = vm.find(field->factory().name()); found != vm.end())
            field->setValue(found->second.value());
    }

    forEachGroup(description, [&](const OptionsDescription& group) {
        for (const auto& rule : group.factory().constraints()) rule->check(vm);
    });
}

std::vector<CanonicalCommandLine::Option> canonicalCommandLine(const OptionsDescription& description) {
    description.names();  // refuses a tree with two options of one name
    std::vector<CanonicalCommandLine::Option> entries;
    forEachGroup(description, [&](const OptionsDescription& group) {
        std::vector<std::pair<std::uint64_t, CanonicalCommandLine::Option>> macros;
        for (const OptionDescription_base* option : group.options()) {
            option->canonical_impl(std::back_inserter(entries));
            option->sharedEntries(macros);
        }
        std::stable_sort(macros.begin(), macros.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& macro : macros) entries.push_back(std::move(macro.second));
    });
    return entries;
}

}  // namespace orvanta::options
