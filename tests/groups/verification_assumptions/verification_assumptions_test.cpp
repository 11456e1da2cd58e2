/*
 * Runs command lines through the root description and checks what one option group makes of them:
 * the stored values, the canonical arguments, the error messages and the help section. The fixture
 * tests parse into a shared set of values and read the result back through references to the
 * group, so each check sees the latest parse. The two remaining tests ask the option's factory
 * directly for its help text, comparison results and domains, with no parsing.
 */
#include <orvanta/options/generated/generated_options.hpp>

#include "support/parsing.hpp"

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::helpNames;
using testing::parseError;
using Arguments = std::vector<std::string>;
using VerificationAssumptions_Types::FloatRoundingMode;

// GoogleTest builds a new fixture for each test, so parsed values don't leak from one test to the
// next, though they do carry over between parses within a test.
class VerificationAssumptionsTest : public ::testing::Test {
protected:
    // Must stay declared before the description, which is constructed with it; the two references
    // below depend on both in turn.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    // Only this group's entries: other groups add their defaults to the whole line.
    const VerificationAssumptions_Options& group = description.getVerificationAssumptions();
    const VerificationAssumptions& assumptions = values.verificationAssumptions;
};

TEST_F(VerificationAssumptionsTest, RoundingModeWordsInAnyCase) {
    const struct {
        const char* text;
        FloatRoundingMode mode;
        const char* word;
    } cases[] = {{"to-nearest", FloatRoundingMode::to_nearest, "to-nearest"},
                 {"To-Nearest", FloatRoundingMode::to_nearest, "to-nearest"},
                 {"ALL", FloatRoundingMode::all, "all"}};
    // The same description is parsed again on each pass, so the last case also shows that a new
    // parse replaces the earlier value: "ALL" turns to-nearest into all.
    for (const auto& c : cases) {
        parseCommandLine(description, {"-float-rounding-mode", c.text});
        EXPECT_EQ(assumptions.float_rounding_mode, boost::make_optional(c.mode)) << c.text;
        // The canonical word is the table's spelling, not the typed one: "To-Nearest" comes back
        // as "to-nearest".
        EXPECT_EQ(canonicalArguments(group), (Arguments{"-float-rounding-mode", c.word}));
    }
    // Case is ignored but nothing else is: the enumerator's underscore spelling, a partial word,
    // an empty value and surrounding spaces are all refused.
    for (const char* refused : {"to_nearest", "nearest", "", " all", "all "}) {
        try {
            parseCommandLine(description, {"-float-rounding-mode", refused});
            // Reached only when the parse accepts the word. The failure is non-fatal, so the
            // remaining words are still tried.
            ADD_FAILURE() << refused;
        } catch (const po::invalid_option_value& error) {
            EXPECT_NE(std::string(error.what()).find("Accepted values: to-nearest, all."), std::string::npos)
                << error.what();
        }
    }
    // An option name in the value's place isn't taken as a bad value: the error is one of syntax,
    // for the missing argument.
    EXPECT_THROW(parseCommandLine(description, {"-float-rounding-mode", "-respect-types-in-fields"}),
                 po::invalid_command_line_syntax);
}

TEST_F(VerificationAssumptionsTest, TheTwoNivChoicesExcludeEachOther) {
    // The message names the options in its own order, here the reverse of the order on the command
    // line.
    EXPECT_EQ(parseError(description, {"-continue-with-in-out-niv", "-continue-with-all-niv"}),
              "-continue-with-all-niv and -continue-with-in-out-niv cannot be used together.");
    // Repeating one of the two is no conflict; parseError returns "" on success.
    EXPECT_EQ(parseError(description, {"-continue-with-all-niv", "-continue-with-all-niv"}), "");
}

TEST_F(VerificationAssumptionsTest, CanonicalLineRoundTrips) {
    // Given out of order on purpose, so that the next check can tell canonical order from input
    // order.
    parseCommandLine(description, {"-stubbed-pointers-are-unsafe", "-float-rounding-mode", "all",
                                   "-no-assumption-on-absolute-addresses", "-continue-with-in-out-niv",
                                   "-consider-volatile-qualifier-on-fields", "-export-are-not-volatile"});
    const Arguments line = canonicalArguments(group);
    EXPECT_EQ(line, (Arguments{"-no-assumption-on-absolute-addresses", "-continue-with-in-out-niv",
                               "-export-are-not-volatile", "-consider-volatile-qualifier-on-fields",
                               "-float-rounding-mode", "all", "-stubbed-pointers-are-unsafe"}));
    // Parsing the canonical line must reproduce it exactly, which fails if any entry is lost,
    // added or moved.
    parseCommandLine(description, line);
    EXPECT_EQ(canonicalArguments(group), line);
    EXPECT_FALSE(assumptions.respect_types_in_globals);
}

TEST(VerificationAssumptionsTexts, HelpAndOrder) {
    const auto& mode = VerificationAssumptions_Factory::instance().float_rounding_mode;
    std::ostringstream help;
    mode.displayHelp(help, {});
    EXPECT_EQ(help.str(), "[to-nearest|all]");
    using Mode = boost::optional<FloatRoundingMode>;
    // Two different set values compare as 0, while a set value against an unset one gives 2.
    EXPECT_EQ(mode.compare(Mode(FloatRoundingMode::to_nearest), Mode(FloatRoundingMode::all)), 0);
    EXPECT_EQ(mode.compare(Mode(FloatRoundingMode::all), Mode()), 2);
}

TEST(VerificationAssumptionsTexts, RoundingModeDomains) {
    const auto& mode = VerificationAssumptions_Factory::instance().float_rounding_mode;
    // Naming both words prints the same "(E)" as the domain of any set value, and the unset state
    // prints as "({}, #)".
    const struct {
        Domain domain;
        const char* text;
    } cases[] = {
        {mode.strings2domain({"all", "to-nearest"}), "(E)"},
        {mode.strings2domain({"ALL"}), "({all})"},
        {mode.domainOfValue(mode.string2value("to-nearest")), "({to-nearest})"},
        {mode.isSetDomain(true), "(E)"},
        {mode.isSetDomain(false), "({}, #)"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        out << c.domain;
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST_F(VerificationAssumptionsTest, HelpShowsTheGroupUnderItsTitle) {
    // The vector comparison checks order as well as presence, so moving an option within the
    // section fails here too.
    EXPECT_EQ(helpNames(description, "Verification Assumptions"),
              (std::vector<std::string>{"-no-assumption-on-absolute-addresses", "-respect-types-in-globals",
                                        "-respect-types-in-fields", "-continue-with-in-out-niv",
                                        "-continue-with-all-niv", "-import-are-not-volatile",
                                        "-export-are-not-volatile", "-consider-volatile-qualifier-on-fields",
                                        "-float-rounding-mode", "-stubbed-pointers-are-unsafe"}));
}

}  // namespace
}  // namespace orvanta::options
