#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using namespace InputAndStubbing_Types;
using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;
using Paths = List<boost::filesystem::path>;

class InputAndStubbingTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const InputAndStubbing& input = values.inputAndStubbing;
};

TEST_F(InputAndStubbingTest, Rules) {
    const std::pair<Args, std::string> cases[] = {
        {{"-init-stubbing-vars-zero-or-random", "-init-stubbing-vars-random"},
         "-init-stubbing-vars-random and -init-stubbing-vars-zero-or-random cannot be used together."},
        {{"-init-stubbing-vars-zero-or-random"}, ""},
        {{"-function-behavior-specifications", "f.xml", "-code-behavior-specifications", "c.xml"},
         "-function-behavior-specifications f.xml cannot be used together with -code-behavior-specifications c.xml, "
         "which replaces it."},
        {{"-function-behavior-specifications", "f.xml", "-data-range-specifications", "d.txt"}, ""},
        {{"-generate-results-for", "all-headers", "-do-not-generate-results-for", "include-folders"}, ""},
        // Both broken: the stubbing switches are checked first.
        {{"-code-behavior-specifications", "c.xml", "-function-behavior-specifications", "f.xml",
          "-init-stubbing-vars-random", "-init-stubbing-vars-zero-or-random"},
         "-init-stubbing-vars-random and -init-stubbing-vars-zero-or-random cannot be used together."},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(parseError(description, arguments), message) << ::testing::PrintToString(arguments);
    }
}

template <class E>
std::string printedWords() {
    std::string words;
    const auto size = static_cast<int>(Enum<E>::whole().size());
    for (int i = 0; i < size; ++i) words += (i == 0 ? "" : "|") + boost::lexical_cast<std::string>(static_cast<E>(i));
    EXPECT_EQ(boost::lexical_cast<std::string>(static_cast<E>(size)), "");
    return words;
}

TEST(InputAndStubbingEnumerations, PrintEachValueAsItsWord) {
    EXPECT_EQ(printedWords<GenerateResultsSelection>(), "all-headers|source-headers");
    EXPECT_EQ(printedWords<DoNotGenerateResultsSelection>(), "all-headers|include-folders");
    EXPECT_EQ(printedWords<LibraryEnum>(), "none|autosar|i2c_smbus|libcxx");
    EXPECT_EQ(printedWords<AnalyzeLibraryEnum>(), "none|std_string");
}

template <class E>
std::optional<int> readNumber(const std::string& text) {
    try {
        return static_cast<int>(boost::lexical_cast<E>(text));
    } catch (const boost::bad_lexical_cast&) {
        return std::nullopt;
    }
}

struct ReadCase {
    std::optional<int> (*read)(const std::string&);
    const char* text;
    std::optional<int> number;
};

TEST(InputAndStubbingEnumerations, ReadWordsInAnyCaseWithoutOtherSpellings) {
    const ReadCase cases[] = {
        {readNumber<GenerateResultsSelection>, "SOURCE-HEADERS", 1},
        {readNumber<GenerateResultsSelection>, "include-folders", std::nullopt},
        {readNumber<DoNotGenerateResultsSelection>, "Include-Folders", 1},
        {readNumber<DoNotGenerateResultsSelection>, "source-headers", std::nullopt},
        {readNumber<LibraryEnum>, "NONE", 0},
        {readNumber<LibraryEnum>, "I2C_SMBUS", 2},
        {readNumber<LibraryEnum>, "i2c-smbus", std::nullopt},
        {readNumber<LibraryEnum>, "libcxx", 3},
        {readNumber<AnalyzeLibraryEnum>, "Std_String", 1},
        {readNumber<AnalyzeLibraryEnum>, "std-string", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.number) << c.text;
}

TEST_F(InputAndStubbingTest, LibraryShowsOnlyNoneAndAutosarButTakesEveryWord) {
    parseCommandLine(description, {"-library", "LIBCXX", "-analyze-library", "std_string"});
    EXPECT_EQ(input.library, LibraryEnum::libcxx);
    EXPECT_EQ(input.analyze_library, AnalyzeLibraryEnum::std_string);
    try {
        parseCommandLine(description, {"-library", "posix"});
        ADD_FAILURE();
    } catch (const po::invalid_option_value& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("-library"), std::string::npos) << message;
        EXPECT_NE(message.find("Accepted values: none, autosar."), std::string::npos) << message;
    }
    EXPECT_EQ(input.library, LibraryEnum::libcxx);

    std::ostringstream help;
    writeHelp(help, description);
    EXPECT_NE(help.str().find("\n  -library [none|autosar]\n"), std::string::npos) << help.str();
}

TEST_F(InputAndStubbingTest, ResultSelectionsTakeAWordOrCustomPaths) {
    parseCommandLine(description, {"-generate-results-for", "Source-Headers", "-do-not-generate-results-for",
                                   "custom=inc/a.h, b dir/b.h"});
    ASSERT_TRUE(input.generate_results_for && input.generate_results_for->holdsEnumeration());
    EXPECT_EQ(input.generate_results_for->enumeration(), GenerateResultsSelection::source_headers);
    ASSERT_TRUE(input.do_not_generate_results_for && !input.do_not_generate_results_for->holdsEnumeration());
    EXPECT_EQ(input.do_not_generate_results_for->alternative().value, (Paths{"inc/a.h", "b dir/b.h"}));

    const std::pair<const char*, const char*> refused[] = {
        {"-generate-results-for", "include-folders"},
        {"-generate-results-for", "Custom=a.h"},
        {"-generate-results-for", "a.h"},
        {"-do-not-generate-results-for", "source-headers"},
    };
    for (const auto& [name, text] : refused) {
        try {
            parseCommandLine(description, {name, text});
            ADD_FAILURE() << text;
        } catch (const po::invalid_option_value& error) {
            const std::string message = error.what();
            const std::string accepted = std::string(name) == "-generate-results-for"
                                             ? "Accepted values: all-headers, source-headers, custom=..."
                                             : "Accepted values: all-headers, include-folders, custom=...";
            EXPECT_NE(message.find(name), std::string::npos) << message;
            EXPECT_NE(message.find(accepted), std::string::npos) << message;
        }
    }
    EXPECT_EQ(parseError(description, {"-do-not-generate-results-for", "custom=a.h,,b.h"}),
              "-do-not-generate-results-for does not accept 'custom=a.h,,b.h': an item is empty. Accepted values: "
              "all-headers, include-folders, custom=...");
}

TEST_F(InputAndStubbingTest, FunctionListsSplitAtTopLevelCommasAndAccumulate) {
    parseCommandLine(description, {"-functions-to-stub", "f(int, char), v<a,b>::g", "-functions-to-stub", "operator<",
                                   "-termination-functions", "exit,abort"});
    EXPECT_EQ(input.functions_to_stub, (List<type::FunctionName>{{"f(int, char)"}, {"v<a,b>::g"}, {"operator<"}}));
    EXPECT_EQ(input.termination_functions, (List<type::FunctionName>{{"exit"}, {"abort"}}));
    for (const char* refused : {"a,,b", "a,-lang", ""}) {
        EXPECT_THROW(parseCommandLine(description, {"-functions-to-stub", refused}), po::invalid_option_value)
            << refused;
    }
}

TEST_F(InputAndStubbingTest, ARefusedValueSaysWhyOnce) {
    const std::pair<Args, const char*> cases[] = {
        {{"-functions-to-stub", "f,,g"}, "-functions-to-stub does not accept 'f,,g': an item is empty."},
        {{"-data-range-specifications", ""},
         "-data-range-specifications does not accept ''. A file path must not be empty."},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(parseError(description, arguments), message);
    }
}

TEST_F(InputAndStubbingTest, CanonicalLineRoundTrips) {
    parseCommandLine(
        description,
        {"-data-range-specifications", "d r.txt", "-function-behavior-specifications", "f.xml", "-functions-to-stub",
         "f,g", "-init-stubbing-vars-random", "-stub-gencorix-lookup-table-functions", "-termination-functions", "exit",
         "-generate-results-for", "custom=a.h,b.h", "-do-not-generate-results-for", "ALL-HEADERS",
         "-consider-external-array-access-unsafe", "-library", "autosar", "-analyze-library", "none"});
    const Args line = canonicalArguments(description);
    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, line);
    EXPECT_EQ(canonicalArguments(reread), line);
    const InputAndStubbing& i = again.inputAndStubbing;
    EXPECT_EQ(i.data_range_specifications, type::ReadFile("d r.txt"));
    EXPECT_EQ(i.function_behavior_specifications, input.function_behavior_specifications);
    EXPECT_EQ(i.functions_to_stub, input.functions_to_stub);
    EXPECT_EQ(i.termination_functions, input.termination_functions);
    EXPECT_EQ(i.generate_results_for, input.generate_results_for);
    EXPECT_EQ(i.do_not_generate_results_for, input.do_not_generate_results_for);
    EXPECT_EQ(i.library, LibraryEnum::autosar);
    EXPECT_EQ(i.analyze_library, AnalyzeLibraryEnum::none_);
    EXPECT_TRUE(i.init_stubbing_vars_random && i.stub_gencorix_lookup_table_functions &&
                i.consider_external_array_access_unsafe);
    EXPECT_FALSE(i.init_stubbing_vars_zero_or_random);
}

TEST_F(InputAndStubbingTest, HelpLeavesOutOptionsShownUnderUnofficialGroups) {
    std::ostringstream help;
    writeHelp(help, description);
    const std::string text = help.str();
    EXPECT_NE(
        text.find("Input & Stubbing\n  -data-range-specifications <file>\n  -code-behavior-specifications <file>\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("-function-behavior-specifications"), std::string::npos);
    EXPECT_EQ(text.find("-analyze-library"), std::string::npos);
}

}  // namespace
}  // namespace orvanta::options
