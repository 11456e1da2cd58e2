#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <boost/program_options/variables_map.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::parseError;
using Args = std::vector<std::string>;

TEST(InitOnlyMode, ExcludesUnitByUnit) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    const std::pair<Args, std::string> cases[] = {
        {{"-unit-by-unit", "-init-only-mode"}, "-init-only-mode cannot be used with -unit-by-unit."},
        {{"-init-only-mode"}, ""},
        {{"-unit-by-unit"}, ""},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(parseError(description, arguments), message) << ::testing::PrintToString(arguments);
        EXPECT_EQ(values.initOnlyMode.init_only_mode, arguments.back() == "-init-only-mode");
        EXPECT_EQ(values.unitByUnit.unit_by_unit, arguments.front() == "-unit-by-unit");
    }
}

TEST(InitOnlyMode, TheNamedConditionHoldsWhereTheOptionIsGivenAndReadsAsIt) {
    const Predicate initOnly(InitOnlyMode_Factory::instance().initOnlyModeDefinition);
    po::variables_map given;
    given.emplace("init-only-mode", po::variable_value(boost::any(true), false));
    EXPECT_TRUE(initOnly.holds(given));
    EXPECT_FALSE(initOnly.holds(po::variables_map()));
    std::ostringstream text;
    text << initOnly << '|' << !initOnly;
    EXPECT_EQ(text.str(), "-init-only-mode|not -init-only-mode");
}

TEST(InitOnlyMode, HelpShowsTheOptionUnderCheckBehavior) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    std::ostringstream help;
    writeHelp(help, description);
    const std::string heading = CheckBehavior_Factory::instance().title().value_or("?") + "\n  -init-only-mode\n";
    EXPECT_NE(help.str().find(heading), std::string::npos) << help.str();
}

}  // namespace
}  // namespace orvanta::options
