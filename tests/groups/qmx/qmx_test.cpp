/*
 * Checks the qmx group through whole command lines: its flags, the raw text of
 * -options-for-sources and the one-character delimiter. Parsed values are read from the shared
 * fields, then written as a canonical line and read into a second, independent set of values to
 * show that nothing is lost. That line also carries entries from other groups, so the tests look
 * for words or runs inside it, or compare its length with that of an empty command line. The help
 * must not show these options.
 */
#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

class QmxTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const Qmx& qmx = values.qmx;
};

TEST_F(QmxTest, ARemoteRunIsEitherPreparedOrFinalized) {
    // The message lists the two flags in its own order, so -finalize-remote comes first although
    // it was typed second.
    EXPECT_EQ(parseError(description, {"-prepare-remote", "-finalize-remote"}),
              "-finalize-remote and -prepare-remote cannot be used together.");
    EXPECT_EQ(parseError(description, {"-prepare-remote"}), "");
    EXPECT_EQ(parseError(description, {"-finalize-remote", "-finalize-remote"}), "");
}

TEST_F(QmxTest, UnitIsTheDesktopFlag) {
    parseCommandLine(description, {"-unit"});
    EXPECT_TRUE(qmx.desktop);
    const Args line = canonicalArguments(description);
    // The synonym sets the target's field, and only the target's name is written back.
    EXPECT_NE(std::find(line.begin(), line.end(), "-desktop"), line.end());
    EXPECT_EQ(std::find(line.begin(), line.end(), "-unit"), line.end());
}

TEST_F(QmxTest, OptionsForSourcesKeepEachOccurrenceAsTyped) {
    // The delimiter is stored but not applied while parsing: "b.c,c.c" stays one text, and an
    // empty occurrence keeps its place in the list.
    parseCommandLine(description, {"-options-for-sources", "a.c;-DX=1, -I inc", "-options-for-sources", "",
                                   "-options-for-sources-delimiter", ";", "-options-for-sources", "b.c,c.c"});
    EXPECT_EQ(qmx.options_for_sources.texts, (Args{"a.c;-DX=1, -I inc", "", "b.c,c.c"}));
    EXPECT_EQ(qmx.options_for_sources_delimiter, ';');
    const Args line = canonicalArguments(description);
    // The three texts are written together and the delimiter after them, although it was typed
    // between the second and the third. The search asks for these words as one unbroken run.
    const Args expected{"-options-for-sources", "a.c;-DX=1, -I inc", "-options-for-sources",           "",
                        "-options-for-sources", "b.c,c.c",           "-options-for-sources-delimiter", ";"};
    EXPECT_NE(std::search(line.begin(), line.end(), expected.begin(), expected.end()), line.end());

    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, line);
    EXPECT_EQ(again.qmx.options_for_sources, qmx.options_for_sources);
    EXPECT_EQ(again.qmx.options_for_sources_delimiter, qmx.options_for_sources_delimiter);
}

TEST_F(QmxTest, TheDelimiterIsOneCharacter) {
    parseCommandLine(description, {"-options-for-sources-delimiter", " "});
    EXPECT_EQ(qmx.options_for_sources_delimiter, ' ');
    for (const char* refused : {"", "ab"}) {
        EXPECT_THROW(parseCommandLine(description, {"-options-for-sources-delimiter", refused}),
                     po::invalid_option_value)
            << refused;
        // A refused line leaves the earlier value in place, here the space set at the start.
        EXPECT_EQ(qmx.options_for_sources_delimiter, ' ');
    }
    EXPECT_THROW(
        parseCommandLine(description, {"-options-for-sources-delimiter", ";", "-options-for-sources-delimiter", ","}),
        po::multiple_occurrences);
}

TEST_F(QmxTest, FlagsRoundTripAndNothingGivenWritesNothing) {
    parseCommandLine(description, {});
    // An empty command line can still write entries from other groups, so its length is the base
    // for the count below.
    const Args empty = canonicalArguments(description);

    parseCommandLine(description, {"-continue-after-easy-setup", "-auto-add-specs", "-desktop",
                                   "-follow-progress-on-log", "-finalize-remote"});
    const Args line = canonicalArguments(description);
    // Five flags add five words, since a flag is written as its name alone.
    EXPECT_EQ(line.size(), empty.size() + 5);
    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, line);
    EXPECT_TRUE(again.qmx.continue_after_easy_setup && again.qmx.auto_add_specs && again.qmx.desktop &&
                again.qmx.follow_progress_on_log && again.qmx.finalize_remote);
    EXPECT_FALSE(again.qmx.prepare_remote);
}

TEST_F(QmxTest, HelpLeavesTheGroupOut) {
    std::ostringstream help;
    writeHelp(help, description);
    // The two spaces match the start of a help entry. The newline after -unit keeps longer names
    // such as -unit-by-unit from matching.
    for (const char* hidden : {"  -desktop", "  -unit\n", "  -prepare-remote", "  -options-for-sources"}) {
        EXPECT_EQ(help.str().find(hidden), std::string::npos) << hidden;
    }
}

}  // namespace
}  // namespace orvanta::options
