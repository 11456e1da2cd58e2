#include <orvanta/options/framework/command_line/command_line.hpp>

#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/framework/options/name_index.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/rules/parsed_options.hpp>

#include <algorithm>
#include <mutex>

namespace orvanta::options {

namespace po = boost::program_options;

namespace {

/// The values given for each option that holds a field, in the numbering of the name index.
std::vector<boost::any> readArguments(const detail::NameIndex& names, const std::vector<std::string>& arguments) {
    std::vector<boost::any> stores(names.fields().size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 2 || argument.front() != '-') {
            throw po::error(
                detail::showingNul("'" + argument + "' is not an option and follows no option that takes a value."));
        }
        const OptionDescription_base* option = names.find(std::string_view(argument).substr(1));
        if (option == nullptr) throw UnknownOption(argument);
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
                                      option->factory().additionalSyntaxErrorMessage(), refused.reason);
        } catch (const RepeatedOccurrence&) {
            throw RepeatedOption(option->name());
        }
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

template <class Visit>
void forEachGroup(const OptionsDescription& description, const Visit& visit) {
    visit(description);
    for (const OptionsDescription* sub : description.subs()) forEachGroup(*sub, visit);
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
    std::vector<boost::any> stores = readArguments(names, arguments);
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
