/*
 * Holds the generated option catalogue to a hand-kept table and fixed totals. The first test walks
 * the root factory's groups and compares each with the table row at the same position; the second
 * builds a description tree over fresh values and counts what it contains. Adding, removing or
 * reordering a group means changing the table, and a change in the number of options, synonyms or
 * rules means changing the totals.
 */
#include <orvanta/options/generated/generated_options.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanta::options {
namespace {

struct GroupRow {
    const char* name;
    const char* key;
    const char* title;  // null: none
    bool official;
};

// The root order, with each group's key and help heading.
const GroupRow rootOrder[] = {
    {"LangProduct", "LANG_PRODUCT", "Product & Language", true},
    {"BaseGroup", "BASE", nullptr, true},
    {"TrovexAnalysis", "TROVEX_ANALYSIS", "Trovex Analysis", true},
    {"UnitByUnit", "should not be used (because overridden in all options)", nullptr, true},
    {"InitOnlyMode", "should not be used (because overridden in all options)", nullptr, true},
    {"GeneralOptions", "GENERAL", "General Options", true},
    {"InputAndStubbing", "INPUT_AND_STUBBING", "Input & Stubbing", true},
    {"TargetCompiler", "TARGET_COMPILER", "Target & Compiler", true},
    {"CodingStandardsCodeMetrics", "CODING_RULES", "Coding Rules", true},
    {"Multitasking", "MULTITASKING", nullptr, true},
    {"Qmx", "QMX", nullptr, false},
    {"Precision", "PRECISION", nullptr, true},
    {"CheckBehavior", "CHECK_BEHAVIOR", "Check Behavior", true},
    {"CheckerOptions", "CHECKER_BEHAVIOR ExtChecker.BAD_FLOAT_OP", "Trovex Checker Behavior", true},
    {"SolvaneVerification", "SOLVANE_VERIFICATION", "Solvane Verification", true},
    {"Deprecated", "DEPRECATED", nullptr, false},
    {"PostVerification", "POST_VERIFICATION", "Post Verification", true},
    {"RemoteOptions", "REMOTE", "Batch Options", true},
    {"Reporting", "REPORTING", nullptr, true},
    {"Scaling", "SCALING", nullptr, true},
    {"Unofficial", "UNOFFICIAL", nullptr, false},
    {"VerificationAssumptions", "VERIFICATION_ASSUMPTIONS", "Verification Assumptions", true},
};

TEST(RootCatalogue, LinksEveryGroupInRootOrderWithItsKeyAndTitle) {
    const GeneratedOptions_Factory& root = GeneratedOptions_Factory::instance();
    EXPECT_EQ(&root, &GeneratedOptions_Factory::instance());
    EXPECT_EQ(root.groupName(), "__Generated__");
    EXPECT_EQ(root.key(), "__GENERATED__");
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(root.options().empty());
    EXPECT_TRUE(root.constraints().empty());

    // Stops the test on a mismatch, since the loop below uses the same index for both sequences
    // and could otherwise read past the table.
    ASSERT_EQ(root.subs().size(), std::size(rootOrder));
    std::set<const OptionsFactory*> distinct;
    for (std::size_t i = 0; i < root.subs().size(); ++i) {
        const OptionsFactory& group = *root.subs()[i];
        const GroupRow& row = rootOrder[i];
        EXPECT_EQ(group.groupName(), row.name) << i;
        EXPECT_EQ(group.key(), row.key) << row.name;
        // Both sides turn a missing title into the same text, which also keeps a null pointer out
        // of the string comparison.
        EXPECT_EQ(group.title().value_or("(none)"), row.title == nullptr ? "(none)" : row.title) << row.name;
        EXPECT_EQ(group.official(), row.official) << row.name;
        EXPECT_EQ(group.parent(), &root) << row.name;
        EXPECT_TRUE(group.subs().empty()) << row.name;
        distinct.insert(&group);
    }
    // A group linked twice would shrink this set below the number of links.
    EXPECT_EQ(distinct.size(), root.subs().size());
    EXPECT_EQ(root.subs().front(), &LangProduct_Factory::instance());
    EXPECT_EQ(root.subs()[1], &BaseGroup_Factory::instance());
    // Index 20 is the second-to-last of the 22 rows. These address checks show that the root links
    // the singletons themselves, which matching names alone wouldn't prove.
    EXPECT_EQ(root.subs()[20], &Unofficial_Factory::instance());
    EXPECT_EQ(root.subs().back(), &VerificationAssumptions_Factory::instance());
}

// The size of the vocabulary, counted from the trees a host builds.
TEST(RootCatalogue, HoldsTheWholeVocabulary) {
    GeneratedOptions_Variable values;
    const GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    std::size_t options = 0, synonyms = 0, rules = 0;
    std::set<std::string> names;
    // One level is enough: the test above establishes that the root has no options of its own and
    // that its groups have no subgroups.
    for (const OptionsDescription* group : description.subs()) {
        for (const OptionDescription_base* option : group->options()) {
            // The conditional selects which counter to increment, so each entry counts once, as a
            // synonym or as an option.
            ++(option->isSynonym() ? synonyms : options);
            names.insert(option->name());
        }
        rules += group->factory().constraints().size();
    }
    EXPECT_EQ(options, 387u + 2u);  // with -lang and -product
    EXPECT_EQ(synonyms, 13u);
    // Names must be unique across all groups, synonyms included: 389 options and 13 synonyms need
    // 402 distinct names.
    EXPECT_EQ(names.size(), options + synonyms);
    EXPECT_EQ(rules, 130u);
}

}  // namespace
}  // namespace orvanta::options
