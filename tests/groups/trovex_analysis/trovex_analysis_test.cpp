#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;
using TrovexAnalysis_Types::SystemInputsSelection;

class TrovexAnalysisTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const TrovexAnalysis& trovex = values.trovexAnalysis;
};

struct RuleCase {
    Args arguments;
    std::string message;  // "" when the line is accepted
};

TEST_F(TrovexAnalysisTest, Rules) {
    const RuleCase cases[] = {
        {{"-system-inputs-from", "auto"}, "-system-inputs-from requires -checks-using-system-input-values."},
        {{"-product", "TQ", "-lang", "C", "-system-inputs-from", "custom=f"},
         "-system-inputs-from requires -checks-using-system-input-values."},
        {{"-checks-using-system-input-values"}, ""},
        // Trovex on C sources takes every value of -system-inputs-from.
        {{"-product", "orvanta-trovex", "-lang", "C-CPP", "-checks-using-system-input-values", "-system-inputs-from",
          "uncalled"},
         ""},
        {{"-product", "TQ", "-lang", "C", "-checks-using-system-input-values", "-system-inputs-from", "custom=f,g"},
         ""},
        {{"-generate-integration-context-info"},
         "-generate-integration-context-info requires -product orvanta-trovex-server."},
        {{"-product", "orvanta-trovex", "-generate-integration-context-info"},
         "-generate-integration-context-info requires -product orvanta-trovex-server."},
        {{"-product", "orvanta-trovex-server", "-generate-integration-context-info"}, ""},
        // Both broken: the requirement on the system inputs is checked first.
        {{"-generate-integration-context-info", "-system-inputs-from", "all"},
         "-system-inputs-from requires -checks-using-system-input-values."},
        {{"-baseline-folder", "base", "-do-not-import-integration-context-info", "-do-not-import-comments"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseError(description, c.arguments), c.message) << ::testing::PrintToString(c.arguments);
    }
}

TEST_F(TrovexAnalysisTest, SystemInputsFromReadsAWordInAnyCase) {
    const std::pair<const char*, SystemInputsSelection> cases[] = {
        {"all", SystemInputsSelection::all},
        {"UNCALLED", SystemInputsSelection::uncalled},
        {"Auto", SystemInputsSelection::auto_},
    };
    for (const auto& [text, expected] : cases) {
        parseCommandLine(description, {"-checks-using-system-input-values", "-system-inputs-from", text});
        ASSERT_TRUE(trovex.system_inputs_from) << text;
        ASSERT_TRUE(trovex.system_inputs_from->holdsEnumeration()) << text;
        EXPECT_EQ(trovex.system_inputs_from->enumeration(), expected) << text;
    }
}

TEST_F(TrovexAnalysisTest, SystemInputsFromReadsACustomListOfFunctions) {
    parseCommandLine(description, {"-checks-using-system-input-values", "-system-inputs-from",
                                   "custom=all, f(int, char) ,v<a,b>::g"});
    ASSERT_TRUE(trovex.system_inputs_from);
    ASSERT_FALSE(trovex.system_inputs_from->holdsEnumeration());
    EXPECT_EQ(trovex.system_inputs_from->alternative().value,
              (List<type::FunctionName>{{"all"}, {"f(int, char)"}, {"v<a,b>::g"}}));
    const Args line = canonicalArguments(description);
    const Args expected{"-system-inputs-from", "custom=all,f(int, char),v<a,b>::g"};
    EXPECT_NE(std::search(line.begin(), line.end(), expected.begin(), expected.end()), line.end());
}

TEST_F(TrovexAnalysisTest, SystemInputsFromRefusesOtherTexts) {
    for (const char* text : {"Custom=f", "custom=f,,g", "custom=, f", "all ", " all", "f", ""}) {
        try {
            parseCommandLine(description, {"-checks-using-system-input-values", "-system-inputs-from", text});
            ADD_FAILURE() << text;
        } catch (const boost::program_options::invalid_option_value& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("-system-inputs-from"), std::string::npos) << message;
            const bool emptyItem = std::string(text).find(',') != std::string::npos;
            EXPECT_NE(
                message.find(emptyItem ? "': an item is empty." : "Accepted values: all, uncalled, auto, custom=..."),
                std::string::npos)
                << message;
        }
        EXPECT_FALSE(trovex.checks_using_system_input_values) << text;
    }
}

TEST_F(TrovexAnalysisTest, CanonicalLineRoundTrips) {
    parseCommandLine(description,
                     {"-product", "orvanta-trovex-server", "-do-not-import-comments",
                      "-generate-integration-context-info", "-baseline-folder", "a \"b\"/c&d", "-system-inputs-from",
                      "custom=f", "-checks-using-system-input-values", "-do-not-import-integration-context-info"});
    EXPECT_EQ(*trovex.baseline_folder, type::Directory("a \"b\"/c&d"));
    const Args line = canonicalArguments(description);

    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, line);
    EXPECT_EQ(canonicalArguments(reread), line);
    EXPECT_EQ(again.trovexAnalysis.system_inputs_from, trovex.system_inputs_from);
    EXPECT_EQ(again.trovexAnalysis.baseline_folder, trovex.baseline_folder);
    for (bool flag :
         {again.trovexAnalysis.checks_using_system_input_values, again.trovexAnalysis.generate_integration_context_info,
          again.trovexAnalysis.do_not_import_integration_context_info, again.trovexAnalysis.do_not_import_comments}) {
        EXPECT_TRUE(flag);
    }
}

TEST_F(TrovexAnalysisTest, HelpShowsOnlyTheOfficialOptions) {
    std::ostringstream help;
    writeHelp(help, description);
    const std::string text = help.str();
    EXPECT_NE(
        text.find(
            "\n  -checks-using-system-input-values\n  -system-inputs-from [all|uncalled|auto|custom=<function>,...]\n"),
        std::string::npos)
        << text;
    for (const char* hidden : {"-generate-integration-context-info", "-baseline-folder",
                               "-do-not-import-integration-context-info", "-do-not-import-comments"}) {
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    }
}

}  // namespace
}  // namespace orvanta::options
