/*
 * Checks the two scaling options, a single unsigned number and a list of texts, from parsing
 * through the fields to the canonical line and back. Refused input is told apart by exception
 * type, since a missing value, a bad value, a repeated option and an unknown name each raise a
 * different one.
 */
#include <orvanta/options/generated/generated_options.hpp>

#include "support/parsing.hpp"

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::helpNames;
using Arguments = std::vector<std::string>;

class ScalingTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    // Only this group's entries: other groups add their defaults to the whole line.
    const Scaling_Options& group = description.getScaling();
};

TEST_F(ScalingTest, ValuesLandInTheirFieldsAndRoundTrip) {
    // The comma inside the angle brackets does not split, so the first occurrence gives f and
    // g<a,b>, and the second adds h.
    parseCommandLine(description, {"-inline", "f, g<a,b>", "-k-limiting", "0", "-inline", "h"});
    EXPECT_EQ(values.scaling.k_limiting, boost::optional<unsigned int>(0));
    EXPECT_EQ(values.scaling.inline_, (std::vector<std::string>{"f", "g<a,b>", "h"}));
    const Arguments line = canonicalArguments(group);
    EXPECT_EQ(line, (Arguments{"-k-limiting", "0", "-inline", "f", "-inline", "g<a,b>", "-inline", "h"}));
    parseCommandLine(description, line);
    EXPECT_EQ(canonicalArguments(group), line);
}

TEST_F(ScalingTest, RefusedValues) {
    struct Case {
        Arguments arguments;
        // Chooses which of two exception types the loop expects.
        bool missing;  // a missing value rather than a refused one
    };
    // 4294967296 is one more than a 32-bit unsigned integer can hold, and "f,,g" has an empty
    // element. In the last two cases an option name stands where the value should be.
    for (const auto& refused : {Case{{"-k-limiting", "-1"}, false}, Case{{"-k-limiting", "x"}, false},
                                Case{{"-k-limiting", "4294967296"}, false}, Case{{"-inline", "f,,g"}, false},
                                Case{{"-inline", "-k-limiting"}, true}, Case{{"-k-limiting", "-inline"}, true}}) {
        if (refused.missing) {
            EXPECT_THROW(parseCommandLine(description, refused.arguments), po::invalid_command_line_syntax);
        } else {
            EXPECT_THROW(parseCommandLine(description, refused.arguments), po::invalid_option_value)
                << refused.arguments[1];
        }
    }
    EXPECT_THROW(parseCommandLine(description, {"-k-limiting", "1", "-k-limiting", "2"}), po::multiple_occurrences);
    // The trailing underscore belongs to the C++ member, since inline is a keyword there; it is
    // not accepted on the command line.
    EXPECT_THROW(parseCommandLine(description, {"-inline_", "f"}), po::unknown_option);
}

TEST_F(ScalingTest, TheKeywordOptionHasAGetterUnderItsName) {
    // Equal addresses show that both getters return the same description.
    EXPECT_EQ(&group.get_inline(), &group.get_inline_());
    EXPECT_EQ(group.get_inline().factory().name(), "inline");
}

TEST_F(ScalingTest, HelpShowsTheGroupUnderItsName) {
    EXPECT_EQ(helpNames(description, "Scaling"), (std::vector<std::string>{"-k-limiting", "-inline"}));
}

}  // namespace
}  // namespace orvanta::options
