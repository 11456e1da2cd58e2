#include <orvanta/options/framework/options/name_index.hpp>

#include "support/group_tables.hpp"
#include "support/parsing.hpp"
#include "support/root_options.hpp"

#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>

namespace orvanta::options::testing {
namespace {

namespace po = boost::program_options;

const GeneratedOptions_Factory& rootFactory() { return GeneratedOptions_Factory::instance(); }

/// A root description over values of its own.
struct Root {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{rootFactory(), values};
};

std::string shown(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments) text += " '" + argument + "'";
    return text;
}

/// A name is its field's with "-" for "_"; a keyword's field ends in "_".
std::string nameOf(std::string field) {
    if (field.back() == '_') field.pop_back();
    std::replace(field.begin(), field.end(), '_', '-');
    return field;
}

std::string shown(const Constraint& rule) {
    std::ostringstream text;
    rule.display(text);
    return text.str();
}

/// Reads a command line as the parser does: each option with its value, if it takes one, into the
/// store of the option that holds the field (a synonym's target), and calls `store` for each option.
template <class Store>
void readArguments(const OptionsDescription& tree, const std::vector<std::string>& arguments, const Store& store) {
    const options::detail::NameIndex& names = tree.names();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const OptionDescription_base* option = names.find(std::string_view(arguments[i]).substr(1));
        if (option == nullptr) throw std::invalid_argument("no option " + arguments[i]);
        const std::string token = option->takesValue() ? arguments.at(++i) : std::string();
        store(option->target(), token);
    }
}

/// The entries of the root that have a default.
const std::vector<const OptionFactory_base*>& entriesWithDefaults() {
    static const auto entries = [] {
        std::vector<const OptionFactory_base*> all;
        for (const OptionsFactory* group : rootFactory().subs()) {
            for (const OptionFactory_base* entry : group->options()) {
                if (!entry->defaultValue().empty()) all.push_back(entry);
            }
        }
        return all;
    }();
    return entries;
}

/// The options of a command line of the root as the rules see them, defaults included.
po::variables_map variablesOf(const OptionsDescription& tree, const std::vector<std::string>& arguments) {
    po::variables_map vm;
    std::map<const OptionDescription_base*, boost::any> stores;
    readArguments(tree, arguments, [&](const OptionDescription_base& option, const std::string& token) {
        option.read(stores[&option], token, &tree.names());
    });
    for (auto& [option, store] : stores) vm.emplace(option->factory().name(), po::variable_value(store, false));
    for (const OptionFactory_base* entry : entriesWithDefaults()) {
        vm.emplace(entry->name(), po::variable_value(entry->defaultValue(), true));  // unless given
    }
    return vm;
}

std::set<const OptionFactory_base*> entriesGiven(const OptionsDescription& tree,
                                                 const std::vector<std::string>& arguments) {
    std::set<const OptionFactory_base*> entries;
    readArguments(tree, arguments,
                  [&](const OptionDescription_base& option, const std::string&) { entries.insert(&option.factory()); });
    return entries;
}

/// The states of the option at `option` in the domain, with the values its rows name.
States statesIn(const OptionsDomain& domain, std::size_t option) {
    std::vector<Domain> named;
    for (const auto& row : domain.rows()) named.push_back(row[option]);
    return statesOf(*domain.options()[option], named);
}

// ---------------------------------------------------------------------------------------------------
// Command lines that the rules accept.

/// A command line that keeps the rules of the tree, or why there is none.
struct Completion {
    boost::optional<Arguments> line;
    /// The options given break a rule in every combination that its domain holds.
    bool refusedByARule = false;
};

/// States of the options that `kept` leaves free which bring `vm` into a row of the domain. Nothing when
/// there are none; `keptOutside` then tells whether every row excludes an option that is kept.
boost::optional<Arguments> intoDomain(const OptionsDescription& tree, const OptionsDomain& domain,
                                      const po::variables_map& vm, const std::set<const OptionFactory_base*>& kept,
                                      bool& keptOutside) {
    keptOutside = true;
    for (const auto& row : domain.rows()) {
        Arguments added;
        bool reached = true;
        for (std::size_t i = 0; i < domain.options().size() && reached; ++i) {
            const OptionFactory_base& option = *domain.options()[i];
            if (option.isIn(row[i], vm)) continue;
            reached = false;
            if (kept.count(&option) != 0) break;
            for (const auto& state : statesIn(domain, i)) {
                if (!state.empty() && option.isIn(row[i], variablesOf(tree, state))) {
                    added.insert(added.end(), state.begin(), state.end());
                    reached = true;
                    break;
                }
            }
        }
        if (reached) return added;
        bool keptOutsideRow = false;
        for (std::size_t i = 0; i < domain.options().size(); ++i) {
            const OptionFactory_base* option = domain.options()[i];
            keptOutsideRow = keptOutsideRow || (kept.count(option) != 0 && !option->isIn(row[i], vm));
        }
        keptOutside = keptOutside && keptOutsideRow;
    }
    return boost::none;
}

/// The arguments with what the rules of the tree need besides: while a rule breaks, options not given
/// yet take states that bring the line into the rule's domain.
Completion withWhatRulesNeed(OptionsDescription& tree, Arguments arguments) {
    const std::set<const OptionFactory_base*> given = entriesGiven(tree, arguments);
    std::set<const OptionFactory_base*> kept = given;
    while (true) {
        const Constraint* broken = nullptr;
        try {
            CapturedErrors warnings;
            parseCommandLine(tree, arguments);
            return {arguments};
        } catch (const ConstraintViolation& violation) {
            broken = violation.rule();
        }
        bool keptOutside = false;
        const auto added = intoDomain(tree, broken->computeDomains(), variablesOf(tree, arguments), kept, keptOutside);
        if (!added) return {boost::none, keptOutside && kept == given};
        arguments.insert(arguments.end(), added->begin(), added->end());
        kept = entriesGiven(tree, arguments);
    }
}

/// Parses, expecting the rules to hold or, for a line that no rule lets through, to break.
void parse(OptionsDescription& tree, const Arguments& arguments, bool valid) {
    CapturedErrors warnings;
    if (valid) {
        EXPECT_NO_THROW(parseCommandLine(tree, arguments));
    } else {
        EXPECT_THROW(parseCommandLine(tree, arguments), ConstraintViolation);
    }
}

/// The values of an empty command line: the defaults.
const GeneratedOptions_Variable& emptyLine() {
    static const auto root = [] {
        auto parsed = std::make_unique<Root>();
        parseCommandLine(parsed->description, {});
        return parsed;
    }();
    return root->values;
}

/// Gives the option the sample under `name` on the whole root, with what the rules need, and checks that
/// the value lands in the option's field and nowhere else, and that the canonical line gives it back. Where
/// no line keeps the rules (a setting no longer supported), the line breaks one and the fields still hold
/// what was parsed.
void expectLandsAndSurvives(const std::string& name, const OptionFactory_base& entry, const ValueSample& sample) {
    const Arguments given = argumentsOf(name, sample.occurrences);
    SCOPED_TRACE(shown(given));
    const auto first = std::make_unique<Root>();
    const Completion completion = withWhatRulesNeed(first->description, given);
    ASSERT_TRUE(completion.line || completion.refusedByARule) << "found no line that keeps the rules";
    const Arguments& arguments = completion.line ? *completion.line : given;
    parse(first->description, arguments, completion.line.has_value());
    EXPECT_TRUE(fieldHolds(first->values, entry, sample.value));

    std::set<std::string> options;
    for (const OptionFactory_base* option : entriesGiven(first->description, arguments)) options.insert(option->name());
    EXPECT_EQ(differingFields(first->values, emptyLine()), options);

    const auto second = std::make_unique<Root>();
    parse(second->description, canonicalArguments(first->description), completion.line.has_value());
    EXPECT_EQ(differingFields(first->values, second->values), std::set<std::string>{});
}

/// The number of combinations of one state per option with at most k options given, for each k.
std::vector<double> combinationsByGiven(const std::vector<States>& states) {
    std::vector<double> exactly{1};
    for (const auto& option : states) {
        std::vector<double> next(exactly.size() + 1, 0);
        for (std::size_t k = 0; k < exactly.size(); ++k) {
            next[k] += exactly[k];
            next[k + 1] += exactly[k] * static_cast<double>(option.size() - 1);
        }
        exactly = std::move(next);
    }
    std::vector<double> atMost(exactly.size());
    std::partial_sum(exactly.begin(), exactly.end(), atMost.begin());
    return atMost;
}

/// Calls `visit` with every combination of one state per option, as the state chosen for each, in which
/// at most `maxGiven` options are given.
void forEachCombination(const std::vector<States>& states, std::size_t maxGiven,
                        const std::function<void(const std::vector<std::size_t>&)>& visit,
                        std::vector<std::size_t> chosen = {}) {
    const std::size_t option = chosen.size();
    if (option == states.size()) return visit(chosen);
    chosen.push_back(0);
    forEachCombination(states, maxGiven, visit, chosen);
    for (std::size_t state = 1; maxGiven != 0 && state < states[option].size(); ++state) {
        chosen.back() = state;
        forEachCombination(states, maxGiven - 1, visit, chosen);
    }
}

// ---------------------------------------------------------------------------------------------------

TEST(RootTrees, RunParallelGroupByGroupAndOptionByOption) {
    const auto root = std::make_unique<Root>();
    EXPECT_EQ(&root->description.factory(), &rootFactory());
    EXPECT_TRUE(rootFactory().options().empty());
    EXPECT_TRUE(rootFactory().constraints().empty());
    EXPECT_TRUE(root->description.options().empty());
    ASSERT_EQ(root->description.subs().size(), rootFactory().subs().size());

    std::size_t options = 0;
    std::size_t synonyms = 0;
    std::size_t rules = 0;
    for (std::size_t i = 0; i < rootFactory().subs().size(); ++i) {
        const OptionsFactory& factory = *rootFactory().subs()[i];
        const OptionsDescription& group = *root->description.subs()[i];
        SCOPED_TRACE(factory.groupName());
        EXPECT_EQ(&group.factory(), &factory);
        EXPECT_EQ(factory.parent(), &rootFactory());
        EXPECT_TRUE(factory.subs().empty());
        EXPECT_TRUE(group.subs().empty());

        // Each description is bound to its own entry, in entry order; a synonym to its target's entry,
        // after the target.
        std::vector<const OptionFactory_base*> described;
        for (const OptionDescription_base* option : group.options()) {
            EXPECT_EQ(&option->factory().owner(), &factory) << option->name();
            if (!option->isSynonym()) {
                EXPECT_EQ(option->name(), option->factory().name());
                described.push_back(&option->factory());
                continue;
            }
            ++synonyms;
            const auto& seen = group.options();
            const auto target = std::find(seen.begin(), seen.end(), &option->target());
            EXPECT_LT(target - seen.begin(), std::find(seen.begin(), seen.end(), option) - seen.begin())
                << option->name();
            EXPECT_FALSE(option->target().isSynonym()) << option->name();
            EXPECT_EQ(&option->target().factory(), &option->factory()) << option->name();
            EXPECT_EQ(group.synonyms().at(option->name()), option->target().name());
        }
        EXPECT_EQ(described,
                  std::vector<const OptionFactory_base*>(factory.options().begin(), factory.options().end()));
        options += described.size();
        rules += factory.constraints().size();
    }
    EXPECT_EQ(rootFactory().subs().size(), 22u);
    const auto& names = root->description.names();
    ASSERT_TRUE(names.find("lang") && names.find("product"));
    EXPECT_EQ(options, 387u + 2u);  // with -lang and -product
    EXPECT_EQ(synonyms, 13u);
    EXPECT_EQ(rules, 130u);
}

TEST(RootGetters, LeadToTheirOwnGroupsAndOptions) {
    const auto root = std::make_unique<Root>();
    // What each row's getter leads to: a group's description, or an option's.
    struct Reached {
        const char* row;
        const void* entry;
        const void* description;
    };
    std::vector<Reached> groups, options, synonyms;
    forEachTableRow(Overloaded{
        [&]<class G, class D, class F>(const GroupRow<G, D, F>& row) {
            groups.push_back({row.name, &row.factory, &(root->description.*row.description)()});
        },
        [&]<class G, class D, class T>(const OptionRow<G, D, T>& row) {
            options.push_back({row.field, &row.entry, &row.in(root->description)});
        },
        [&]<class G, class D, class T>(const SynonymRow<G, D, T>& row) {
            synonyms.push_back({row.synonym, &row.target.entry, &row.target.in(root->description)});
        },
    });

    ASSERT_EQ(groups.size(), root->description.subs().size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const OptionsDescription* group = root->description.subs()[i];
        EXPECT_EQ(groups[i].description, group) << groups[i].row;
        EXPECT_EQ(groups[i].entry, &group->factory()) << groups[i].row;
        EXPECT_EQ(group->factory().groupName(), groups[i].row);
    }
    const auto& names = root->description.names();
    for (const auto& [field, entry, description] : options) {
        const OptionDescription_base* named = names.find(nameOf(field));
        ASSERT_NE(named, nullptr) << field;
        EXPECT_EQ(named, description) << field;
        EXPECT_EQ(&named->factory(), entry) << field;
    }
    for (const auto& [synonym, entry, target] : synonyms) {
        const OptionDescription_base* named = names.find(nameOf(synonym));
        ASSERT_NE(named, nullptr) << synonym;
        EXPECT_TRUE(named->isSynonym()) << synonym;
        EXPECT_EQ(&named->target(), target) << synonym;
        EXPECT_EQ(&named->factory(), entry) << synonym;
    }
}

TEST(RootDisplayGroups, AreKeysOfGroupsOfTheTree) {
    std::set<std::string> keys;
    for (const OptionsFactory* group : rootFactory().subs()) keys.insert(group->key());
    for (const OptionsFactory* group : rootFactory().subs()) {
        for (const OptionFactory_base* option : group->options()) {
            if (option->displayGroup()) {
                EXPECT_EQ(keys.count(*option->displayGroup()), 1u) << option->name();
            }
        }
    }
}

// Each option is given on the whole root rather than on a description of its group alone: its value is
// read through the tree a host builds and held to the rules of every group, and what those rules need
// besides is found in the rules' own domains.
TEST(RootValues, EveryOptionLandsInItsFieldAndSurvivesTheCanonicalLine) {
    const auto root = std::make_unique<Root>();
    for (const OptionsDescription* group : root->description.subs()) {
        for (const OptionDescription_base* option : group->options()) {
            for (const auto& sample : rootSamples(option->factory())) {
                expectLandsAndSurvives(option->name(), option->factory(), sample);
            }
        }
    }
}

TEST(RootRules, DomainsAgreeWithChecksOnGeneratedCommandLines) {
    constexpr double combinationBudget = 200000;
    const auto root = std::make_unique<Root>();
    for (const OptionsFactory* group : rootFactory().subs()) {
        for (const auto& rule : group->constraints()) {
            SCOPED_TRACE(shown(*rule));
            const OptionsDomain domain = rule->computeDomains();
            std::vector<States> states;
            for (std::size_t i = 0; i < domain.options().size(); ++i) states.push_back(statesIn(domain, i));
            // Every combination, or those with as many options given together as the budget allows.
            const std::vector<double> combinations = combinationsByGiven(states);
            std::size_t maxGiven = 0;
            while (maxGiven + 1 < combinations.size() && combinations[maxGiven + 1] <= combinationBudget) ++maxGiven;
            EXPECT_GE(maxGiven, std::min<std::size_t>(2, states.size()));
            // Each state is read once; a combination takes the values of its states.
            std::vector<std::vector<po::variables_map>> read(states.size());
            for (std::size_t i = 0; i < states.size(); ++i) {
                for (const auto& state : states[i]) read[i].push_back(variablesOf(root->description, state));
            }
            std::size_t accepted = 0;
            std::size_t disagreements = 0;
            CapturedErrors warnings;
            forEachCombination(states, maxGiven, [&](const std::vector<std::size_t>& chosen) {
                po::variables_map vm = read.empty() ? variablesOf(root->description, {}) : read[0][0];
                for (std::size_t i = 0; i < chosen.size(); ++i) {
                    const std::string& name = domain.options()[i]->name();
                    if (const auto found = read[i][chosen[i]].find(name); found != read[i][chosen[i]].end()) {
                        vm.insert_or_assign(name, found->second);
                    }
                }
                bool holds = true;
                try {
                    rule->check(vm);
                } catch (const ConstraintViolation&) {
                    holds = false;
                }
                accepted += holds ? 1 : 0;
                if (domain.contains(vm) != holds && disagreements++ < 3) {
                    Arguments arguments;
                    for (std::size_t i = 0; i < chosen.size(); ++i) {
                        arguments.insert(arguments.end(), states[i][chosen[i]].begin(), states[i][chosen[i]].end());
                    }
                    ADD_FAILURE() << (holds ? "holds" : "breaks") << " on" << shown(arguments)
                                  << ", and its domain says otherwise";
                }
            });
            EXPECT_EQ(disagreements, 0u);
            EXPECT_GT(accepted, 0u);
        }
    }
}

}  // namespace
}  // namespace orvanta::options::testing
