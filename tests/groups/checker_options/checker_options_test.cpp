/*
 * Sets one checker flag on a command line, checks its field, then feeds the canonical line to a
 * second, newly built tree, so the flag found there can only come from that line. The help must
 * show the flag alone in its titled section, between blank lines.
 */
#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <sstream>
#include <string>

namespace orvanta::options {
namespace {

TEST(CheckerOptions, TheFlagStandsUnderItsTitleAndRoundTrips) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    parseCommandLine(description, {"-detect-bad-float-op-on-zero"});
    EXPECT_TRUE(values.checkerOptions.detect_bad_float_op_on_zero);

    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, testing::canonicalArguments(description));
    EXPECT_TRUE(again.checkerOptions.detect_bad_float_op_on_zero);

    std::ostringstream help;
    writeHelp(help, description);
    EXPECT_NE(help.str().find("\n\nTrovex Checker Behavior\n  -detect-bad-float-op-on-zero\n\n"), std::string::npos)
        << help.str();
}

}  // namespace
}  // namespace orvanta::options
