#include <orvanta/options/framework/command_line/command_line.hpp>
#include <orvanta/options/framework/command_line/shown_options.hpp>

#include <orvanta/options/framework/options/name_index.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>

#include <map>
#include <ostream>
#include <sstream>

namespace orvanta::options {

namespace {

struct Section {
    std::string heading;
    bool official = true;
    /// The options shown under the section, each with the group that holds it.
    std::vector<std::pair<const OptionsDescription*, const OptionDescription_base*>> options;
};

/// The sections of help, one per group key in tree order, and the options each one shows.
struct Layout {
    std::vector<std::string> keys;
    std::map<std::string, Section> sections;

    bool shown(const Section& section) const { return section.official && !section.options.empty(); }
};

void collectGroups(const OptionsDescription& group, std::vector<const OptionsDescription*>& groups) {
    groups.push_back(&group);
    for (const OptionsDescription* sub : group.subs()) collectGroups(*sub, groups);
}

Layout layoutOf(const OptionsDescription& description) {
    description.names();  // refuses a tree with two options of one name
    std::vector<const OptionsDescription*> groups;
    collectGroups(description, groups);

    Layout layout;
    for (const OptionsDescription* group : groups) {
        const OptionsFactory& factory = group->factory();
        if (layout.sections.count(factory.key()) != 0) continue;
        layout.keys.push_back(factory.key());
        layout.sections[factory.key()] = {factory.title().value_or(factory.groupName()), factory.official(), {}};
    }
    for (const OptionsDescription* group : groups) {
        for (const OptionDescription_base* option : group->options()) {
            if (option->isSynonym()) continue;
            const OptionFactory_base& entry = option->factory();
            if ((entry.flags() & leftOutOfTexts) != 0) continue;
            const auto& shownUnder = entry.displayGroup();
            const bool elsewhere = shownUnder && layout.sections.count(*shownUnder) != 0;
            layout.sections[elsewhere ? *shownUnder : group->factory().key()].options.emplace_back(group, option);
        }
    }
    return layout;
}

}  // namespace

void writeHelp(std::ostream& out, const OptionsDescription& description) {
    const Layout layout = layoutOf(description);
    bool first = true;
    for (const auto& key : layout.keys) {
        const Section& section = layout.sections.at(key);
        if (!layout.shown(section)) continue;
        out << (first ? "" : "\n") << section.heading << '\n';
        for (const auto& [group, option] : section.options) {
            const OptionFactory_base& entry = option->factory();
            std::ostringstream line;
            line << "  -" << entry.name();
            for (const OptionDescription_base* synonym : group->options()) {
                if (synonym->isSynonym() && &synonym->target() == option) line << ", -" << synonym->name();
            }
            std::ostringstream help;
            entry.displayHelp(help, {});
            if (!help.str().empty()) line << ' ' << help.str();
            out << line.str() << '\n';
        }
        first = false;
    }
}

namespace detail {

std::unordered_set<const OptionDescription_base*> optionsInHelp(const OptionsDescription& description) {
    const Layout layout = layoutOf(description);
    std::unordered_set<const OptionDescription_base*> options;
    for (const auto& [key, section] : layout.sections) {
        if (!layout.shown(section)) continue;
        for (const auto& placed : section.options) options.insert(placed.second);
    }
    return options;
}

}  // namespace detail
}  // namespace orvanta::options
