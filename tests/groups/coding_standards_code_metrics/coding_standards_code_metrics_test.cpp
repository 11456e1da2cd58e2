/*
 * Drives the coding-standard and code-metric options through whole command lines, with the rules
 * between them as the main subject. One parameterised suite compares the message of each line in
 * its tables; a second one pairs each banned setting with its replacement and proves that the
 * replacement parses. The remaining tests cover how a text becomes a word or a file, the lists of
 * accepted values, the ordering of values, the round trip through the canonical line and the help.
 * The rule tables are plain data, so another case of a known kind is one more row and no new code.
 */
#include <orvanta/options/generated/generated_options.hpp>

#include "support/parsing.hpp"

#include <algorithm>
#include <tuple>

namespace orvanta::options {
namespace {

using namespace CodingStandardsCodeMetrics_Types;
using testing::canonicalArguments;
using testing::helpNames;
using testing::parseError;
using Arguments = std::vector<std::string>;

// Opening of the message given when -options-checker-checkers-selection-file comes without the
// selection file it needs. The order of the options is part of the comparison, with -guidelines at
// the end.
const std::string fromFileText =
    "any of -autosar-cpp14 from-file, -cert-c from-file, -cert-cpp from-file, -custom-rules from-file, "
    "-iso-17961 from-file, -jsf-coding-rules from-file, -misra-ac-agc from-file, -misra-cpp from-file, "
    "-misra2 from-file, -misra3 from-file, -guidelines from-file";

class CodingStandardsCodeMetricsTest : public ::testing::Test {
protected:
    // Declared ahead of description, which is built on it. group looks into the same storage, so
    // it shows the result of the latest parse.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const CodingStandardsCodeMetrics& group = values.codingStandardsCodeMetrics;
};

// Owns its texts, unlike a row of C string pointers. The test framework keeps the parameters until
// the tests run, long after a temporary such as fromFileText plus its ending has gone.
struct RuleCase {
    Arguments arguments;
    std::string message;  // "" when the line keeps every rule
};

// GoogleTest finds this function through the namespace of RuleCase and uses it to show the
// parameter in listings and failures. Without it the struct would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    for (const auto& argument : c.arguments) *out << argument << ' ';
}

// The framework builds a new fixture for each parameter, so no row can see values left behind by
// another.
class CodingStandardsCodeMetricsRules : public CodingStandardsCodeMetricsTest,
                                        public ::testing::WithParamInterface<RuleCase> {};

// One body serves the plain rules, the activation file, the bans and the lines that stay clear of
// a ban. The prefix of the instantiation tells which table a failure comes from.
TEST_P(CodingStandardsCodeMetricsRules, BreaksOrKeepsTheRule) {
    EXPECT_EQ(parseError(description, GetParam().arguments), GetParam().message);
}

// Requirements and exclusions, each with the lines that satisfy them. -enable-checkers can be met
// in two ways: by the product, or by -full-misra, which in turn needs a rule subset such as
// -misra3 all. With SQ and nothing else it is refused. -checkers-selection-file depends on the
// exact product, being refused for the access one only. The last row sets the activation file
// beside the options it tolerates, as the counterpart to the next table.
INSTANTIATE_TEST_SUITE_P(
    CodingStandardsCodeMetricsPlainRules, CodingStandardsCodeMetricsRules,
    ::testing::Values(
        RuleCase{{"-full-misra"}, "-full-misra requires -misra2 or -misra3 or -misra-ac-agc."},
        RuleCase{{"-full-misra", "-misra-ac-agc", "all-rules"}, ""},
        RuleCase{{"-full-misra", "-misra2", "rules.txt"}, ""},
        RuleCase{{"-enable-checkers", "MISRA-C", "-product", "SQ"},
                 "-enable-checkers requires -full-misra or a Trovex -product."},
        RuleCase{{"-enable-checkers", "MISRA-C"}, "-enable-checkers requires -full-misra or a Trovex -product."},
        RuleCase{{"-enable-checkers", "MISRA-C", "-product", "SQ", "-full-misra", "-misra3", "all"}, ""},
        RuleCase{{"-enable-checkers", "MISRA-C", "-product", "orvanta-trovex-server"}, ""},
        RuleCase{{"-misra3-agc-mode", "-misra2", "all-rules"},
                 "-misra3-agc-mode requires -misra3 or -checkers-activation-file."},
        RuleCase{{"-misra3-agc-mode", "-checkers-activation-file", "a.xml"}, ""},
        RuleCase{{"-misra3-agc-mode", "-misra3", "mandatory"}, ""},
        RuleCase{{"-options-checker-checkers-selection-file"}, fromFileText + " requires -checkers-selection-file."},
        RuleCase{{"-options-checker-checkers-selection-file", "-checkers-selection-file", "s.xml"}, ""},
        RuleCase{{"-checkers-selection-file", "s.xml", "-product", "orvanta-trovex-access"},
                 "-checkers-selection-file cannot be used with -product orvanta-trovex-access."},
        RuleCase{{"-checkers-selection-file", "s.xml", "-product", "orvanta-trovex"}, ""},
        RuleCase{{"-checkers-activation-file", "a.xml", "-disable-checkers", "x", "-misra3-agc-mode", "-boolean-types",
                  "b", "-code-metrics", "-no-code-metrics", "-allowed-pragmas", "p",
                  "-consider-analysis-perimeter-as-trust-boundary"},
                 ""}));

/// Every option that the activation file excludes, with a value it accepts.
INSTANTIATE_TEST_SUITE_P(
    CodingStandardsCodeMetricsActivationFile, CodingStandardsCodeMetricsRules, ::testing::ValuesIn([] {
        // The excluded option must stand first in its row, because the expected message is built
        // from the first entry. -enable-checkers brings a product along, since without it the line
        // would also break that option's own requirement.
        const std::vector<Arguments> others{{"-autosar-cpp14", "all"},
                                            {"-cert-c", "all"},
                                            {"-cert-cpp", "all"},
                                            {"-custom-rules", "c.txt"},
                                            {"-iso-17961", "all"},
                                            {"-jsf-coding-rules", "all-rules"},
                                            {"-misra-ac-agc", "all-rules"},
                                            {"-misra-cpp", "all-rules"},
                                            {"-misra2", "all-rules"},
                                            {"-misra3", "all"},
                                            {"-guidelines", "his"},
                                            {"-checkers", "a"},
                                            {"-checkers-selection-file", "s.xml"},
                                            {"-enable-checkers", "a", "-product", "TQ"}};
        std::vector<RuleCase> cases;
        for (const auto& other : others) {
            // The row {"-cert-c", "all"} becomes -checkers-activation-file a.xml -cert-c all.
            Arguments arguments{"-checkers-activation-file", "a.xml"};
            arguments.insert(arguments.end(), other.begin(), other.end());
            // The message names the two options and leaves the value out, so for that row it ends
            // in "cannot be used with -cert-c."
            cases.push_back({arguments, "-checkers-activation-file cannot be used with " + other.front() + "."});
        }
        // The vector is returned by value and ValuesIn stores its own copy, so no parameter refers
        // to a local of this lambda.
        return cases;
    }()));

// Each message gives the old setting, the conditions under which the ban holds and the
// replacement. The "and not (...)" parts keep neighbouring bans apart: for C, -checkers CERT-all
// with -cert-c all-rules meets the joint ban, while CERT-all without it meets the other. A list is
// quoted as separate occurrences, so default,CERT-all shows up as -checkers default -checkers
// CERT-all. A line without -product falls under the "is not" conditions, as the bare -misra3
// CERT-rules row shows.
INSTANTIATE_TEST_SUITE_P(
    CodingStandardsCodeMetricsValueBans, CodingStandardsCodeMetricsRules,
    ::testing::Values(
        RuleCase{{"-lang", "C", "-checkers", "CERT-all", "-cert-c", "all-rules"},
                 "-checkers CERT-all -cert-c all-rules is no longer supported when -lang C; use -cert-c all instead."},
        RuleCase{{"-lang", "C", "-checkers", "default,CERT-all"},
                 "-checkers default -checkers CERT-all is no longer supported when -lang C and not (-cert-c "
                 "all-rules); use -cert-c all instead."},
        RuleCase{{"-lang", "C", "-product", "TQ", "-enable-checkers", "CERT-all", "-cert-c", "all-rules"},
                 "-enable-checkers CERT-all -cert-c all-rules is no longer supported when -lang C and -product is a "
                 "Trovex product and not (-checkers CERT-all); use -cert-c all instead."},
        RuleCase{{"-lang", "C", "-product", "TQ", "-enable-checkers", "CERT-all"},
                 "-enable-checkers CERT-all is no longer supported when -lang C and -product is a Trovex product and "
                 "not (-cert-c all-rules); use -cert-c all instead."},
        RuleCase{{"-lang", "C", "-product", "TQ", "-enable-checkers", "CERT-rules"},
                 "-enable-checkers CERT-rules is no longer supported when -lang C and -product is a Trovex product "
                 "and not (-cert-c all or -checkers CERT-all or -misra3 CERT-all); use -cert-c all-rules instead."},
        RuleCase{{"-lang", "CPP", "-product", "TQ", "-enable-checkers", "CERT-rules"},
                 "-enable-checkers CERT-rules is no longer supported when -lang CPP and -product is a Trovex product; "
                 "use -cert-cpp all instead."},
        RuleCase{{"-lang", "CPP", "-product", "TQ", "-enable-checkers", "CERT-all"},
                 "-enable-checkers CERT-all is no longer supported when -lang CPP and -product is a Trovex product; "
                 "use -cert-cpp all instead."},
        RuleCase{{"-lang", "C-CPP", "-product", "TQ", "-enable-checkers", "CERT-rules"},
                 "-enable-checkers CERT-rules is no longer supported when -lang C-CPP and -product is a Trovex product "
                 "and not (-cert-c all or -checkers CERT-all or -misra3 CERT-all); use -cert-c all-rules -cert-cpp "
                 "all instead."},
        RuleCase{{"-lang", "C-CPP", "-product", "TQ", "-enable-checkers", "CERT-all", "-cert-c", "all-rules"},
                 "-enable-checkers CERT-all -cert-c all-rules is no longer supported when -lang C-CPP and -product is "
                 "a Trovex product and not (-checkers CERT-all); use -cert-c all -cert-cpp all instead."},
        RuleCase{{"-lang", "C-CPP", "-product", "TQ", "-enable-checkers", "CERT-all"},
                 "-enable-checkers CERT-all is no longer supported when -lang C-CPP and -product is a Trovex product "
                 "and not (-cert-c all-rules); use -cert-c all -cert-cpp all instead."},
        RuleCase{{"-product", "TQ", "-enable-checkers", "ISO-17961"},
                 "-enable-checkers ISO-17961 is no longer supported when -product is a Trovex product; use -iso-17961 "
                 "all instead."},
        RuleCase{{"-lang", "C", "-checkers", "CERT-rules"},
                 "-checkers CERT-rules is no longer supported when -lang C and not (-cert-c all or -enable-checkers "
                 "CERT-all or -misra3 CERT-all); use -cert-c all-rules instead."},
        RuleCase{{"-lang", "CPP", "-checkers", "CERT-rules"},
                 "-checkers CERT-rules is no longer supported when -lang CPP; use -cert-cpp all instead."},
        RuleCase{{"-lang", "CPP", "-checkers", "CERT-all"},
                 "-checkers CERT-all is no longer supported when -lang CPP; use -cert-cpp all instead."},
        RuleCase{{"-lang", "C-CPP", "-checkers", "CERT-all", "-cert-c", "all-rules"},
                 "-checkers CERT-all -cert-c all-rules is no longer supported when -lang C-CPP; use -cert-c all "
                 "-cert-cpp all instead."},
        RuleCase{{"-lang", "C-CPP", "-checkers", "CERT-all"},
                 "-checkers CERT-all is no longer supported when -lang C-CPP and not (-cert-c all-rules); use -cert-c "
                 "all -cert-cpp all instead."},
        RuleCase{{"-lang", "C-CPP", "-checkers", "CERT-rules"},
                 "-checkers CERT-rules is no longer supported when -lang C-CPP and not (-cert-c all or "
                 "-enable-checkers CERT-all or -misra3 CERT-all); use -cert-c all-rules -cert-cpp all instead."},
        RuleCase{{"-lang", "ADA95", "-product", "SQ", "-checkers", "ISO-17961"},
                 "-checkers ISO-17961 is no longer supported; use -iso-17961 all instead."},
        RuleCase{{"-product", "TQ", "-misra3", "CERT-all", "-cert-c", "all-rules"},
                 "-misra3 CERT-all -cert-c all-rules is no longer supported when -product is a Trovex product and not "
                 "(-checkers CERT-all or -enable-checkers CERT-all); use -cert-c all instead."},
        RuleCase{{"-product", "TQ", "-misra3", "CERT-all"},
                 "-misra3 CERT-all is no longer supported when -product is a Trovex product and not (-cert-c "
                 "all-rules); use -cert-c all instead."},
        RuleCase{{"-product", "TQ", "-misra3", "CERT-rules"},
                 "-misra3 CERT-rules is no longer supported when -product is a Trovex product and not (-cert-c all or "
                 "-checkers CERT-all or -enable-checkers CERT-all); use -cert-c all-rules instead."},
        RuleCase{{"-misra3", "CERT-rules"},
                 "-misra3 CERT-rules is no longer supported when -product is not a Trovex product; use -misra3 all "
                 "instead."},
        RuleCase{{"-product", "ADA", "-misra3", "CERT-all"},
                 "-misra3 CERT-all is no longer supported when -product is not a Trovex product; use -misra3 all "
                 "instead."},
        RuleCase{{"-product", "orvanta-trovex", "-misra3", "ISO-17961"},
                 "-misra3 ISO-17961 is no longer supported when -product is a Trovex product; use -iso-17961 all "
                 "instead."},
        RuleCase{{"-product", "SQ", "-misra3", "ISO-17961"},
                 "-misra3 ISO-17961 is no longer supported when -product is not a Trovex product; use -misra3 all "
                 "instead."},
        RuleCase{{"-product", "TQ", "-misra-cpp", "CERT-rules"},
                 "-misra-cpp CERT-rules is no longer supported when -product is a Trovex product; use -cert-cpp all "
                 "instead."},
        RuleCase{{"-product", "orvanta-trovex-access", "-misra-cpp", "CERT-all"},
                 "-misra-cpp CERT-all is no longer supported when -product is a Trovex product; use -cert-cpp all "
                 "instead."},
        RuleCase{{"-product", "SQ", "-misra-cpp", "CERT-all"},
                 "-misra-cpp CERT-all is no longer supported when -product is not a Trovex product; use -misra-cpp "
                 "all-rules instead."},
        RuleCase{{"-misra-cpp", "CERT-rules"},
                 "-misra-cpp CERT-rules is no longer supported when -product is not a Trovex product; use -misra-cpp "
                 "all-rules instead."}));

/// Lines that come close to a ban and keep it: the new spelling, the old word in another case or as a
/// file, or a condition that does not hold.
INSTANTIATE_TEST_SUITE_P(
    CodingStandardsCodeMetricsValueBansKept, CodingStandardsCodeMetricsRules,
    ::testing::Values(
        RuleCase{{"-lang", "C-CPP", "-product", "TQ", "-cert-c", "all", "-cert-cpp", "all", "-iso-17961", "all"}, ""},
        RuleCase{{"-lang", "C", "-checkers", "cert-all,CERT-allx"}, ""},
        RuleCase{{"-lang", "ADA83", "-checkers", "CERT-all,CERT-rules"}, ""},
        RuleCase{
            {"-lang", "C", "-product", "SQ", "-enable-checkers", "CERT-all", "-full-misra", "-misra2", "all-rules"},
            ""},
        RuleCase{{"-product", "TQ", "-misra3", "./CERT-all"}, ""},
        RuleCase{{"-product", "SQ", "-misra-cpp", "cert-all"}, ""},
        // -cert-c all already holds the CERT rules asked for.
        RuleCase{{"-lang", "C", "-product", "TQ", "-enable-checkers", "CERT-rules", "-cert-c", "all"}, ""},
        RuleCase{{"-lang", "C-CPP", "-product", "TQ", "-enable-checkers", "CERT-rules", "-cert-c", "all"}, ""},
        RuleCase{{"-lang", "C", "-checkers", "CERT-rules", "-cert-c", "all"}, ""},
        RuleCase{{"-lang", "C-CPP", "-checkers", "CERT-rules", "-cert-c", "all"}, ""},
        RuleCase{{"-product", "TQ", "-misra3", "CERT-rules", "-cert-c", "all"}, ""},
        // The checker bans of -enable-checkers hold for the Trovex products only.
        RuleCase{{"-lang", "CPP", "-product", "SQ", "-full-misra", "-misra2", "all-rules", "-enable-checkers",
                  "CERT-rules,ISO-17961"},
                 ""}));

/// Each ban with the line that breaks it and the replacement its message names: the message ends by
/// naming it, and the line with the replacement in place of the old setting parses.
struct BanCase {
    Arguments context;      // language and product
    Arguments old;          // the old setting
    Arguments replacement;  // what the message says to use instead
};

// Context and old setting are enough to recognise a row, so the replacement is left out of the
// printed form.
void PrintTo(const BanCase& c, std::ostream* out) {
    for (const auto& argument : c.context) *out << argument << ' ';
    for (const auto& argument : c.old) *out << argument << ' ';
}

// A suite of its own because a parameterised fixture carries one parameter type, here BanCase and
// not RuleCase. The option tree comes from the same base.
class CodingStandardsCodeMetricsBanReplacements : public CodingStandardsCodeMetricsTest,
                                                  public ::testing::WithParamInterface<BanCase> {};

// Builds two lines from one row: context plus old setting, which must be refused, and context plus
// replacement, which must pass. Only the tail of the message is compared, since ValueBans already
// pins full texts. A replacement that itself ran into a rule would be caught by the second half.
TEST_P(CodingStandardsCodeMetricsBanReplacements, MessageNamesTheReplacementWhichIsAccepted) {
    const BanCase& c = GetParam();
    Arguments broken = c.context;
    broken.insert(broken.end(), c.old.begin(), c.old.end());
    // Assembles the expected ending piece by piece. The replacement {"-cert-c", "all"} gives ";
    // use -cert-c all instead."
    std::string use = "; use";
    for (const auto& argument : c.replacement) use += ' ' + argument;
    use += " instead.";
    const std::string message = parseError(description, broken);
    // Protects the subtraction below. Sizes are unsigned, so a message shorter than the ending,
    // such as the empty one of an accepted line, would wrap to a huge start position and make
    // substr throw.
    ASSERT_GE(message.size(), use.size()) << message;
    EXPECT_EQ(message.substr(message.size() - use.size()), use) << message;

    // The replacement takes the place of the whole old setting, including its second option. In
    // place of -checkers CERT-all -cert-c all-rules only -cert-c all is left, so no option occurs
    // twice.
    Arguments kept = c.context;
    kept.insert(kept.end(), c.replacement.begin(), c.replacement.end());
    // A second parse on the same description, right after the refused one. It can only succeed if
    // nothing of the old setting lingers.
    EXPECT_EQ(parseError(description, kept), "");
}

// What replaces a word depends on the context. -checkers CERT-all turns into -cert-c all for C,
// -cert-cpp all for CPP and both for C-CPP. CERT-rules turns into all-rules on the C side, but
// still into all on the C++ side, where -cert-cpp has no all-rules. -misra3 CERT-all becomes
// -cert-c all for TQ and -misra3 all for SQ. The row with an empty context shows that giving no
// product counts like SQ here.
INSTANTIATE_TEST_SUITE_P(
    CodingStandardsCodeMetricsEveryBan, CodingStandardsCodeMetricsBanReplacements,
    ::testing::Values(
        BanCase{{"-lang", "C"}, {"-checkers", "CERT-all", "-cert-c", "all-rules"}, {"-cert-c", "all"}},
        BanCase{{"-lang", "C"}, {"-checkers", "CERT-all"}, {"-cert-c", "all"}},
        BanCase{{"-lang", "C", "-product", "TQ"},
                {"-enable-checkers", "CERT-all", "-cert-c", "all-rules"},
                {"-cert-c", "all"}},
        BanCase{{"-lang", "C", "-product", "TQ"}, {"-enable-checkers", "CERT-all"}, {"-cert-c", "all"}},
        BanCase{{"-lang", "C", "-product", "TQ"}, {"-enable-checkers", "CERT-rules"}, {"-cert-c", "all-rules"}},
        BanCase{{"-lang", "CPP", "-product", "TQ"}, {"-enable-checkers", "CERT-all"}, {"-cert-cpp", "all"}},
        BanCase{{"-lang", "CPP", "-product", "TQ"}, {"-enable-checkers", "CERT-rules"}, {"-cert-cpp", "all"}},
        BanCase{{"-lang", "C-CPP", "-product", "TQ"},
                {"-enable-checkers", "CERT-rules"},
                {"-cert-c", "all-rules", "-cert-cpp", "all"}},
        BanCase{{"-lang", "C-CPP", "-product", "TQ"},
                {"-enable-checkers", "CERT-all", "-cert-c", "all-rules"},
                {"-cert-c", "all", "-cert-cpp", "all"}},
        BanCase{{"-lang", "C-CPP", "-product", "TQ"},
                {"-enable-checkers", "CERT-all"},
                {"-cert-c", "all", "-cert-cpp", "all"}},
        BanCase{{"-product", "orvanta-trovex-server"}, {"-enable-checkers", "ISO-17961"}, {"-iso-17961", "all"}},
        BanCase{{"-lang", "C"}, {"-checkers", "CERT-rules"}, {"-cert-c", "all-rules"}},
        BanCase{{"-lang", "CPP"}, {"-checkers", "CERT-all"}, {"-cert-cpp", "all"}},
        BanCase{{"-lang", "CPP"}, {"-checkers", "CERT-rules"}, {"-cert-cpp", "all"}},
        BanCase{{"-lang", "C-CPP"},
                {"-checkers", "CERT-all", "-cert-c", "all-rules"},
                {"-cert-c", "all", "-cert-cpp", "all"}},
        BanCase{{"-lang", "C-CPP"}, {"-checkers", "CERT-all"}, {"-cert-c", "all", "-cert-cpp", "all"}},
        BanCase{{"-lang", "C-CPP"}, {"-checkers", "CERT-rules"}, {"-cert-c", "all-rules", "-cert-cpp", "all"}},
        BanCase{{"-lang", "ADA83", "-product", "ADA"}, {"-checkers", "ISO-17961"}, {"-iso-17961", "all"}},
        BanCase{{"-product", "TQ"}, {"-misra3", "CERT-all", "-cert-c", "all-rules"}, {"-cert-c", "all"}},
        BanCase{{"-product", "TQ"}, {"-misra3", "CERT-all"}, {"-cert-c", "all"}},
        BanCase{{"-product", "TQ"}, {"-misra3", "CERT-rules"}, {"-cert-c", "all-rules"}},
        BanCase{{"-product", "SQ"}, {"-misra3", "CERT-all"}, {"-misra3", "all"}},
        BanCase{{"-product", "SQ"}, {"-misra3", "CERT-rules"}, {"-misra3", "all"}},
        BanCase{{"-product", "TQ"}, {"-misra3", "ISO-17961"}, {"-iso-17961", "all"}},
        BanCase{{}, {"-misra3", "ISO-17961"}, {"-misra3", "all"}},
        BanCase{{"-product", "TQ"}, {"-misra-cpp", "CERT-all"}, {"-cert-cpp", "all"}},
        BanCase{{"-product", "TQ"}, {"-misra-cpp", "CERT-rules"}, {"-cert-cpp", "all"}},
        BanCase{{"-product", "orvanta-solvane"}, {"-misra-cpp", "CERT-all"}, {"-misra-cpp", "all-rules"}},
        BanCase{{"-product", "orvanta-solvane"}, {"-misra-cpp", "CERT-rules"}, {"-misra-cpp", "all-rules"}}));

// These options take a word or a file, so a text that matches no word exactly is read as a path
// and not refused. A misspelt word therefore passes the parser without complaint.
TEST_F(CodingStandardsCodeMetricsTest, ReadsWordsAsTypedAndOtherTextsAsFiles) {
    using Misra2 = type::EnumOrAlternate<Misra2Enum, type::File>;
    using Custom = type::EnumOrAlternate<CustomEnum, type::File>;
    // Case, a leading blank or a ./ in front is enough to turn a word into a file, which makes
    // ./from-file the way to name a file called like a word. all is a word of -misra3 but not of
    // -misra2, so here it is a path. A text with a leading hyphen still counts as a value as long
    // as it names no known option.
    const std::vector<std::pair<std::string, Misra2>> misra2Cases{
        {"from-file", Misra2Enum::from_file},
        {"KTR-subset2", Misra2Enum::KTR_subset2},
        {"./from-file", type::File(boost::filesystem::path("./from-file"))},
        {"ktr-subset2", type::File(boost::filesystem::path("ktr-subset2"))},
        {"all", type::File(boost::filesystem::path("all"))},
        {" all-rules", type::File(boost::filesystem::path(" all-rules"))},
        {"-nosuchoption", type::File(boost::filesystem::path("-nosuchoption"))},
    };
    // The rows run on one description, so each parse also has to replace the value of the row
    // before, from word to file and back.
    for (const auto& [text, expected] : misra2Cases) {
        ASSERT_EQ(parseError(description, {"-misra2", text}), "") << text;
        // Ends the test on an unset option, because the next line dereferences it.
        ASSERT_TRUE(group.misra2) << text;
        EXPECT_EQ(*group.misra2, expected) << text;
    }
    // The single word of this option obeys the same exact case: From-File is a path, and the parse
    // after it switches the field over to the word.
    parseCommandLine(description, {"-custom-rules", "From-File"});
    EXPECT_EQ(*group.custom_rules, Custom(type::File(boost::filesystem::path("From-File"))));
    parseCommandLine(description, {"-custom-rules", "from-file"});
    EXPECT_EQ(*group.custom_rules, Custom(CustomEnum::from_file));
}

// These options have no file alternative, so a text that is not exactly one of the words is an
// error, and the error lists the words that would have been accepted.
TEST_F(CodingStandardsCodeMetricsTest, RefusesWhatIsNoWordOfARuleSubset) {
    struct Refused {
        Arguments arguments;
        std::string accepted;
    };
    // The rows fail for different reasons: wrong case in All and Required, a trailing blank in
    // "his ", an empty text for -iso-17961, and for -cert-cpp a word that only -cert-c knows.
    const std::vector<Refused> cases{
        {{"-cert-c", "All"}, "Accepted values: all, all-rules, from-file, publish-2016."},
        {{"-cert-cpp", "all-rules"}, "Accepted values: all, from-file."},
        {{"-autosar-cpp14", "Required"}, "Accepted values: all, automated, from-file, required."},
        {{"-guidelines", "his "}, "Accepted values: all, his, from-file."},
        {{"-iso-17961", ""}, "Accepted values: all, decidable, from-file."},
    };
    for (const auto& c : cases) {
        try {
            // Parsed without parseError because the type of the exception matters here as well as
            // its text.
            parseCommandLine(description, c.arguments);
            // Reached only when the text is accepted. ADD_FAILURE records that and lets the
            // remaining rows run, where FAIL would leave the test.
            ADD_FAILURE() << c.arguments.front();
        } catch (const boost::program_options::invalid_option_value& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.arguments.front()), std::string::npos) << what;
            EXPECT_NE(what.find(c.accepted), std::string::npos) << what;
        }
    }
    // Although -misra-cpp reads other texts as files, an empty one is refused: it is no word, and
    // it is not taken as a path either.
    EXPECT_THROW(parseCommandLine(description, {"-misra-cpp", ""}), boost::program_options::invalid_option_value);
    try {
        // -cert-cpp is a known option, so it is not taken as the value of -cert-c, which then has
        // none. In ReadsWordsAsTypedAndOtherTextsAsFiles an unknown name with a hyphen did become
        // a value.
        parseCommandLine(description, {"-cert-c", "-cert-cpp", "all"});
        ADD_FAILURE();
    } catch (const boost::program_options::invalid_command_line_syntax& error) {
        EXPECT_EQ(error.kind(), boost::program_options::invalid_command_line_syntax::missing_parameter);
    }
}

// One string per option serves two checks. The help is compared with it as it stands, and the list
// in the error message is derived from it, so help and message cannot drift apart unnoticed.
TEST(CodingStandardsCodeMetricsEnumerations, WordsInValueOrderAndTheirAcceptedValues) {
    const auto& factory = CodingStandardsCodeMetrics_Factory::instance();
    struct Words {
        // A reference to the common base lets options of different value types share the table,
        // and it points at the option inside the factory instance.
        const OptionFactory_base& option;
        std::string words;  // the value help: every word, in value order
    };
    // The CERT and ISO words stay in the lists of -misra3 and -misra-cpp although the bans turn
    // them down on many lines. They must still be read as words; as file names they would slip
    // past the bans, as ./CERT-all does.
    const std::vector<Words> cases{
        {factory.misra2,
         "[all-rules|KTR-subset1|KTR-subset2|required-rules|single-unit-rules|system-decidable-rules|from-file|<file>"
         "]"},
        {factory.misra3,
         "[all|all-rules|KTR-subset1|KTR-subset2|mandatory-required-rules|mandatory|mandatory-required|single-unit-"
         "rules|system-decidable-rules|CERT-rules|CERT-all|ISO-17961|from-file|<file>]"},
        {factory.misra_ac_agc,
         "[all-rules|KTR-subset1|KTR-subset2|OBL-rules|OBL-REC-rules|single-unit-rules|system-decidable-rules|from-"
         "file|<file>]"},
        {factory.misra_cpp, "[all-rules|KTR-subset1|KTR-subset2|required-rules|CERT-rules|CERT-all|from-file|<file>]"},
        {factory.jsf_coding_rules, "[all-rules|shall-rules|shall-will-rules|from-file|<file>]"},
        {factory.custom_rules, "[from-file|<file>]"},
        {factory.cert_c, "[all|all-rules|from-file|publish-2016]"},
        {factory.cert_cpp, "[all|from-file]"},
        {factory.autosar_cpp14, "[all|automated|from-file|required]"},
        {factory.guidelines, "[all|his|from-file]"},
        {factory.iso_17961, "[all|decidable|from-file]"},
    };
    for (const auto& c : cases) {
        std::ostringstream help;
        c.option.displayHelp(help, {});
        EXPECT_EQ(help.str(), c.words) << c.option.name();
        // Drops the square brackets, so "[all|from-file]" leaves "all|from-file".
        std::string accepted = c.words.substr(1, c.words.size() - 2);
        // The message lists words only. The file alternative stands last in the help, so
        // everything from its bar onwards can go; an option without one is left as it is.
        if (const auto file = accepted.find("|<file>"); file != std::string::npos) accepted.erase(file);
        // "all|from-file" becomes "all, from-file". The replacement contains no bar, so each round
        // removes one and the loop comes to an end.
        for (std::size_t bar; (bar = accepted.find('|')) != std::string::npos;) accepted.replace(bar, 1, ", ");
        EXPECT_EQ(c.option.additionalSyntaxErrorMessage().value_or(""), "Accepted values: " + accepted + ".")
            << c.option.name();
    }
    std::ostringstream help;
    factory.misra3.displayHelp(help, {"all", "rules.txt", "CERT-all"});
    EXPECT_EQ(help.str(), "[all|<file>|CERT-all]");
    // These two take free text, so there is no closed list of values for an error message to add.
    EXPECT_FALSE(factory.boolean_types.additionalSyntaxErrorMessage());
    EXPECT_FALSE(factory.allowed_pragmas.additionalSyntaxErrorMessage());
}

// compare returns 0 when the left value comes first, 1 when both are equal and 2 when the left
// comes later. Words keep their value order and all stand before files whatever the spelling:
// a.txt would precede from-file alphabetically, yet it sorts after it.
TEST(CodingStandardsCodeMetricsEnumerations, OrdersWordsBeforeFiles) {
    const auto& misra2 = CodingStandardsCodeMetrics_Factory::instance().misra2;
    EXPECT_EQ(misra2.compare(misra2.string2value("all-rules"), misra2.string2value("from-file")), 0);
    EXPECT_EQ(misra2.compare(misra2.string2value("from-file"), misra2.string2value("a.txt")), 0);
    EXPECT_EQ(misra2.compare(misra2.string2value("a.txt"), misra2.string2value("all-rules")), 2);
    EXPECT_EQ(misra2.compare(misra2.string2value("a.txt"), misra2.string2value("a.txt")), 1);
}

// std::tie holds references, so the tuple is valid only as long as the object passed in, and
// comparing two tuples compares field by field. A field missing from this list would not be
// checked by the round trip, so an added option needs its entry here.
auto fieldsOf(const CodingStandardsCodeMetrics& v) {
    return std::tie(v.misra2, v.misra3, v.checkers, v.full_misra, v.disable_checkers, v.enable_checkers, v.misra_ac_agc,
                    v.misra_cpp, v.jsf_coding_rules, v.custom_rules, v.misra3_agc_mode, v.boolean_types, v.code_metrics,
                    v.no_code_metrics, v.allowed_pragmas, v.options_checker_checkers_selection_file,
                    v.checkers_selection_file, v.checkers_activation_file, v.cert_c, v.cert_cpp, v.autosar_cpp14,
                    v.guidelines, v.iso_17961, v.consider_analysis_perimeter_as_trust_boundary);
}

TEST_F(CodingStandardsCodeMetricsTest, CanonicalLineRoundTrips) {
    // Two lines are needed because the activation file excludes options such as -misra2 and
    // -cert-c that the first one sets. Between them they set every field that fieldsOf compares,
    // so none passes merely by being empty on both sides.
    const std::vector<Arguments> lines{
        {"-product",
         "TQ",
         "-misra2",
         "my rules.txt",
         "-misra3",
         "mandatory-required",
         "-checkers",
         "a, b",
         "-checkers",
         "c",
         "-full-misra",
         "-disable-checkers",
         "d",
         "-enable-checkers",
         "e",
         "-misra-ac-agc",
         "OBL-REC-rules",
         "-misra-cpp",
         "From-File",
         "-jsf-coding-rules",
         "shall-will-rules",
         "-custom-rules",
         "from-file",
         "-misra3-agc-mode",
         "-boolean-types",
         "bool_t,B",
         "-code-metrics",
         "-no-code-metrics",
         "-allowed-pragmas",
         "pack(1, 2),once",
         "-options-checker-checkers-selection-file",
         "-checkers-selection-file",
         "sel.xml",
         "-cert-c",
         "publish-2016",
         "-cert-cpp",
         "from-file",
         "-autosar-cpp14",
         "required",
         "-guidelines",
         "his",
         "-iso-17961",
         "decidable",
         "-consider-analysis-perimeter-as-trust-boundary"},
        {"-checkers-activation-file", "act.xml", "-misra3-agc-mode", "-disable-checkers", "x"},
    };
    for (const auto& line : lines) {
        ASSERT_EQ(parseError(description, line), "");
        // A copy, because group refers to the storage that the next parse overwrites.
        const CodingStandardsCodeMetrics first = group;
        const Arguments canonical = canonicalArguments(description);
        ASSERT_EQ(parseError(description, canonical), "");
        EXPECT_TRUE(fieldsOf(group) == fieldsOf(first));
        // Writing the line again after reading it must give the same text, so one pass of
        // normalising is enough.
        EXPECT_EQ(canonicalArguments(description), canonical);
    }
    // The loop ended on the activation-file line, so the first line is parsed again before its
    // values are examined one by one.
    ASSERT_EQ(parseError(description, lines.front()), "");
    // A comma list and a second occurrence end up in one list, and the blank after the comma in
    // "a, b" is dropped.
    EXPECT_EQ(group.checkers, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(group.allowed_pragmas, (std::vector<type::Pragma>{std::string("pack(1, 2)"), std::string("once")}));
    // From-File differs from the word only in case and is therefore held as a path, with its
    // spelling intact.
    EXPECT_EQ(group.misra_cpp->alternative().value, boost::filesystem::path("From-File"));
    EXPECT_EQ(group.misra3->enumeration(), Misra3Enum::mandatory_required);
    // The fallback differs from the expected value, so an unset field fails the comparison.
    EXPECT_EQ(group.cert_c.value_or(CertCEnum::all), CertCEnum::publish_2016);
    const Arguments canonical = canonicalArguments(description);
    const auto misra2 = std::find(canonical.begin(), canonical.end(), "-misra2");
    // Ends the test when the option is missing, since stepping past the end iterator below would
    // be undefined.
    ASSERT_NE(misra2, canonical.end());
    // A value with a blank stays one argument and gets no quotes.
    EXPECT_EQ(*std::next(misra2), "my rules.txt");
}

TEST_F(CodingStandardsCodeMetricsTest, HelpShowsTheOfficialOptionsUnderTheirGroups) {
    std::ostringstream help;
    writeHelp(help, description);
    const std::string text = help.str();
    // Of the 24 options of the group, 20 stand in this section and the order is compared too.
    // -checkers is shown under another heading, and three more do not appear in the help at all.
    EXPECT_EQ(helpNames(description, "Coding Rules"),
              (std::vector<std::string>{"-misra2",
                                        "-misra3",
                                        "-disable-checkers",
                                        "-misra-ac-agc",
                                        "-misra-cpp",
                                        "-jsf-coding-rules",
                                        "-custom-rules",
                                        "-misra3-agc-mode",
                                        "-boolean-types",
                                        "-code-metrics",
                                        "-no-code-metrics",
                                        "-allowed-pragmas",
                                        "-checkers-selection-file",
                                        "-checkers-activation-file",
                                        "-cert-c",
                                        "-cert-cpp",
                                        "-autosar-cpp14",
                                        "-guidelines",
                                        "-iso-17961",
                                        "-consider-analysis-perimeter-as-trust-boundary"}));
    const auto analysis = helpNames(description, "Trovex Analysis");
    EXPECT_NE(std::find(analysis.begin(), analysis.end(), "-checkers"), analysis.end());
    // The position of the heading serves as the starting point for the two searches below, so a
    // similar entry in an earlier section cannot satisfy them.
    const auto section = text.find("Coding Rules\n");
    ASSERT_NE(section, std::string::npos);
    EXPECT_NE(text.find("  -misra2 [all-rules|", section), std::string::npos);
    EXPECT_NE(text.find("  -cert-cpp [all|from-file]\n", section), std::string::npos);
    // These three options are parsed like the others, as the first line of CanonicalLineRoundTrips
    // shows, but the help must not mention them anywhere in its text.
    EXPECT_EQ(text.find("-options-checker-checkers-selection-file"), std::string::npos);
    EXPECT_EQ(text.find("-full-misra"), std::string::npos);
    EXPECT_EQ(text.find("-enable-checkers"), std::string::npos);
    // The blank after the name keeps -checkers-selection-file from matching. A missing entry would
    // give npos, which is larger than any position, so the check fails in that case as well.
    EXPECT_LT(text.find("  -checkers "), section);
}

}  // namespace
}  // namespace orvanta::options
