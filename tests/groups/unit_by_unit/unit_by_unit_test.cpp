#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <boost/program_options/variables_map.hpp>

#include <sstream>
#include <string>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;

std::string textOf(const Predicate& predicate) {
    std::ostringstream out;
    out << predicate;
    return out.str();
}

/// The heading of the help section in which `line` stands, or "" when help leaves it out.
std::string sectionOf(const std::string& help, const std::string& line) {
    const auto at = help.find("\n" + line + "\n");
    if (at == std::string::npos) return {};
    const auto previousEnd = help.rfind("\n\n", at);  // sections are separated by an empty line
    const auto start = previousEnd == std::string::npos ? 0 : previousEnd + 2;
    return help.substr(start, help.find('\n', start) - start);
}

TEST(UnitByUnit, TheNamedConditionHoldsWhereTheOptionIsGivenAndReadsAsIt) {
    const auto& factory = UnitByUnit_Factory::instance();
    const Predicate unitByUnit(factory.unitByUnitDefinition);
    po::variables_map given;
    given.emplace("unit-by-unit", po::variable_value(boost::any(true), false));
    EXPECT_TRUE(unitByUnit.holds(given));
    EXPECT_FALSE(unitByUnit.holds(po::variables_map()));
    EXPECT_EQ(textOf(unitByUnit), "-unit-by-unit");
    EXPECT_EQ(textOf(!unitByUnit), "not -unit-by-unit");
}

TEST(UnitByUnit, HelpShowsTheOptionUnderSolvaneVerification) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    std::ostringstream help;
    writeHelp(help, description);
    EXPECT_EQ(sectionOf(help.str(), "  -unit-by-unit"), SolvaneVerification_Factory::instance().title().value_or("?"));
}

}  // namespace
}  // namespace orvanta::options
