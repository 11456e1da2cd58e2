#include <orvanta/options/framework/command_line/command_line.hpp>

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
    std::vector<std::string> lines;
};

void collectGroups(const OptionsDescription& group, std::vector<const OptionsDescription*>& groups) {
    groups.push_back(&group);
    for (const OptionsDescription* sub : group.subs()) collectGroups(*sub, groups);
}

}  // namespace

void writeHelp(std::ostream& out, const OptionsDescription& description) {
    description.names();  // refuses a tree with two options of one name
    std::vector<const OptionsDescription*> groups;
    collectGroups(description, groups);

    std::vector<std::string> keys;
    std::map<std::string, Section> sections;
    for (const OptionsDescription* group : groups) {
        const OptionsFactory& factory = group->factory();
        if (sections.count(factory.key()) != 0) continue;
        keys.push_back(factory.key());
        sections[factory.key()] = {factory.title().value_or(factory.groupName()), factory.official(), {}};
    }

    for (const OptionsDescription* group : groups) {
        for (const OptionDescription_base* option : group->options()) {
            if (option->isSynonym()) continue;
            const OptionFactory_base& entry = option->factory();
            if ((entry.flags() & leftOutOfTexts) != 0) continue;
            const auto& shownUnder = entry.displayGroup();
            const bool elsewhere = shownUnder && sections.count(*shownUnder) != 0;
            std::ostringstream line;
            line << "  -" << entry.name();
            for (const OptionDescription_base* synonym : group->options()) {
                if (synonym->isSynonym() && &synonym->target() == option) line << ", -" << synonym->name();
            }
            std::ostringstream help;
            entry.displayHelp(help, {});
            if (!help.str().empty()) line << ' ' << help.str();
            sections[elsewhere ? *shownUnder : group->factory().key()].lines.push_back(line.str());
        }
    }

    bool first = true;
    for (const auto& key : keys) {
        const Section& section = sections[key];
        if (!section.official || section.lines.empty()) continue;
        out << (first ? "" : "\n") << section.heading << '\n';
        for (const auto& line : section.lines) out << line << '\n';
        first = false;
    }
}

}  // namespace orvanta::options
