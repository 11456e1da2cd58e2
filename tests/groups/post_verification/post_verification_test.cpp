/*
 * Checks the option group that holds a single free-text command, first through parsed command
 * lines and then through the group's own catalogue entry. The fixture ties one description to one
 * set of values, so a parse writes into the fields the test then reads. The text goes in through
 * parseError and comes back out through canonicalArguments, asked of this group alone.
 */
#include <orvanta/options/generated/generated_options.hpp>
#include <orvanta/options/groups/post_verification/post_verification.hpp>

#include "support/parsing.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

class PostVerificationTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
};

TEST_F(PostVerificationTest, KeepsTheCommandWholeAndWritesItBack) {
    // The empty command and the one with outer spaces show that text is neither trimmed nor taken
    // as absent; "a,b" shows that a comma does not split it.
    for (const std::string command : {"sh post.sh --mode=a,b", "", " spaced "}) {
        ASSERT_EQ(parseError(description, {"-post-analysis-command", command}), "") << command;
        // Ends the test when the field is unset, because the next line dereferences it.
        ASSERT_TRUE(values.postVerification.post_analysis_command);
        EXPECT_EQ(values.postVerification.post_analysis_command->value, command);
        EXPECT_EQ(canonicalArguments(description.getPostVerification()), (Args{"-post-analysis-command", command}));
    }
    // The same description still holds the loop's last command, so this parse must clear it.
    ASSERT_EQ(parseError(description, {}), "");
    EXPECT_FALSE(values.postVerification.post_analysis_command);
    EXPECT_TRUE(canonicalArguments(description.getPostVerification()).empty());
}

TEST_F(PostVerificationTest, RefusesAnOptionNameAsTheCommandAndASecondCommand) {
    // A word that is itself an option name does not count as the value, so the command is reported
    // as missing.
    EXPECT_EQ(parseError(description, {"-post-analysis-command", "-main-generator"}),
              "-post-analysis-command needs a value.");
    EXPECT_EQ(parseError(description, {"-post-analysis-command", "a", "-post-analysis-command", "b"}),
              "-post-analysis-command may be given only once.");
}

TEST_F(PostVerificationTest, HasItsOwnHelpSection) {
    std::ostringstream out;
    writeHelp(out, description);
    const std::string help = out.str();
    const auto section = help.find("Post Verification\n");
    ASSERT_NE(section, std::string::npos);
    // The section runs to the first blank line, and the + 1 keeps the newline that ends its last
    // entry, which the search below needs. With the heading at 100 and the blank line found at
    // 180, the length is 81.
    const std::string postHelp = help.substr(section, help.find("\n\n", section) + 1 - section);
    EXPECT_NE(postHelp.find("\n  -post-analysis-command <command>\n"), std::string::npos) << postHelp;
}

TEST(PostVerificationCatalogue, HoldsOneCommandAndNoRule) {
    const auto& factory = PostVerification_Factory::instance();
    EXPECT_EQ(factory.groupName(), "PostVerification");
    EXPECT_EQ(factory.key(), "POST_VERIFICATION");
    EXPECT_EQ(factory.title().value_or(""), "Post Verification");
    ASSERT_EQ(factory.options().size(), 1u);
    // Comparing addresses shows that the list points at the factory's own member rather than at a
    // copy.
    EXPECT_EQ(factory.options()[0], &factory.post_analysis_command);
    EXPECT_EQ(factory.post_analysis_command.name(), "post-analysis-command");
    EXPECT_EQ(factory.post_analysis_command.flags(), 0u);
    EXPECT_FALSE(factory.post_analysis_command.displayGroup());
    EXPECT_EQ(factory.post_analysis_command.multiOccurrencePolicy(), MultiOccurrencePolicy::single);
    EXPECT_TRUE(factory.constraints().empty());
}

}  // namespace
}  // namespace orvanta::options
