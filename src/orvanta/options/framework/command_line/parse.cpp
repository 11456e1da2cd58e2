#include <orvanta/options/framework/command_line/command_line.hpp>
#include <orvanta/options/framework/command_line/shown_options.hpp>

#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/framework/options/name_index.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/rules/parsed_options.hpp>

#include <algorithm>
#include <mutex>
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

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// The insertions, deletions, replacements and swaps of neighbours that turn a into b, case aside.
std::size_t editsBetween(std::string_view a, std::string_view b) {
    std::vector<std::size_t> twoBefore(b.size() + 1);
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) before[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = lowered(a[i - 1]) == lowered(b[j - 1]);
            row[j] = std::min({before[j] + 1, row[j - 1] + 1, before[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && lowered(a[i - 1]) == lowered(b[j - 2]) && lowered(a[i - 2]) == lowered(b[j - 1]))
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

/// Throws the unknown option error with what the argument most likely meant: an option in the form of another
/// syntax, an option that differs by case or by an edit or two, or -D or -U with its value glued on.
[[noreturn]] void refuseUnknown(const OptionsDescription& root, const detail::NameIndex& names,
                                const std::string& argument) {
    const std::size_t equals = argument.find('=');
    const std::string typed = argument.substr(0, equals);
    const bool twoDashes = argument[1] == '-';
    const std::string_view body = std::string_view(argument).substr(twoDashes ? 2 : 1);
    const std::string_view name = body.substr(0, body.find('='));

    if (const OptionDescription_base* option = names.find(name)) {
        std::string message = typed + (twoDashes ? " is written with one dash" : "");
        std::string form = "-" + option->name();
        if (equals != std::string::npos) {
            message += twoDashes ? " and" : "";
            if (!option->takesValue()) {
                message += " takes no value";
            } else {
                // A secret's value is not shown, nor a form that the parser would refuse in its turn.
                const std::string value = argument.substr(equals + 1);
                const bool refusedAsValue = !option->allowsOptionLikeValue() && names.namesOption(value);
                if (option->factory().isSecret() || refusedAsValue) {
                    throw UnknownOption(typed, message + " takes its value as the next argument.");
                }
                message += " takes its value as the next argument";
                form += " " + detail::shellWord(value);
            }
        }
        throw UnknownOption(argument, message + ": " + form + ".");
    }

    // Only names that help shows are suggested, or their synonyms.
    const auto shown = detail::optionsInHelp(root);
    std::vector<std::pair<std::size_t, const std::string*>> close;
    bool sameButCase = false;
    forEachGroup(root, [&](const OptionsDescription& group) {
        for (const OptionDescription_base* option : group.options()) {
            const std::string& candidate = option->name();
            const std::size_t allowed = editsAllowed(std::min(name.size(), candidate.size()));
            if (name.size() > candidate.size() + allowed || candidate.size() > name.size() + allowed) continue;
            const std::size_t edits = editsBetween(name, candidate);
            if (edits > allowed) continue;
            sameButCase = sameButCase || edits == 0;
            if (shown.count(&option->target()) != 0) close.emplace_back(edits, &candidate);
        }
    });

    // "-DNAME": a macro option's value glued to its name, unless the name is an option's but for case.
    if (!twoDashes && !sameButCase) {
        const OptionDescription_base* glued = nullptr;
        std::string value;
        forEachGroup(root, [&](const OptionsDescription& group) {
            for (const OptionDescription_base* option : group.options()) {
                const std::string& prefix = option->name();
                if (glued != nullptr || option->factory().shape() != Shape::macros || option->factory().isSecret() ||
                    shown.count(&option->target()) == 0 || body.size() <= prefix.size() ||
                    body.substr(0, prefix.size()) != prefix)
                    continue;
                boost::any scratch;
                try {
                    option->read(scratch, body.substr(prefix.size()), &names);
                } catch (const TextRefused&) {
                    continue;
                }
                glued = option;
                value = std::string(body.substr(prefix.size()));
            }
        });
        if (glued != nullptr) {
            const std::string option = "-" + glued->name();
            throw UnknownOption(argument, "Unknown option " + typed + "; " + option +
                                              " takes its value as the next argument: " + option + " " + value + ".");
        }
    }

    if (close.empty()) throw UnknownOption(argument);
    std::sort(close.begin(), close.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
    const std::size_t count = std::min<std::size_t>(close.size(), 3);
    std::string message = "Unknown option " + typed + "; did you mean ";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) message += i + 1 == count ? " or " : ", ";
        message += "-" + *close[i].second;
    }
    throw UnknownOption(argument, message + "?");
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
    // A secret with a blank in it, unquoted, comes as two arguments: neither is shown.
    if (before->factory().isSecret()) {
        throw po::error("The argument after the value of " + option +
                        " is not an option; quote the value if it holds a blank.");
    }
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
        if (option == nullptr) refuseUnknown(root, names, argument);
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
            detail::throwRefusedValue(option->name(), std::string(token),
                                      option->factory().additionalSyntaxErrorMessage(), refused);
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
