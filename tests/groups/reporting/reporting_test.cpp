/*
 * Checks the reporting group on its own, with a description built from that group's factory
 * instead of the one for all groups. Lines are parsed into the fixture's values, which are then
 * compared or written back, and the last test asks the factory directly for its help and error
 * texts.
 */
#include <orvanta/options/groups/reporting/reporting.hpp>

#include "support/parsing.hpp"

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;

class ReportingTest : public ::testing::Test {
protected:
    // Declared before the description, which is built with a reference to it.
    Reporting values;
    Reporting_Options description{Reporting_Factory::instance(), values};
};

TEST_F(ReportingTest, ReadsTheFormatInAnyCaseAndWritesItsWord) {
    // Letter case is ignored on input, and the written line uses the official spelling, so pDf
    // returns as PDF.
    for (const char* word : {"pdf", "PDF", "pDf"}) {
        parseCommandLine(description, {"-report-template", "t.rpt", "-report-output-format", word});
        ASSERT_TRUE(values.report_output_format);
        EXPECT_EQ(*values.report_output_format, Reporting_Types::ReportOutputFormat::PDF);
        EXPECT_EQ(canonicalArguments(description),
                  (std::vector<std::string>{"-report-template", "t.rpt", "-report-output-format", "PDF"}));
    }
}

TEST_F(ReportingTest, RefusesOtherWordsWithTheAcceptedValues) {
    // Spaces are not trimmed: " pdf" is refused although "pdf" is accepted.
    for (const char* word : {"docx", "", " pdf", "pdf "}) {
        try {
            parseCommandLine(description, {"-report-template", "t.rpt", "-report-output-format", word});
            // Reached when the parse throws nothing, which means the word was wrongly accepted.
            FAIL() << word;
        } catch (const boost::program_options::invalid_option_value& error) {
            EXPECT_NE(std::string(error.what()).find("Accepted values: HTML, PDF, Word."), std::string::npos);
        }
        // The template was valid and came first, yet it must not be stored, because a refused line
        // leaves the values untouched.
        EXPECT_FALSE(values.report_template);
    }
}

TEST_F(ReportingTest, FormatAndNameRequireTheTemplate) {
    EXPECT_EQ(parseError(description, {"-report-output-format", "pdf"}),
              "-report-output-format requires -report-template.");
    EXPECT_EQ(parseError(description, {"-report-output-name", "x"}), "-report-output-name requires -report-template.");
    // The requirement does not depend on the order of the options, and PDF is plain text here, not
    // a format.
    EXPECT_EQ(parseError(description, {"-report-output-name", "PDF", "-report-template", "t"}), "");
    EXPECT_EQ(*values.report_output_name, "PDF");
}

TEST(ReportingEnumeration, HelpAndMessage) {
    const auto& factory = Reporting_Factory::instance();
    std::ostringstream help;
    // With an empty restriction list the help shows the full set of words.
    factory.report_output_format.displayHelp(help, {});
    EXPECT_EQ(help.str(), "[HTML|PDF|Word]");
    EXPECT_EQ(factory.report_output_format.additionalSyntaxErrorMessage().value_or(""),
              "Accepted values: HTML, PDF, Word.");
    EXPECT_FALSE(factory.report_template.additionalSyntaxErrorMessage());
    using Format = boost::optional<Reporting_Types::ReportOutputFormat>;
    // Comparing an unset format with a set one gives 0, the same result as for equal values.
    EXPECT_EQ(factory.report_output_format.compare(Format(), Format(Reporting_Types::ReportOutputFormat::HTML)), 0);
}

}  // namespace
}  // namespace orvanta::options
