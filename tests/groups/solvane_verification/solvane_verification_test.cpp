/*
 * Checks the options for the main generator, the class analyser and unit-by-unit verification: the
 * rules that accept or refuse a line, the reading of values, the canonical line, the help and the
 * catalogue. Argument lists go through parseError into shared values, and the tests compare the
 * message, the stored fields or the text written back. One description serves many lines in a row,
 * so a parse must replace the previous result. The catalogue tests parse nothing; the rule order
 * they fix decides which message a line with several broken rules receives.
 */
#include <orvanta/options/generated/generated_options.hpp>
#include <orvanta/options/groups/solvane_verification/solvane_verification.hpp>

#include "support/parsing.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;
using Variables = SolvaneVerification_Types::VariableSelection;
using Features = SolvaneVerification_Types::FeatureSelection;

// Joins the arguments with spaces for failure messages only. There is no quoting, so an empty
// argument between two others appears as a double space.
std::string shown(const Args& arguments) {
    std::string line;
    for (const auto& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    return line;
}

// Ties references to the group's eleven fields so that two sets can be compared in one expression.
// Nothing is copied, so the result must not outlive the object passed in. A field added to the
// group must be added here as well, or the round-trip test will not notice its loss.
auto fieldsOf(const SolvaneVerification& v) {
    return std::tie(v.main_generator_writes_variables, v.variables_written_before_loop, v.variables_written_in_loop,
                    v.functions_called_after_loop, v.main_generator_writes_variables_in_loop, v.class_only,
                    v.class_analyzer_calls, v.no_constructors_init_check, v.unit_by_unit_common_source,
                    v.main_generator_files_to_ignore, v.main_generator_bounded_loop);
}

// Builds the value expected for custom=name. The prefix is not part of the name, and the wrapper
// keeps a custom name apart from a fixed word with the same spelling.
VariableSelectionValue customVariable(const std::string& name) {
    return type::CustomValue<type::Variable>{type::Variable(name)};
}

// Does the same for a feature, which is a separate type, so the two kinds of custom value cannot
// be swapped.
FeatureSelectionValue customFeature(const std::string& name) {
    return type::CustomValue<type::Feature>{type::Feature(name)};
}

class SolvaneVerificationTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    // Follows the shared values, so after a parse it shows the new fields without being fetched
    // again.
    const SolvaneVerification& solvane = values.solvaneVerification;
};

// Pairs a command line with the exact message expected from parseError. It serves for broken rules
// and also for lines that fail before any rule is checked.
struct RuleCase {
    Args arguments;
    std::string message;  // "" when the line keeps every rule
};

// The common end of a requirement message, added after the name of the option that needs it. This
// form is for the variables written before or in the loop and the functions called after it, where
// the class analyser is the alternative to the main generator.
const std::string mainGeneratorOrCppClassAnalyzer =
    " requires -main-generator (with no -lang ADA83 or ADA95), or -class-analyzer with -lang CPP or C-CPP.";
// Differs from the text above in its alternative: unit-by-unit verification instead of the class
// analyser. It applies to -main-generator-writes-variables and -main-generator-files-to-ignore.
const std::string mainGeneratorOrCppUnitByUnit =
    " requires -main-generator (with no -lang ADA83 or ADA95), or -unit-by-unit with -lang CPP or C-CPP.";
// Ends the messages of rules that hold only under these two languages. It includes the final full
// stop, so the text before it must have none.
const std::string inCpp = " when -lang is CPP or C-CPP.";

// A line is reported for its first broken rule only, so a row that aims at a later rule must
// satisfy the earlier ones. For example, the row for -class-analyzer-calls with
// -variables-written-before-loop also gives -main-generator; without it the requirement of the
// variables option, which is checked earlier, would be reported instead. Most broken rows have a
// neighbour that changes one thing and passes, which shows what the rule really depends on.
TEST_F(SolvaneVerificationTest, EachRuleBrokenAndKept) {
    // Some results are easy to misread. A restricted word passes as custom=public, because it is
    // then a name and not the word. The row -class-analyzer none -class-only passes, because the
    // requirement asks whether the option was given, not for its value. A synonym is reported
    // under its target's name. With both -entry-points and -temporal-exclusions-file given, the
    // message names the latter, since the rule lists it first. The last rows use -lang ADA83 so
    // that -shared-variables-mode meets its own requirement in the precision group.
    const std::vector<RuleCase> cases{
        // Variable selections restricted by product and language.
        {{"-product", "SQ", "-lang", "C", "-main-generator", "-main-generator-writes-variables", "uninit"},
         "-main-generator-writes-variables uninit is not available when -product is of family SQ and -lang is C; "
         "accepted there: none, public, all, custom=..."},
        {{"-product", "SQ", "-lang", "C", "-main-generator", "-main-generator-writes-variables", "public"}, ""},
        // Without -main-generator the requirement that follows is broken too; the restriction comes first.
        {{"-product", "SQ", "-lang", "C", "-main-generator-writes-variables", "uninit"},
         "-main-generator-writes-variables uninit is not available when -product is of family SQ and -lang is C; "
         "accepted there: none, public, all, custom=..."},
        {{"-product", "SQ", "-lang", "CPP", "-main-generator", "-main-generator-writes-variables", "uninit"}, ""},
        {{"-product", "orvanta-trovex", "-lang", "C-CPP", "-main-generator", "-variables-written-before-loop",
          "public"},
         "-variables-written-before-loop public is not available when -product is of family TQ or SQ and -lang is "
         "C, CPP or C-CPP; accepted there: none, all, custom=..."},
        {{"-product", "SQ", "-lang", "C", "-main-generator", "-variables-written-before-loop", "custom=public"}, ""},
        {{"-lang", "C", "-main-generator", "-variables-written-before-loop", "uninit"}, ""},
        {{"-product", "orvanta-solvane", "-lang", "CPP", "-main-generator", "-variables-written-in-loop", "uninit"},
         "-variables-written-in-loop uninit is not available when -product is of family TQ or SQ and -lang is C, "
         "CPP or C-CPP; accepted there: none, all, custom=..."},
        {{"-product", "ADA", "-lang", "C", "-main-generator", "-variables-written-in-loop", "uninit"}, ""},
        {{"-product", "SQ", "-lang", "CPP", "-class-analyzer", "all", "-class-analyzer-calls", "none"},
         "-class-analyzer-calls none is not available when -product is of family SQ and -lang is CPP or C-CPP; "
         "accepted there: all, all-public, inherited-all, inherited-all-public, unused, unused-public, "
         "inherited-unused, inherited-unused-public, custom=..."},
        {{"-product", "SQ", "-lang", "CPP", "-class-analyzer", "all", "-class-analyzer-calls", "custom=none"}, ""},
        {{"-product", "TQ", "-lang", "CPP", "-class-analyzer", "all", "-class-analyzer-calls", "none"}, ""},

        // What the main generator, the class analyser and unit-by-unit verification need.
        {{"-main-generator-writes-variables", "all"},
         "-main-generator-writes-variables" + mainGeneratorOrCppUnitByUnit},
        {{"-lang", "ADA95", "-main-generator", "-class-analyser-writes-variables", "all"},
         "-main-generator-writes-variables" + mainGeneratorOrCppUnitByUnit},
        {{"-lang", "C", "-unit-by-unit", "-main-generator-writes-variables", "all"},
         "-main-generator-writes-variables" + mainGeneratorOrCppUnitByUnit},
        {{"-lang", "CPP", "-unit-by-unit", "-main-generator-writes-variables", "all"}, ""},
        {{"-lang", "C", "-class-analyzer", "all", "-variables-written-before-loop", "all"},
         "-variables-written-before-loop" + mainGeneratorOrCppClassAnalyzer},
        {{"-lang", "CPP", "-class-analyzer", "all", "-variables-written-before-loop", "all"}, ""},
        {{"-lang", "ADA83", "-main-generator", "-variables-written-in-loop", "none"},
         "-variables-written-in-loop" + mainGeneratorOrCppClassAnalyzer},
        {{"-functions-called-after-loop", "f"}, "-functions-called-after-loop" + mainGeneratorOrCppClassAnalyzer},
        {{"-main-generator", "-functions-called-after-loop", "f"}, ""},
        {{"-class-only"}, "-class-only requires -class-analyzer or -unit-by-unit."},
        {{"-unit-by-unit", "-class-only"}, ""},
        {{"-class-analyzer", "none", "-class-only"}, ""},
        {{"-class-analyser-calls", "all"}, "-class-analyzer-calls requires -class-analyzer or -unit-by-unit."},
        {{"-unit-by-unit", "-class-analyzer-calls", "all"}, ""},
        {{"-no-constructors-init-check"}, "-no-constructors-init-check requires -class-analyzer or -unit-by-unit."},
        {{"-class-analyzer", "all", "-no-constructors-init-check"}, ""},
        {{"-unit-by-unit-common-source", "a.c"}, "-unit-by-unit-common-source requires -unit-by-unit."},
        {{"-unit-by-unit", "-unit-by-unit-common-source", "a.c"}, ""},
        {{"-main-generator-files-to-ignore", "a.c"}, "-main-generator-files-to-ignore" + mainGeneratorOrCppUnitByUnit},
        {{"-lang", "C-CPP", "-unit-by-unit", "-main-generator-files-to-ignore", "a.c"}, ""},
        {{"-main-generator-bounded-loop", "3"}, "-main-generator-bounded-loop requires -main-generator."},
        {{"-main-generator", "-main-generator-bounded-loop", "3"}, ""},

        // Class analyser calls exclude the variables written before the loop.
        {{"-main-generator", "-unit-by-unit", "-variables-written-before-loop", "all", "-class-analyzer-calls", "all"},
         "-class-analyzer-calls cannot be used with -variables-written-before-loop."},
        {{"-main-generator", "-unit-by-unit", "-variables-written-in-loop", "all", "-class-analyzer-calls", "all"}, ""},

        // The main generator and multitasking, under a Solvane product; the others in their order.
        {{"-product", "SQ", "-main-generator", "-entry-points", "t1"},
         "-main-generator cannot be used with -entry-points when -product is a Solvane product."},
        {{"-product", "SQ", "-main-generator", "-entry-points", "t1", "-temporal-exclusions-file", "x.txt"},
         "-main-generator cannot be used with -temporal-exclusions-file when -product is a Solvane product."},
        {{"-product", "TQ", "-main-generator", "-entry-points", "t1", "-temporal-exclusions-file", "x.txt"}, ""},

        // Loop functions and variables under C++.
        {{"-lang", "CPP", "-main-generator", "-main-generator-calls", "all", "-functions-called-after-loop", "f"},
         "-main-generator-calls cannot be used with -functions-called-after-loop" + inCpp},
        {{"-lang", "C-CPP", "-main-generator", "-main-generator-calls", "all", "-variables-written-in-loop", "all"},
         "-main-generator-calls cannot be used with -variables-written-in-loop" + inCpp},
        {{"-lang", "C", "-main-generator", "-main-generator-calls", "all", "-functions-called-after-loop", "f"}, ""},
        {{"-lang", "CPP", "-main-generator", "-functions-called-before-main", "f", "-functions-called-in-loop", "all"},
         "-functions-called-before-main cannot be used with -functions-called-in-loop" + inCpp},
        {{"-lang", "C", "-main-generator", "-functions-called-before-main", "f", "-functions-called-in-loop", "all"},
         ""},
        {{"-lang", "CPP", "-class-analyzer", "all", "-class-analyzer-calls", "all", "-functions-called-in-loop", "all"},
         "-class-analyzer-calls cannot be used with -functions-called-in-loop" + inCpp},
        {{"-lang", "C", "-class-analyzer", "all", "-main-generator", "-class-analyzer-calls", "all",
          "-functions-called-in-loop", "all"},
         ""},

        // Incompatibilities that hold everywhere.
        {{"-main", "start", "-class-analyzer", "all"}, "-main cannot be used with -class-analyzer."},
        {{"-main", "start", "-main-generator"}, "-main cannot be used with -main-generator."},
        {{"-main", "start"}, ""},
        {{"-main-generator", "-functions-called-before-loop", "f", "-functions-called-before-main", "g"},
         "-functions-called-before-loop and -functions-called-before-main cannot be used together."},
        {{"-main-generator", "-functions-called-before-loop", "f", "-functions-called-in-loop", "all"}, ""},
        {{"-main-generator", "-functions-called-in-loop", "all", "-main-generator-calls", "all"},
         "-functions-called-in-loop and -main-generator-calls cannot be used together."},
        {{"-main-generator", "-main-generator-calls", "all", "-functions-called-before-main", "f"}, ""},
        {{"-main-generator", "-main-generator-writes-variables", "all", "-variables-written-before-loop", "all"},
         "-main-generator-writes-variables and -variables-written-before-loop cannot be used together."},
        {{"-main-generator", "-main-generator-writes-variables", "all", "-variables-written-in-loop", "all"}, ""},
        {{"-lang", "CPP", "-main-generator", "-main-generator-writes-variables", "all", "-variables-written-in-loop",
          "all"},
         "-main-generator-writes-variables and -variables-written-in-loop cannot be used together" + inCpp},
        {{"-lang", "C", "-main-generator", "-main-generator-writes-variables", "all", "-variables-written-in-loop",
          "all"},
         ""},
        {{"-enable-concurrency-detection", "-unit-by-unit"},
         "-enable-concurrency-detection cannot be used with -unit-by-unit."},
        {{"-enable-concurrency-detection", "-entry-points", "t1"}, ""},

        // A rule of the precision group's own options.
        {{"-lang", "ADA83", "-shared-variables-mode", "-simplified-solvane"},
         "-shared-variables-mode cannot be used with -simplified-solvane."},
        {{"-lang", "ADA83", "-shared-variables-mode"}, ""},
    };
    // The rows share one description, so a value left over from one row would change the result of
    // the next. EXPECT_EQ lets the remaining rows run after a failure, and the printed arguments
    // tell which row it was.
    for (const auto& rule : cases)
        EXPECT_EQ(parseError(description, rule.arguments), rule.message) << shown(rule.arguments);
}

// Pairs the text typed with the value it must become, either one of the fixed words or a custom
// name.
struct VariableCase {
    std::string text;
    VariableSelectionValue value;
};

TEST_F(SolvaneVerificationTest, VariableSelectionsAreWordsAsTypedOrOneCustomName) {
    // Whatever follows custom= is taken as it stands. So custom=all is a variable called all and
    // not the word, custom= is an empty name, "a,b" is a single name, and the spaces around
    // g_state are kept.
    const std::vector<VariableCase> accepted{
        {"none", Variables::none_},
        {"public", Variables::public_},
        {"uninit", Variables::uninit},
        {"all", Variables::all},
        {"custom=all", customVariable("all")},
        {"custom=", customVariable("")},
        {"custom=a,b", customVariable("a,b")},
        {"custom= g_state ", customVariable(" g_state ")},
    };
    for (const auto& [text, value] : accepted) {
        // -main-generator is there to satisfy the requirement of the option under test; without it
        // parseError would return that message instead of an empty one. The assertion ends the
        // test on a refusal, as the field would then not hold this row's value.
        ASSERT_EQ(parseError(description, {"-main-generator", "-variables-written-in-loop", text}), "") << text;
        EXPECT_EQ(solvane.variables_written_in_loop, value) << text;
    }
    // Nothing is trimmed, and the option takes one word, not a list. The word custom needs its
    // equals sign, and the prefix is matched by case, so Custom=x is refused. None of these texts
    // receives a suggestion.
    for (const char* text : {" none", "none ", "", "none,all", "custom", "Custom=x"}) {
        EXPECT_EQ(parseError(description, {"-main-generator", "-variables-written-in-loop", text}),
                  "-variables-written-in-loop does not accept '" + std::string(text) +
                      "'. Accepted values: none, public, uninit, all, custom=...")
            << text;
    }
    // The words compare as typed: one that differs only by case is named.
    for (const auto& [text, word] : {std::pair{"Public", "public"}, std::pair{"ALL", "all"}}) {
        // The suggestion comes between the refusal and the list of accepted values, so ALL gives
        // "; did you mean all?" and is still refused.
        EXPECT_EQ(parseError(description, {"-main-generator", "-variables-written-in-loop", text}),
                  "-variables-written-in-loop does not accept '" + std::string(text) + "'; did you mean " + word +
                      "? Accepted values: none, public, uninit, all, custom=...");
    }
}

// Has the same shape as VariableCase but holds the feature type, whose words follow different
// matching rules.
struct FeatureCase {
    std::string text;
    FeatureSelectionValue value;
};

TEST_F(SolvaneVerificationTest, FeatureSelectionsFoldCaseAndTakeUnderscoresThroughout) {
    // Unlike the variable words, these ignore case and may be written with underscores in place of
    // the hyphens: Inherited_Unused_Public is inherited-unused-public. A custom name is not
    // folded, so custom=ALL keeps its capitals, and its comma does not split it.
    const std::vector<FeatureCase> accepted{
        {"none", Features::none_},
        {"ALL-PUBLIC", Features::all_public},
        {"all_public", Features::all_public},
        {"Inherited_Unused_Public", Features::inherited_unused_public},
        {"inherited-unused", Features::inherited_unused},
        {"custom=Shape::area,Shape::draw", customFeature("Shape::area,Shape::draw")},
        {"custom=ALL", customFeature("ALL")},
    };
    for (const auto& [text, value] : accepted) {
        // The option is typed by its synonym while the value is read from the target's field.
        // Giving -class-analyzer satisfies the requirement that would otherwise refuse the line.
        ASSERT_EQ(parseError(description, {"-class-analyzer", "all", "-class-analyser-calls", text}), "") << text;
        EXPECT_EQ(solvane.class_analyzer_calls, value) << text;
    }
    // Separators must be of one kind through the whole word. So inherited-unused_public is
    // refused, although it would be accepted with two hyphens or two underscores.
    for (const char* text : {"inherited-unused_public", "inherited_all-public", "all public", "custom"}) {
        const std::string message = parseError(description, {"-class-analyzer", "all", "-class-analyzer-calls", text});
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the message begins with this text. The full stop after the quoted word also shows
        // that no suggestion follows.
        EXPECT_EQ(message.rfind("-class-analyzer-calls does not accept '" + std::string(text) + "'.", 0), 0u) << text;
        // Checks the end of the accepted list, which shows the words with hyphens however they
        // were typed.
        EXPECT_NE(message.find("inherited-unused-public, custom=..."), std::string::npos) << message;
    }
}

TEST_F(SolvaneVerificationTest, ListsAndNumbersLandInTheirFields) {
    // Function lists are split at commas outside brackets: "f(int, char), v<a,b>::g" gives two
    // entries, and the second occurrence adds h. File options are not split, so "a,b.c" is one
    // file, and a further file needs another occurrence.
    ASSERT_EQ(parseError(description, {"-main-generator", "-unit-by-unit", "-functions-called-after-loop",
                                       "f(int, char), v<a,b>::g", "-functions-called-after-loop", "h",
                                       "-unit-by-unit-common-source", "a,b.c", "-unit-by-unit-common-source", "d.c",
                                       "-main-generator-files-to-ignore", "x.c", "-main-generator-bounded-loop", "12"}),
              "");
    EXPECT_EQ(solvane.functions_called_after_loop, (std::vector<std::string>{"f(int, char)", "v<a,b>::g", "h"}));
    EXPECT_EQ(solvane.unit_by_unit_common_source, (std::vector<type::File>{type::File("a,b.c"), type::File("d.c")}));
    EXPECT_EQ(solvane.main_generator_files_to_ignore, std::vector<type::File>{type::File("x.c")});
    EXPECT_EQ(solvane.main_generator_bounded_loop, 12u);
    // Neither option was on the line. The flag therefore reads false and the selection is unset,
    // which is not the same as the word none.
    EXPECT_FALSE(solvane.class_only);
    EXPECT_FALSE(solvane.main_generator_writes_variables);

    // These lines fail before the rules are considered. An option name in the place of a value
    // leaves the value missing, even when that option was already given, as with the second
    // -main-generator.
    const std::vector<RuleCase> refused{
        {{"-main-generator", "-main-generator-bounded-loop", "-main-generator"},
         "-main-generator-bounded-loop needs a value."},
        {{"-main-generator", "-variables-written-in-loop", "-class-only"}, "-variables-written-in-loop needs a value."},
        {{"-main-generator", "-main-generator-bounded-loop", "1", "-main-generator-bounded-loop", "2"},
         "-main-generator-bounded-loop may be given only once."},
    };
    for (const auto& line : refused)
        EXPECT_EQ(parseError(description, line.arguments), line.message) << shown(line.arguments);
}

TEST_F(SolvaneVerificationTest, CanonicalLineNamesTargetsAndRoundTrips) {
    // The line mixes synonyms, an underscore spelling and a comma list, so that the canonical form
    // has something to change. It also gives -main-generator and -unit-by-unit, which the other
    // options need in order to pass their rules.
    ASSERT_EQ(parseError(description, {"-lang",
                                       "C",
                                       "-main-generator",
                                       "-unit-by-unit",
                                       "-class-analyser-writes-variables",
                                       "custom=g_state",
                                       "-variables-written-in-loop",
                                       "uninit",
                                       "-functions-called-after-loop",
                                       "f(int, char),g",
                                       "-main-generator-writes-variables-in-loop",
                                       "-class-only",
                                       "-class-analyser-calls",
                                       "inherited_all",
                                       "-no-constructors-init-check",
                                       "-unit-by-unit-common-source",
                                       "a,b.c",
                                       "-main-generator-files-to-ignore",
                                       "x.c",
                                       "-main-generator-bounded-loop",
                                       "7"}),
              "");
    // Only this group's entries are written here, so -lang, -main-generator and -unit-by-unit are
    // absent. The synonyms become their targets, inherited_all becomes inherited-all, and "f(int,
    // char),g" becomes two occurrences, with the comma inside the parentheses kept.
    EXPECT_EQ(canonicalArguments(description.getSolvaneVerification()),
              (Args{"-main-generator-writes-variables", "custom=g_state", "-variables-written-in-loop", "uninit",
                    "-functions-called-after-loop", "f(int, char)", "-functions-called-after-loop", "g",
                    "-main-generator-writes-variables-in-loop", "-class-only", "-class-analyzer-calls", "inherited-all",
                    "-no-constructors-init-check", "-unit-by-unit-common-source", "a,b.c",
                    "-main-generator-files-to-ignore", "x.c", "-main-generator-bounded-loop", "7"}));

    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    // The whole line is parsed again, not the group's part. Without -main-generator from its own
    // group, the first entry, -main-generator-writes-variables, would break its requirement.
    ASSERT_EQ(parseError(reread, canonicalArguments(description)), "");
    // Compares the tuples of references field by field. A failure tells that something differs but
    // not which field.
    EXPECT_TRUE(fieldsOf(again.solvaneVerification) == fieldsOf(solvane));
}

TEST_F(SolvaneVerificationTest, HelpShowsOfficialOptionsWithTheirSynonymsOnly) {
    std::ostringstream out;
    writeHelp(out, description);
    const std::string help = out.str();
    const auto section = help.find("Solvane Verification\n");
    ASSERT_NE(section, std::string::npos);
    // Cuts from the heading to the first blank line. The + 1 keeps the newline of the last entry,
    // because the lines searched for below begin and end with one.
    const std::string solvaneHelp = help.substr(section, help.find("\n\n", section) + 1 - section);
    for (const char* line :
         {"\n  -main-generator-writes-variables, -class-analyzer-writes-variables, -class-analyser-writes-variables "
          "[none|public|uninit|all|custom=<name>]\n",
          "\n  -class-analyzer-calls, -class-analyser-calls [none|all|all-public|inherited-all|inherited-all-public|"
          "unused|unused-public|inherited-unused|inherited-unused-public|custom=<name>]\n",
          "\n  -functions-called-after-loop <text>,...\n", "\n  -class-only\n",
          "\n  -unit-by-unit-common-source <file>\n"}) {
        EXPECT_NE(solvaneHelp.find(line), std::string::npos) << line;
    }
    // Searched for in the whole help and not just in this section, so the two options may not
    // appear under another heading either.
    for (const char* hidden : {"-main-generator-files-to-ignore", "-main-generator-bounded-loop"}) {
        EXPECT_EQ(help.find(hidden), std::string::npos) << hidden;
    }

    // Given a list of words, the help shows those in place of the full set. The entry %custom
    // selects the custom form and is printed as custom=<name>.
    std::ostringstream restricted;
    SolvaneVerification_Factory::instance().variables_written_before_loop.displayHelp(restricted,
                                                                                      {"none", "all", "%custom"});
    EXPECT_EQ(restricted.str(), "[none|all|custom=<name>]");
}

/// How each rule of a group shows itself, in the order the rules are checked.
std::vector<std::string> ruleDisplays(const OptionsFactory& group) {
    // Keeps the order of the group's rules, since the order is part of what the caller compares.
    // Each rule gets a fresh stream, so the texts do not run together.
    std::vector<std::string> displays;
    for (const auto& rule : group.constraints()) {
        std::ostringstream out;
        rule->display(out);
        displays.push_back(out.str());
    }
    return displays;
}

TEST(SolvaneVerificationCatalogue, RulesInTheirOrder) {
    // The order matters, because the first broken rule supplies the message. For a restricted
    // selection the value rule stands before the requirement, so a refused word is reported even
    // when the requirement is broken too. Incompatible sets its first option against the others,
    // which do not exclude one another: -main-generator and -unit-by-unit may be combined, but not
    // either of them with -enable-concurrency-detection. MutuallyIncompatible treats its options
    // alike. The last rule concerns two options of the precision group, although it is checked
    // here.
    EXPECT_EQ(ruleDisplays(SolvaneVerification_Factory::instance()),
              (std::vector<std::string>{
                  "RestrictedValues (-main-generator-writes-variables, -product is of family SQ and -lang is C)",
                  "Requires (-main-generator-writes-variables, -main-generator (with no -lang ADA83 or ADA95), or "
                  "-unit-by-unit with -lang CPP or C-CPP)",
                  "RestrictedValues (-variables-written-before-loop, -product is of family TQ or SQ and -lang is C, "
                  "CPP or C-CPP)",
                  "Requires (-variables-written-before-loop, -main-generator (with no -lang ADA83 or ADA95), or "
                  "-class-analyzer with -lang CPP or C-CPP)",
                  "RestrictedValues (-variables-written-in-loop, -product is of family TQ or SQ and -lang is C, CPP or "
                  "C-CPP)",
                  "Requires (-variables-written-in-loop, -main-generator (with no -lang ADA83 or ADA95), or "
                  "-class-analyzer with -lang CPP or C-CPP)",
                  "Requires (-functions-called-after-loop, -main-generator (with no -lang ADA83 or ADA95), or "
                  "-class-analyzer with -lang CPP or C-CPP)",
                  "Requires (-class-only, -class-analyzer or -unit-by-unit)",
                  "RestrictedValues (-class-analyzer-calls, -product is of family SQ and -lang is CPP or C-CPP)",
                  "Exclude (-class-analyzer-calls, -variables-written-before-loop)",
                  "Requires (-class-analyzer-calls, -class-analyzer or -unit-by-unit)",
                  "Requires (-no-constructors-init-check, -class-analyzer or -unit-by-unit)",
                  "Requires (-unit-by-unit-common-source, -unit-by-unit)",
                  "Incompatible (-main-generator, -temporal-exclusions-file, -critical-section-begin, -entry-points) "
                  "when -product is a Solvane product",
                  "Incompatible (-main-generator-calls, -functions-called-after-loop, -functions-called-before-loop, "
                  "-variables-written-before-loop, -variables-written-in-loop) when -lang is CPP or C-CPP",
                  "Incompatible (-functions-called-before-main, -functions-called-after-loop, "
                  "-functions-called-in-loop) when -lang is CPP or C-CPP",
                  "Incompatible (-class-analyzer-calls, -functions-called-after-loop, -functions-called-before-loop, "
                  "-functions-called-in-loop, -variables-written-before-loop, -variables-written-in-loop) when -lang "
                  "is CPP or C-CPP",
                  "Incompatible (-main, -main-generator, -class-analyzer)",
                  "MutuallyIncompatible (-functions-called-before-loop, -functions-called-before-main)",
                  "MutuallyIncompatible (-functions-called-in-loop, -main-generator-calls)",
                  "MutuallyIncompatible (-main-generator-writes-variables, -variables-written-before-loop)",
                  "MutuallyIncompatible (-main-generator-writes-variables, -variables-written-in-loop) when -lang is "
                  "CPP or C-CPP",
                  "Incompatible (-enable-concurrency-detection, -main-generator, -class-analyzer, -unit-by-unit)",
                  "Requires (-main-generator-files-to-ignore, -main-generator (with no -lang ADA83 or ADA95), or "
                  "-unit-by-unit with -lang CPP or C-CPP)",
                  "Requires (-main-generator-bounded-loop, -main-generator)",
                  "Exclude (-shared-variables-mode, -simplified-solvane)",
              }));
}

TEST(SolvaneVerificationCatalogue, ListsItsOptionsInOrderWithTheirPolicies) {
    const auto& factory = SolvaneVerification_Factory::instance();
    EXPECT_EQ(factory.groupName(), "SolvaneVerification");
    EXPECT_EQ(factory.key(), "SOLVANE_VERIFICATION");
    EXPECT_EQ(factory.title().value_or(""), "Solvane Verification");
    EXPECT_TRUE(factory.official());
    // The order of the catalogue is also the order in which the canonical line writes the options,
    // so moving an entry changes that line.
    const std::vector<std::string> names{"main-generator-writes-variables",
                                         "variables-written-before-loop",
                                         "variables-written-in-loop",
                                         "functions-called-after-loop",
                                         "main-generator-writes-variables-in-loop",
                                         "class-only",
                                         "class-analyzer-calls",
                                         "no-constructors-init-check",
                                         "unit-by-unit-common-source",
                                         "main-generator-files-to-ignore",
                                         "main-generator-bounded-loop"};
    // These three collect their occurrences; the remaining options may be given once.
    const std::vector<std::string> lists{"functions-called-after-loop", "unit-by-unit-common-source",
                                         "main-generator-files-to-ignore"};
    const auto& options = factory.options();
    // The loop uses one index for both lists, so a difference in length must end the test here.
    ASSERT_EQ(options.size(), names.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionFactory_base& option = *options[i];
        EXPECT_EQ(option.name(), names[i]) << i;
        // Indexes 9 and 10 are the two options that the help leaves out; the nine before them have
        // no display group of their own, which value_or turns into "(own)".
        EXPECT_EQ(option.displayGroup().value_or("(own)"), i >= 9 ? "UNOFFICIAL" : "(own)") << option.name();
        EXPECT_EQ(option.flags(), 0u) << option.name();
        const bool list = std::find(lists.begin(), lists.end(), option.name()) != lists.end();
        EXPECT_EQ(option.multiOccurrencePolicy(),
                  list ? MultiOccurrencePolicy::accumulate : MultiOccurrencePolicy::single)
            << option.name();
    }

    // Declared before the description, which is built on it. No line is parsed, so the fields are
    // there only because the description needs a place for its values.
    SolvaneVerification fields;
    const SolvaneVerification_Options description(factory, fields);
    std::vector<std::string> described;
    for (const OptionDescription_base* option : description.options()) described.push_back(option->name());
    // The description has an entry for each synonym, placed directly after its target, while the
    // factory lists targets alone. Two synonyms for -main-generator-writes-variables and one for
    // -class-analyzer-calls turn eleven options into fourteen entries.
    EXPECT_EQ(described,
              (std::vector<std::string>{
                  "main-generator-writes-variables", "class-analyzer-writes-variables",
                  "class-analyser-writes-variables", "variables-written-before-loop", "variables-written-in-loop",
                  "functions-called-after-loop", "main-generator-writes-variables-in-loop", "class-only",
                  "class-analyzer-calls", "class-analyser-calls", "no-constructors-init-check",
                  "unit-by-unit-common-source", "main-generator-files-to-ignore", "main-generator-bounded-loop"}));
}

}  // namespace
}  // namespace orvanta::options
