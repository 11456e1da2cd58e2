#include <orvanta/options/generated/generated_options.hpp>
#include <orvanta/options/groups/deprecated/deprecated.hpp>

#include "support/parsing.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

using testing::CapturedErrors;
using testing::parseError;
using Args = std::vector<std::string>;
using Scope = Deprecated_Types::ForLoopIndexScope;

class DeprecatedTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const Deprecated& deprecated = values.deprecated;
};

struct LineCase {
    Args arguments;
    std::string error;     // what parsing throws, "" when it succeeds
    std::string warnings;  // what is written to standard error
};

const std::string nowDefault = "'-ignore-constant-overflows' is now the default; remove it from the configuration.";

TEST_F(DeprecatedTest, WarnsAboutAbandonedOptionsAndRefusesTheOneNowDefault) {
    const std::vector<LineCase> cases{
        {{}, "", ""},
        {{"-easy-setup-compile"}, "", "Warning: -easy-setup-compile is deprecated and has no effect.\n"},
        {{"-for-loop-index-scope", "In"}, "", "Warning: -for-loop-index-scope in is deprecated and has no effect.\n"},
        {{"-for-loop-index-scope", "defined_by_dialect", "-easy-setup-compile"},
         "",
         "Warning: -easy-setup-compile is deprecated and has no effect.\n"
         "Warning: -for-loop-index-scope defined-by-dialect is deprecated and has no effect.\n"},
        {{"-ignore-constant-overflows"}, nowDefault, ""},
        {{"-c-ignore-constant-overflows"}, nowDefault, ""},
        {{"-easy-setup-compile", "-c-ignore-constant-overflows"},
         nowDefault,
         "Warning: -easy-setup-compile is deprecated and has no effect.\n"},
        {{"-easy-setup-compile", "-for-loop-index-scope", "sideways"},
         "-for-loop-index-scope does not accept 'sideways'. Accepted values: defined-by-dialect, in, out.",
         ""},
        {{"-for-loop-index-scope", "-easy-setup-compile"}, "-for-loop-index-scope needs a value.", ""},
    };
    for (const auto& line : cases) {
        CapturedErrors errors;
        EXPECT_EQ(parseError(description, line.arguments), line.error);
        EXPECT_EQ(errors.text(), line.warnings);
    }
}

TEST_F(DeprecatedTest, WarnedValuesStayStored) {
    CapturedErrors errors;
    ASSERT_EQ(parseError(description, {"-easy-setup-compile", "-for-loop-index-scope", "OUT"}), "");
    EXPECT_TRUE(deprecated.easy_setup_compile);
    EXPECT_EQ(deprecated.for_loop_index_scope, Scope::out);
    EXPECT_FALSE(deprecated.ignore_constant_overflows);

    EXPECT_EQ(testing::canonicalArguments(description.getDeprecated()),
              (Args{"-easy-setup-compile", "-for-loop-index-scope", "out"}));
}

TEST(DeprecatedGroup, IsLeftOutOfHelp) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    std::ostringstream out;
    writeHelp(out, description);
    for (const char* name : {"-easy-setup-compile", "-ignore-constant-overflows", "-for-loop-index-scope"}) {
        EXPECT_EQ(out.str().find(name), std::string::npos) << name;
    }
    EXPECT_FALSE(Deprecated_Factory::instance().official());
}

}  // namespace
}  // namespace orvanta::options
