/*
 * Checks the precision group's rules, synonyms, number and text values, and place in the help.
 * Lines are parsed by the description of all groups, because several rules look at options such as
 * -lang or -interrupts from elsewhere, while the written form is read from this group alone. Tests
 * of rules compare the message from parseError; tests of values call parseCommandLine and look at
 * the fields or at the exception thrown. One description is reused within a test, so a parse has
 * to replace what the one before it stored.
 */
#include <orvanta/options/generated/generated_options.hpp>

#include "support/parsing.hpp"

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::parseError;
using Arguments = std::vector<std::string>;

class PrecisionTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    // Only this group's entries: other groups add their defaults to the whole line.
    const Precision_Options& group = description.getPrecision();
    // Refers to the group inside values, so it shows the result of the latest parse without being
    // fetched again.
    const Precision& precision = values.precision;
};

TEST_F(PrecisionTest, Rules) {
    // The requirement lists alternatives, and one of them is enough: -lang ADA83, -interrupts or
    // -enable-concurrency-detection each satisfies it in the rows below, while -lang C does not.
    const std::string sharedNeedsTasks =
        "-shared-variables-mode requires -lang is ADA83 or ADA95 or -entry-points, -cyclic-tasks or -interrupts or "
        "-autosar-multitasking or -osek-multitasking or -enable-concurrency-detection.";
    // Messages name options in the group's order and by their official names, not as typed. The
    // line -O3 -O2 -O0 breaks the rule for more than one pair, yet the message names -O0 and -O2.
    // Likewise -prepare-automatic-tests is reported as -automatic-zelkor-tester. Repeating a flag,
    // or giving it once by name and once by synonym, is no conflict.
    const struct {
        Arguments arguments;
        std::string message;
    } cases[] = {
        {{"-variables-to-expand", "s"}, "-variables-to-expand requires -variable-expansion-depth."},
        {{"-variable-expansion-depth", "2"}, "-variable-expansion-depth requires -variables-to-expand."},
        {{"-variables-to-expand", "s", "-variable-expansion-depth", "2"}, ""},
        {{"-shared-variables-mode"}, sharedNeedsTasks},
        {{"-shared-variables-mode", "-lang", "C"}, sharedNeedsTasks},
        {{"-shared-variables-mode", "-lang", "ADA83"}, ""},
        {{"-shared-variables-mode", "-interrupts", "it"}, ""},
        {{"-shared-variables-mode", "-autosar-multitasking", "a.arxml"}, ""},
        {{"-shared-variables-mode", "-enable-concurrency-detection"}, ""},
        {{"-O0", "-O0"}, ""},
        {{"-O1", "-O3"}, "-O1 and -O3 cannot be used together."},
        {{"-O3", "-O2", "-O0"}, "-O0 and -O2 cannot be used together."},
        {{"-sensitivity-context", "f", "-sensitivity-context-auto"},
         "-context-sensitivity and -context-sensitivity-auto cannot be used together."},
        {{"-sensitivity-context", "f", "-context-sensitivity", "g"}, ""},
        {{"-context-sensitivity-auto", "-sensitivity-context-auto"}, ""},
        // The first broken rule is the one reported.
        {{"-shared-variables-mode", "-init-only-mode"}, sharedNeedsTasks},
        {{"-shared-variables-mode", "-lang", "ADA95", "-init-only-mode"},
         "-shared-variables-mode cannot be used with -init-only-mode."},
        {{"-automatic-zelkor-tester"}, "-automatic-zelkor-tester is no longer supported; remove it."},
        {{"-prepare-automatic-tests"}, "-automatic-zelkor-tester is no longer supported; remove it."},
    };
    for (const auto& rule : cases) {
        // The arguments are printed on failure because the rows share this one line and several
        // expect the same message.
        EXPECT_EQ(parseError(description, rule.arguments), rule.message) << ::testing::PrintToString(rule.arguments);
    }
}

TEST_F(PrecisionTest, SynonymsAreTheirTargets) {
    // A synonym writes to its target's field. The first occurrence is split at its comma into f
    // and g, and the second adds h behind them.
    parseCommandLine(description, {"-sensitivity-context", "f,g", "-context-sensitivity", "h"});
    EXPECT_EQ(precision.context_sensitivity, (std::vector<std::string>{"f", "g", "h"}));
    // A list is written back as one occurrence per element, under the target's name, so the comma
    // form does not return.
    EXPECT_EQ(canonicalArguments(group),
              (Arguments{"-context-sensitivity", "f", "-context-sensitivity", "g", "-context-sensitivity", "h"}));
    // A flag given under both names is stored and written once. The list from the parse above must
    // be gone too, or it would appear in the written line.
    parseCommandLine(description, {"-sensitivity-context-auto", "-context-sensitivity-auto"});
    EXPECT_TRUE(precision.context_sensitivity_auto);
    EXPECT_EQ(canonicalArguments(group), (Arguments{"-context-sensitivity-auto"}));
}

TEST_F(PrecisionTest, NumbersAndTexts) {
    // The value -3 begins with a dash but is no option name, so it is read as a number. An empty
    // text and a zero are values as well, distinct from an option that was not given.
    parseCommandLine(description, {"-path-sensitivity-delta", "-3", "-to", "", "-timeout", "1:30",
                                   "-array-expansion-size", "0", "-modules-precision", "m1:O1, m2:O3"});
    EXPECT_EQ(precision.path_sensitivity_delta, boost::optional<int>(-3));
    EXPECT_EQ(precision.to, boost::optional<std::string>(""));
    EXPECT_EQ(precision.array_expansion_size, boost::optional<unsigned int>(0));
    EXPECT_EQ(precision.modules_precision, (std::vector<type::ModulePrecision>{{"m1:O1"}, {"m2:O3"}}));
    const Arguments line = canonicalArguments(group);
    // Entries follow the order of the group, not of the line: -path-sensitivity-delta was typed
    // first but comes after -to, -timeout and -modules-precision.
    EXPECT_EQ(line, (Arguments{"-to", "", "-timeout", "1:30", "-modules-precision", "m1:O1", "-modules-precision",
                               "m2:O3", "-path-sensitivity-delta", "-3", "-array-expansion-size", "0"}));
    // Parsing the written line and writing it again must change nothing.
    parseCommandLine(description, line);
    EXPECT_EQ(canonicalArguments(group), line);
    // A plus sign is accepted on input and dropped on output, so +5 is written as 5.
    parseCommandLine(description, {"-path-sensitivity-delta", "+5"});
    EXPECT_EQ(precision.path_sensitivity_delta, boost::optional<int>(5));
    EXPECT_EQ(canonicalArguments(group), (Arguments{"-path-sensitivity-delta", "5"}));

    // 2147483648 is one more than a 32-bit signed integer can hold. A lone sign has no digits, and
    // -1 must be refused for the unsigned option rather than wrap to a large number.
    for (const auto& refused :
         {Arguments{"-path-sensitivity-delta", "1.5"}, Arguments{"-path-sensitivity-delta", "2147483648"},
          Arguments{"-path-sensitivity-delta", ""}, Arguments{"-path-sensitivity-delta", "+"},
          Arguments{"-array-expansion-size", "-1"}, Arguments{"-variable-expansion-depth", "x"}}) {
        EXPECT_THROW(parseCommandLine(description, refused), po::invalid_option_value) << refused[1];
    }
    // Here -timeout is an option name, so -to is left without a value; that is a syntax error, not
    // a refused value.
    EXPECT_THROW(parseCommandLine(description, {"-to", "-timeout"}), po::invalid_command_line_syntax);
    EXPECT_THROW(parseCommandLine(description, {"-to", "a", "-to", "b"}), po::multiple_occurrences);
}

/// The lines of the help section headed `heading`.
std::vector<std::string> helpSection(const std::string& help, const std::string& heading) {
    // A heading that does not occur gives an empty list. The heading must match a whole line, and
    // it is not part of the result.
    std::vector<std::string> lines;
    std::istringstream in(help);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            // A blank line closes the section, so text after it is skipped until the heading
            // appears again.
            inside = false;
        } else if (!inside && line == heading) {
            inside = true;
        } else if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(PrecisionTest, HelpShowsOptionsUnderTheirDisplayGroups) {
    std::ostringstream out;
    writeHelp(out, description);
    const std::string help = out.str();
    const auto own = helpSection(help, "Precision");
    EXPECT_EQ(own.front(), "  -to <text>");
    EXPECT_NE(std::find(own.begin(), own.end(), "  -context-sensitivity, -sensitivity-context <text>,..."), own.end());
    // These options are declared with this group but shown under another heading or not at all.
    // The search looks anywhere in a line, so it would also find one listed as a synonym.
    for (const char* elsewhere :
         {"-skip-post-analysis", "-simplified-solvane", "-automatic-zelkor-tester", "-shared-variables-mode"}) {
        for (const auto& line : own) EXPECT_EQ(line.find(elsewhere), std::string::npos) << line;
    }
    const auto post = helpSection(help, "Post Verification");
    EXPECT_NE(std::find(post.begin(), post.end(), "  -automatic-zelkor-tester, -prepare-automatic-tests"), post.end());
    const auto solvane = helpSection(help, "Solvane Verification");
    EXPECT_NE(std::find(solvane.begin(), solvane.end(), "  -shared-variables-mode"), solvane.end());
    // This one is searched for in the whole text, since it must not appear under another heading
    // either.
    EXPECT_EQ(help.find("-skip-post-analysis"), std::string::npos);
}

}  // namespace
}  // namespace orvanta::options
