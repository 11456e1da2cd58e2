/*
 * Checks option rules two ways: as code that throws on a set of parsed options, and as a domain of
 * allowed option combinations. A six-option grid is walked through its combinations, and for each
 * rule the two views must agree. Later tests reuse the grid options to pin list handling, domain
 * algebra, message wording and what the builders refuse. The last part runs a renaming of old
 * options to new ones, first through command-line parsing and then by a direct call.
 */
#include <orvanta/options/framework/options/rules/deprecation.hpp>
#include <orvanta/options/framework/options/rules/parsed_options.hpp>

#include "support/parsing.hpp"
#include "support/sample_group.hpp"

#include <functional>

namespace orvanta::options::testing {
namespace {

namespace po = boost::program_options;
using deprecation::OptionList;

// Expanded once to declare the entries and once to initialise them, so both follow this one list.
// An option added here stays unset in the walk until states() gets a row for it.
#define ORVANTA_GRID(OPTION, SYNONYM)         \
    OPTION(a, bool)                           \
    OPTION(b, Optional<Sample_Types::Colour>) \
    OPTION(c, List<std::string>)              \
    OPTION(d, Optional<std::string>)          \
    OPTION(e, Optional<Selection>)            \
    OPTION(f, Optional<std::string>)

/// Options of every kind that rules test, and no rules of their own.
class Grid_Factory final : public OptionsFactory {
public:
    ORVANTA_ENTRIES(ORVANTA_GRID)
    Grid_Factory() : OptionsFactory("Grid", "GRID") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_GRID) {}
};

// The single static instance matters because states() and the rules hold addresses of its options;
// a second factory would have different ones.
const Grid_Factory& grid() {
    static const Grid_Factory factory;
    return factory;
}

/// The states each option takes in the grid; an empty text is the option not given.
const std::vector<std::pair<const OptionFactory_base*, std::vector<std::string>>>& states() {
    // The rows multiply to 2 * 4 * 3 * 3 * 4 * 2 = 576 combinations, so one more state in a row
    // lengthens the whole walk noticeably. Each non-empty text must be one that its option can
    // parse.
    static const std::vector<std::pair<const OptionFactory_base*, std::vector<std::string>>> all{
        {&grid().a, {"", "true"}},   {&grid().b, {"", "red", "green", "Blue"}},    {&grid().c, {"", "x", "y"}},
        {&grid().d, {"", "p", "q"}}, {&grid().e, {"", "red", "Blue", "custom=f"}}, {&grid().f, {"", "p"}},
    };
    return all;
}

/// Calls `visit` with the variables map of every combination of the grid's states.
void forEachCombination(const std::function<void(const po::variables_map&, const std::string&)>& visit) {
    // One index per row of states(), all starting at the empty text, so the first visit gets an
    // empty map.
    std::vector<std::size_t> at(states().size(), 0);
    while (true) {
        po::variables_map vm;
        std::string shown;
        for (std::size_t i = 0; i < states().size(); ++i) {
            const auto& [option, texts] = states()[i];
            const std::string& text = texts[at[i]];
            // An option that is not given must be missing from the map, not present with an empty
            // value.
            if (text.empty()) continue;
            // The false marks the value as given by the user and not as a default.
            vm.emplace(option->name(), po::variable_value(option->string2value(text), false));
            shown += " -" + option->name() + " " + text;
        }
        visit(vm, shown);
        // Counts like an odometer with the first option turning fastest. From {1, 0, ...} the
        // first index reaches 2, the size of its row, so it goes back to 0 and the second becomes
        // 1. When the last index wraps too, i equals at.size() and the walk is over.
        std::size_t i = 0;
        while (i < at.size() && ++at[i] == states()[i].second.size()) at[i++] = 0;
        if (i == at.size()) return;
    }
}

/// A rule holds where `check` returns; its domain must hold exactly those combinations.
void expectDomainAgreesWithCheck(const Constraint& rule) {
    // The rule's own text labels failures, since one test runs many rules through here.
    std::ostringstream text;
    rule.display(text);
    const OptionsDomain domain = rule.computeDomains();
    std::size_t accepted = 0;
    std::size_t refused = 0;
    forEachCombination([&](const po::variables_map& vm, const std::string& shown) {
        // Fresh for each combination, and in place before check runs, because some rules write a
        // warning instead of throwing.
        CapturedErrors warnings;
        bool holds = true;
        try {
            // Another exception type, such as a failed value conversion, is not taken for a
            // refusal and ends the test.
            rule.check(vm);
        } catch (const ConstraintViolation&) {
            holds = false;
        }
        (holds ? accepted : refused)++;
        EXPECT_EQ(domain.contains(vm), holds) << text.str() << " on" << shown;
    });
    // Without this, a rule that refuses everything and has an empty domain would agree with itself
    // and pass.
    EXPECT_GT(accepted, 0u) << text.str();
}

Predicate set(const OptionFactory_base& option) { return predicate::IsSet(option); }

TEST(RuleDomains, AgreeWithTheirChecksOnEveryCombination) {
    const auto& g = grid();
    std::vector<std::unique_ptr<Constraint>> rules;
    rules.push_back(std::make_unique<RequiresConstraint>(g.b, set(g.d)));
    rules.push_back(std::make_unique<RequiresConstraint>(g.b, predicate::HasValueIn(g.d, {"p"}) | set(g.a)));
    rules.push_back(std::make_unique<RequiresConstraint>(g.e, (!set(g.a)) & predicate::HasValue(g.b, "green")));
    // The required option comes first: d must be given when b is red.
    rules.push_back(std::make_unique<RequiredByConstraint>(g.d, predicate::HasValue(g.b, "red")));
    // The grid gives c just x or y on its own, so "holds x" and "is the list x" mean the same
    // here. A state with several items would break the agreement, as the next test shows.
    rules.push_back(std::make_unique<ExcludeConstraint>(g.a, predicate::HasValue(g.c, "x")));
    rules.push_back(std::make_unique<ExcludeConstraint>(g.f, predicate::HasValueIn(g.e, {"custom=f", "Blue"})));
    rules.push_back(std::make_unique<MutuallyIncompatible>(std::vector<const OptionFactory_base*>{&g.a, &g.b, &g.c}));
    rules.push_back(
        std::make_unique<MutuallyIncompatible>(std::vector<const OptionFactory_base*>{&g.a, &g.d}, set(g.c)));
    // Each further call adds an option that clashes with b; the value list narrows the clash for d
    // to q.
    rules.push_back(Incompatible_helper(&g.b, !set(g.a))(g.c)(g.d, {"q"}).build());
    rules.push_back(std::make_unique<RestrictedValues>(
        g.b, predicate::Within(predicate::HasValue(g.d, "p").domain(), "x"), std::vector<std::string>{"red", "green"}));
    // A default domain holds everything, so this restriction applies across the whole grid.
    rules.push_back(std::make_unique<RestrictedValues>(g.e, predicate::Within(OptionsDomain(), "always"),
                                                       std::vector<std::string>{"red", "%custom"}));
    rules.push_back(deprecation::makeExclude1(boost::none, {&g.b}, {}, {&g.d, &g.f}, {}));
    rules.push_back(deprecation::makeExclude1(set(g.a), {&g.b}, {"red", "Blue"}, {&g.d}, {"p"}));
    // Each pair maps old values to their replacement: b red gives way to d p, and b green to d q.
    // The inner lists follow the order of the option lists.
    rules.push_back(deprecation::makeForbid2(boost::none, {&g.b}, {&g.d}, {{{"red"}, {"p"}}, {{"green"}, {"q"}}}));
    rules.push_back(deprecation::makeForbid2(set(g.c), {&g.b, &g.d}, {&g.e}, {{{"red", "p"}, {"Blue"}}}));
    rules.push_back(deprecation::makeForbid2(boost::none, {&g.d}, {&g.f}, {}));
    // Here a tuple is one text with commas between the values, so "red,p" is b red with d p.
    rules.push_back(std::make_unique<deprecation::Forbid3>(boost::none, OptionList{&g.b, &g.d},
                                                           deprecation::parseValueTuples({&g.b, &g.d}, {"red,p"})));
    rules.push_back(std::make_unique<deprecation::Forbid3>(set(g.f), OptionList{&g.c},
                                                           deprecation::TupleSet(deprecation::ValueTupleLess{{&g.c}})));
    rules.push_back(deprecation::makeErrorAbandoned2({&g.a}, {}));
    rules.push_back(deprecation::makeErrorAbandoned2({&g.b, &g.d}, {{"red", "p"}, {"green", "q"}}));
    // Warns without throwing, so its domain has to contain the full grid.
    rules.push_back(deprecation::makeWarnAbandoned1({&g.b}, {{"Blue"}}));
    rules.push_back(std::make_unique<deprecation::RemovalForDefault2>(OptionList{&g.a},
                                                                      deprecation::strings2values({&g.a}, {"true"})));
    rules.push_back(std::make_unique<deprecation::RemovalForDefault2>(
        OptionList{&g.b, &g.e}, deprecation::strings2values({&g.b, &g.e}, {"red", "custom=f"})));
    for (const auto& rule : rules) {
        // A builder can return null, as makeExclude1 does for groups that share an option, and the
        // next line dereferences.
        ASSERT_TRUE(rule);
        expectDomainAgreesWithCheck(*rule);
    }
}

TEST(RuleDomains, SeeAListsValueOnlyWhereTheListIsThatValue) {
    const auto& g = grid();
    const ExcludeConstraint rule(g.a, predicate::HasValue(g.c, "x"));
    po::variables_map vm;
    vm.emplace("a", po::variable_value(boost::any(true), false));
    // Built directly as a two-item list, which no state of the grid provides.
    vm.emplace("c", po::variable_value(boost::any(std::vector<std::string>{"w", "x"}), false));
    EXPECT_THROW(rule.check(vm), ConstraintViolation);  // the list holds x among others
    EXPECT_TRUE(rule.computeDomains().contains(vm));    // the domain sees only the list [x]
}

TEST(RuleDomains, ADefaultDomainHoldsEverythingAndAllAlgebraIsSetAlgebra) {
    const auto& g = grid();
    const OptionsDomain everything;
    // Constrains b alone; the other options stay free.
    const OptionsDomain bRed(g.b, g.b.domainOfValue(g.b.string2value("red")));
    const OptionsDomain dSet(g.d, g.d.isSetDomain(true));
    forEachCombination([&](const po::variables_map& vm, const std::string& shown) {
        const bool inB = bRed.contains(vm);
        const bool inD = dSet.contains(vm);
        EXPECT_TRUE(everything.contains(vm));
        EXPECT_FALSE(OptionsDomain::nothing().contains(vm));
        EXPECT_EQ((bRed & dSet).contains(vm), inB && inD) << shown;
        EXPECT_EQ((bRed | dSet).contains(vm), inB || inD) << shown;
        EXPECT_EQ((bRed - dSet).contains(vm), inB && !inD) << shown;
        EXPECT_EQ((-(bRed | dSet)).contains(vm), !(inB || inD)) << shown;
        // One call yields both differences, first minus second and then second minus first. With b
        // red and d not given, onlyB contains the combination and onlyD does not.
        const auto [onlyB, onlyD] = SetOperation<SetOperationCarte::bothDifferences, OptionsDomain>::invoke(bRed, dSet);
        EXPECT_EQ(onlyB.contains(vm), inB && !inD) << shown;
        EXPECT_EQ(onlyD.contains(vm), inD && !inB) << shown;
    });
}

TEST(RuleMessages, NameTheOptionAndWhatItDependsOn) {
    const auto& g = grid();
    po::variables_map vm;
    vm.emplace("a", po::variable_value(boost::any(true), false));
    vm.emplace("b", po::variable_value(g.b.string2value("red"), false));
    vm.emplace("d", po::variable_value(g.d.string2value("p"), false));
    // Runs a rule on the fixed options a, b red and d p. An empty result means that the rule held.
    const auto messageOf = [&vm](const Constraint& rule) {
        try {
            rule.check(vm);
        } catch (const ConstraintViolation& violation) {
            // Compares addresses, which works for the temporaries below because they live until
            // the end of the full expression.
            EXPECT_EQ(violation.rule(), &rule);
            return std::string(violation.what());
        }
        return std::string();
    };
    EXPECT_EQ(messageOf(RequiresConstraint(g.b, set(g.c) | set(g.f))), "-b requires -c or -f.");
    EXPECT_EQ(messageOf(RequiredByConstraint(g.c, predicate::HasValue(g.b, "red"))), "-b red requires -c.");
    EXPECT_EQ(messageOf(ExcludeConstraint(g.a, predicate::HasValueIn(g.d, {"p", "q"}))),
              "-a cannot be used with -d p or q.");
    // Names the options that are given, a and b, and leaves out the unset c.
    EXPECT_EQ(messageOf(MutuallyIncompatible({&g.c, &g.a, &g.b})), "-a and -b cannot be used together.");
    EXPECT_EQ(messageOf(*Incompatible_helper(&g.a)(g.c)(g.d, {"p"}).build()), "-a cannot be used with -d p.");
    // The second argument of Within is the wording placed after "when"; the domain alone decides
    // where the restriction applies.
    EXPECT_EQ(messageOf(RestrictedValues(g.b, predicate::Within(OptionsDomain(), "-d is p"), {"green"})),
              "-b red is not available when -d is p; accepted there: green.");
    EXPECT_EQ(messageOf(*deprecation::makeExclude1(boost::none, {&g.b}, {}, {&g.d}, {})),
              "-b red cannot be used together with -d p, which replaces it.");
    EXPECT_EQ(messageOf(*deprecation::makeForbid2(boost::none, {&g.b}, {&g.e}, {{{"red"}, {"Blue"}}})),
              "-b red is no longer supported; use -e Blue instead.");
    EXPECT_EQ(messageOf(*deprecation::makeForbid2(set(g.a), {&g.b}, {&g.e}, {{{"red"}, {"custom=g(x)"}}})),
              "-b red is no longer supported when -a; use -e custom=g(x) instead.");
    EXPECT_EQ(messageOf(*deprecation::makeErrorAbandoned2({&g.a, &g.d}, {})),
              "-a -d p is no longer supported; remove it.");
    EXPECT_EQ(messageOf(deprecation::RemovalForDefault2({&g.a}, deprecation::strings2values({&g.a}, {"true"}))),
              "'-a' is now the default; remove it from the configuration.");
    // Declared this late so that it takes in the text of the one warning rule below.
    CapturedErrors warnings;
    EXPECT_EQ(messageOf(*deprecation::makeWarnAbandoned1({&g.d}, {})), "");
    EXPECT_EQ(warnings.text(), "Warning: -d p is deprecated and has no effect.\n");
}

TEST(RuleBuilders, RefuseWhatCouldNotBeChecked) {
    const auto& g = grid();
    EXPECT_FALSE(deprecation::makeExclude1(boost::none, {&g.b, &g.d}, {}, {&g.d}, {}));  // the groups share -d
    // Value texts are parsed while the rule is built, so an unknown colour fails here and not at
    // the first check.
    EXPECT_THROW(deprecation::makeForbid2(boost::none, {&g.b}, {&g.d}, {{{"purple"}, {"p"}}}),
                 po::invalid_option_value);
    // A tuple needs one value per option; this one has one value for two options.
    EXPECT_THROW(deprecation::makeErrorAbandoned2({&g.b, &g.d}, {{"red"}}), std::invalid_argument);
    // Old and new options are paired by position, so two old ones cannot map to one new one.
    EXPECT_THROW(deprecation::Replace1({&g.b, &g.d}, {&g.f}), std::invalid_argument);
}

// Each old option has the same type as its new one, which lets a value move across without
// conversion.
#define ORVANTA_RENAMED(OPTION, SYNONYM)   \
    OPTION(old_path, Optional<type::File>) \
    OPTION(old_items, List<std::string>)   \
    OPTION(new_path, Optional<type::File>) \
    OPTION(new_items, List<std::string>)

struct Renamed {
    ORVANTA_FIELDS(ORVANTA_RENAMED)
};

class Renamed_Factory final : public OptionsFactory {
public:
    ORVANTA_ENTRIES(ORVANTA_RENAMED)
    Renamed_Factory() : OptionsFactory("Renamed", "RENAMED") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_RENAMED) {
        // Order sets the pairs: old_path goes to new_path and old_items to new_items. The entries
        // must be initialised before their addresses are used, hence the constructor body.
        add_transformation(std::make_unique<deprecation::Replace1>(OptionList{&old_path, &old_items},
                                                                   OptionList{&new_path, &new_items}));
    }
};

ORVANTA_DESCRIPTION(Renamed, ORVANTA_RENAMED)
ORVANTA_DESCRIPTION_CONSTRUCTOR(Renamed, ORVANTA_RENAMED)

TEST(Replacement, CarriesValuesOverUnchangedAndSkipsUnsetOnes) {
    static const Renamed_Factory factory;
    Renamed values;
    Renamed_Options description(factory, values);
    {
        CapturedErrors warnings;
        // The space and quotes in the path would reveal a value that was written out as text and
        // parsed again. The items text is split into x and y, and the warning shows each with its
        // own option name.
        parseCommandLine(description, {"-old-path", "a \"b\"", "-old-items", "x, y"});
        EXPECT_EQ(warnings.text(),
                  "Warning: -old-path a \"b\" -old-items x -old-items y is deprecated; -new-path a \"b\" -new-items x "
                  "-new-items y is used instead.\n");
    }
    // The values move and are not copied, so the old fields end up empty.
    EXPECT_FALSE(values.old_path);
    EXPECT_TRUE(values.old_items.empty());
    EXPECT_EQ(values.new_path->value, boost::filesystem::path("a \"b\""));
    EXPECT_EQ(values.new_items, (std::vector<std::string>{"x", "y"}));

    // Where a new option is given already, the renaming does not apply: both stay as given.
    CapturedErrors warnings;
    parseCommandLine(description, {"-old-items", "z", "-new-items", "w"});
    EXPECT_EQ(values.old_items, std::vector<std::string>{"z"});
    EXPECT_EQ(values.new_items, std::vector<std::string>{"w"});
    // The path from the first parse must not linger in the same fields.
    EXPECT_FALSE(values.new_path);
    EXPECT_EQ(warnings.text(), "");
}

TEST(Replacement, AValueAlreadyHeldDifferentlyIsASecondOccurrence) {
    // Calls the change directly, since a parse with the new option already given would skip it.
    // Carrying p from d to f meets the different value q there, and that counts as giving f twice.
    const deprecation::Replace1 rename({&grid().d}, {&grid().f});
    po::variables_map vm;
    vm.emplace("d", po::variable_value(grid().d.string2value("p"), false));
    vm.emplace("f", po::variable_value(grid().f.string2value("q"), false));
    static const Grid_Factory& factory = grid();
    struct Fields {
        boost::optional<std::string> d, f;
    } fields;
    OptionsDescription tree(factory);
    // Both descriptions are built on the tree from the same factory whose options the renaming
    // refers to.
    OptionDescription<boost::optional<std::string>> d(tree, factory.d, fields.d);
    OptionDescription<boost::optional<std::string>> f(tree, factory.f, fields.f);
    ParsedOptions parsed(vm);
    CapturedErrors warnings;
    EXPECT_THROW(rename.proceedChange(parsed, tree), po::multiple_occurrences);
}

}  // namespace
}  // namespace orvanta::options::testing
