/*
 * Checks the general options from parsing to canonical output: exclusions, defaults, synonyms,
 * option names used as values, number syntax and help text. Tests parse through the fixture's
 * description, read the result from the bound values, and often turn it back into a canonical
 * argument list to see how it would be written. Several tests parse repeatedly with the same
 * description, relying on a successful parse to replace earlier values and on a refused one to
 * leave the checked value alone.
 */
#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

// True when the entries appear next to each other and in the given order, so {"-prog", "orvanta"}
// matches an option only together with its value. An empty entries list matches any line that is
// not empty.
bool holdsEntries(const Args& line, const Args& entries) {
    return std::search(line.begin(), line.end(), entries.begin(), entries.end()) != line.end();
}

class GeneralOptionsTest : public ::testing::Test {
protected:
    // Declared first because the description and the reference below are initialized from it.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const GeneralOptions& general = values.generalOptions;
};

TEST_F(GeneralOptionsTest, ImportedCommentsExcludeTheBaselineAndItsComments) {
    // The message has a fixed order: -import-comments is named first even when
    // -do-not-import-comments comes first on the line. The last two cases show that the exclusion
    // needs -import-comments, as the other two options go together.
    const std::pair<Args, std::string> cases[] = {
        {{"-import-comments", "c", "-baseline-folder", "b"}, "-import-comments cannot be used with -baseline-folder."},
        {{"-do-not-import-comments", "-import-comments", "c"},
         "-import-comments cannot be used with -do-not-import-comments."},
        {{"-import-comments", "c"}, ""},
        {{"-baseline-folder", "b", "-do-not-import-comments"}, ""},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(parseError(description, arguments), message) << ::testing::PrintToString(arguments);
    }
}

TEST_F(GeneralOptionsTest, ProgHasADefaultThatAGivenProgramReplaces) {
    parseCommandLine(description, {});
    EXPECT_EQ(general.prog, type::Program{"orvanta"});
    // The default is written as any value is: the line says which program the host will run.
    EXPECT_TRUE(holdsEntries(canonicalArguments(description), {"-prog", "orvanta"}));

    parseCommandLine(description, {"-prog", "my-tool"});
    EXPECT_EQ(general.prog, type::Program{"my-tool"});
    EXPECT_FALSE(holdsEntries(canonicalArguments(description), {"-prog", "orvanta"}));
    EXPECT_TRUE(holdsEntries(canonicalArguments(description), {"-prog", "my-tool"}));

    // Neither an empty name nor one containing a space is a valid program. The second check
    // confirms that the failed parse kept "my-tool" and did not fall back to the default.
    for (const char* refused : {"", "my tool"}) {
        EXPECT_THROW(parseCommandLine(description, {"-prog", refused}), po::invalid_option_value) << refused;
        EXPECT_EQ(general.prog, type::Program{"my-tool"});
    }
}

TEST_F(GeneralOptionsTest, SynonymsSetTheirTargets) {
    parseCommandLine(description, {"-doc", "-h"});
    EXPECT_TRUE(general.documentation);
    EXPECT_TRUE(general.help);
    // The canonical line carries target names only, so a synonym disappears once it has been
    // parsed.
    const Args line = canonicalArguments(description);
    EXPECT_TRUE(holdsEntries(line, {"-documentation"}));
    EXPECT_TRUE(holdsEntries(line, {"-help"}));
    EXPECT_FALSE(holdsEntries(line, {"-doc"}));
    EXPECT_FALSE(holdsEntries(line, {"-h"}));
}

TEST_F(GeneralOptionsTest, OnlyListAllValuesMayTakeAnOptionNameAsItsValue) {
    // Here "-prog" is consumed as the value and does not begin a new option.
    parseCommandLine(description, {"-list-all-values", "-prog"});
    EXPECT_EQ(general.list_all_values, std::string("-prog"));
    // For an ordinary option a following option name means its own value is missing. Synonyms such
    // as -doc and -h count as option names too.
    for (const char* name : {"-prog", "-doc", "-h", "-unit"}) {
        try {
            parseCommandLine(description, {"-verif-version", name});
            // Reached only when parsing did not throw, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << name;
        } catch (const po::invalid_command_line_syntax& error) {
            EXPECT_EQ(error.kind(), po::invalid_syntax::missing_parameter) << name;
            EXPECT_NE(std::string(error.what()).find("-verif-version"), std::string::npos) << error.what();
        }
    }
    // Text values are kept exactly, including outer and repeated spaces, and may be empty. A
    // leading hyphen alone does not disqualify a value: "-x" is accepted for -author.
    parseCommandLine(description, {"-c", " two  words ", "-date", "", "-author", "-x"});
    EXPECT_EQ(general.c, std::string(" two  words "));
    EXPECT_EQ(general.date, std::string());
    EXPECT_EQ(general.author, std::string("-x"));
}

/// Groups digits in threes with a comma, as many national locales do.
struct ThousandsGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // The string holds a character with the numeric value 3, not the digit '3'. The last group
    // size repeats, so a stream using this facet writes 12345 as "12,345".
    std::string do_grouping() const override { return "\3"; }
};

// Makes the grouping locale global for the lifetime of the object, so that streams created
// meanwhile pick it up, and restores the former locale on destruction, even when a test exits
// early.
class GlobalGroupingLocale {
public:
    // The locale owns and releases the facet.
    GlobalGroupingLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new ThousandsGrouping))) {}
    ~GlobalGroupingLocale() { std::locale::global(previous_); }
    // A copy would restore the former locale a second time, possibly while the original still
    // needs the grouping one.
    GlobalGroupingLocale(const GlobalGroupingLocale&) = delete;
    GlobalGroupingLocale& operator=(const GlobalGroupingLocale&) = delete;

private:
    std::locale previous_;
};

TEST_F(GeneralOptionsTest, MaxProcessesIsAnUngroupedDecimalWithoutSign) {
    // Has to be a named object: a temporary would put the old locale back at the end of this
    // statement, before anything is parsed.
    const GlobalGroupingLocale grouping;
    parseCommandLine(description, {"-max-processes", "12345"});
    EXPECT_EQ(general.max_processes, 12345U);
    EXPECT_TRUE(holdsEntries(canonicalArguments(description), {"-max-processes", "12345"}));
    // A plus sign is accepted on input but not kept in the canonical form.
    parseCommandLine(description, {"-max-processes", "+3"});
    EXPECT_EQ(general.max_processes, 3U);
    EXPECT_TRUE(holdsEntries(canonicalArguments(description), {"-max-processes", "3"}));
    // Puts back a value that none of the refused inputs below could be mistaken for, so the check
    // after each failure can detect a partial write.
    parseCommandLine(description, {"-max-processes", "12345"});

    // Reading an unsigned number from a stream would wrap "-1" to a large value and, under this
    // locale, accept "12,345"; both must be refused. The last entry is 2^32, one more than a
    // 32-bit unsigned integer can hold.
    for (const char* refused : {"-1", "-0", "+", "+-1", "12,345", "4x", "", " 4", "4294967296"}) {
        try {
            parseCommandLine(description, {"-max-processes", refused});
            ADD_FAILURE() << refused;
        } catch (const po::invalid_option_value& error) {
            EXPECT_NE(std::string(error.what()).find("-max-processes"), std::string::npos) << error.what();
        }
        EXPECT_EQ(general.max_processes, 12345U) << refused;
    }
}

TEST_F(GeneralOptionsTest, CanonicalLineRoundTrips) {
    // -help appears twice on purpose: the first is the value of -list-all-values, the last is the
    // option itself. The empty author, the values with spaces and the zero are the ones most
    // easily lost when the line is written and read again.
    const Args arguments{"-prog",
                         "p",
                         "-c",
                         "a b",
                         "-date",
                         "2024-01-02",
                         "-author",
                         "",
                         "-documentation",
                         "-list-all-values",
                         "-help",
                         "-verif-version",
                         "2.1",
                         "-results-dir",
                         "out dir",
                         "-tmp-dir-in-results-dir",
                         "-import-comments",
                         "old",
                         "-max-processes",
                         "0",
                         "-xml-annotations-description",
                         "ann.xml",
                         "-help"};
    parseCommandLine(description, arguments);
    EXPECT_EQ(general.list_all_values, std::string("-help"));
    EXPECT_EQ(general.results_dir, type::Directory("out dir"));
    EXPECT_EQ(general.xml_annotations_description, type::File("ann.xml"));
    const Args line = canonicalArguments(description);

    // Fresh values and a fresh description, so whatever is found in them can only come from the
    // canonical line or from defaults.
    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, line);
    // Writing the reread values must reproduce the same line. The field comparisons below then
    // rule out a loss that both outputs would share.
    EXPECT_EQ(canonicalArguments(reread), line);
    const GeneralOptions& g = again.generalOptions;
    EXPECT_EQ(g.prog, general.prog);
    EXPECT_EQ(g.c, general.c);
    EXPECT_EQ(g.date, general.date);
    EXPECT_EQ(g.author, general.author);
    EXPECT_EQ(g.list_all_values, general.list_all_values);
    EXPECT_EQ(g.verif_version, general.verif_version);
    EXPECT_EQ(g.results_dir, general.results_dir);
    EXPECT_EQ(g.import_comments, general.import_comments);
    EXPECT_EQ(g.max_processes, 0U);
    EXPECT_EQ(g.xml_annotations_description, general.xml_annotations_description);
    EXPECT_TRUE(g.documentation && g.help && g.tmp_dir_in_results_dir);
}

TEST_F(GeneralOptionsTest, HelpNamesTheSynonyms) {
    std::ostringstream help;
    writeHelp(help, description);
    const std::string text = help.str();
    // The surrounding newlines require the entry to fill a line by itself, with the option first
    // and its synonym after it.
    EXPECT_NE(text.find("\n  -documentation, -doc\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  -help, -h\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orvanta::options
