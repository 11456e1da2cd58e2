/*
 * Parses whole command lines against the full generated option set and checks how the deprecated
 * group reacts: two options are accepted with a warning on standard error, while a third is
 * refused with an error. The fixture ties a description to a values object, so what is parsed
 * through the one is read back from the other. The remaining tests query the group's factory
 * directly for its options, rules and synonyms, and check that help text leaves the group out.
 */
#include <orvanta/options/generated/generated_options.hpp>
#include <orvanta/options/groups/deprecated/deprecated.hpp>

#include "support/parsing.hpp"

#include <map>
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
    // Must stay declared before the description and the reference below, since members are
    // initialized in declaration order and both are bound to this object.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const Deprecated& deprecated = values.deprecated;
};

struct LineCase {
    Args arguments;
    std::string error;     // what parsing throws, "" when it succeeds
    std::string warnings;  // what is written to standard error
};

// Expected for the synonym as well: the message names the target option, whichever spelling was
// typed.
const std::string nowDefault = "'-ignore-constant-overflows' is now the default; remove it from the configuration.";

TEST_F(DeprecatedTest, WarnsAboutAbandonedOptionsAndRefusesTheOneNowDefault) {
    // Warnings follow the order of the group's rules, not of the command line: with
    // -for-loop-index-scope given first, the -easy-setup-compile warning still comes first. They
    // also show the canonical value, so "In" is reported as "in" and "defined_by_dialect" as
    // "defined-by-dialect". A bad value such as "sideways" fails before any warning is written,
    // whereas the refusal of -ignore-constant-overflows comes after the -easy-setup-compile
    // warning.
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
        // A warning stops nothing: the groups after this one still check their rules.
        {{"-easy-setup-compile", "-report-output-format", "pdf"},
         "-report-output-format requires -report-template.",
         "Warning: -easy-setup-compile is deprecated and has no effect.\n"},
    };
    // The cases share one description, so they also require that a parse starts afresh: the plain
    // -ignore-constant-overflows line expects no warning although earlier lines set
    // -easy-setup-compile.
    for (const auto& line : cases) {
        // Created anew for each case and before parsing, so the text compared belongs to this line
        // alone.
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

    // The group's own description writes its arguments back in option order and canonical
    // spelling, so the typed "OUT" returns as "out".
    EXPECT_EQ(testing::canonicalArguments(description.getDeprecated()),
              (Args{"-easy-setup-compile", "-for-loop-index-scope", "out"}));
}

TEST(DeprecatedGroup, ListsItsOptionsAndRulesInOrder) {
    const auto& factory = Deprecated_Factory::instance();
    EXPECT_EQ(factory.groupName(), "Deprecated");
    EXPECT_EQ(factory.key(), "DEPRECATED");
    EXPECT_FALSE(factory.title());
    std::vector<std::string> names;
    for (const OptionFactory_base* option : factory.options()) {
        names.push_back(option->name());
        EXPECT_EQ(option->flags(), 0u) << option->name();
        EXPECT_FALSE(option->displayGroup()) << option->name();
        EXPECT_EQ(option->multiOccurrencePolicy(), MultiOccurrencePolicy::single) << option->name();
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"ignore-constant-overflows", "easy-setup-compile", "for-loop-index-scope"}));
    std::vector<std::string> rules;
    for (const auto& rule : factory.constraints()) {
        std::ostringstream out;
        rule->display(out);
        rules.push_back(out.str());
    }
    // The rule order differs from the option order above: the -easy-setup-compile warning precedes
    // the refusal, which is why a line giving both options yields the warning and then the error.
    EXPECT_EQ(rules, (std::vector<std::string>{
                         "WarnAbandoned1 (-easy-setup-compile)",
                         "RemovalForDefault2 (-ignore-constant-overflows)",
                         "WarnAbandoned1 (-for-loop-index-scope)",
                     }));

    Deprecated fields;
    const Deprecated_Options description(factory, fields);
    EXPECT_EQ(description.synonyms(),
              (std::map<std::string, std::string>{{"c-ignore-constant-overflows", "ignore-constant-overflows"}}));
}

TEST(DeprecatedGroup, IsLeftOutOfHelp) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    std::ostringstream out;
    writeHelp(out, description);
    // A plain substring search, so it also catches the synonym: "-c-ignore-constant-overflows"
    // contains "-ignore-constant-overflows".
    for (const char* name : {"-easy-setup-compile", "-ignore-constant-overflows", "-for-loop-index-scope"}) {
        EXPECT_EQ(out.str().find(name), std::string::npos) << name;
    }
    EXPECT_FALSE(Deprecated_Factory::instance().official());
}

}  // namespace
}  // namespace orvanta::options
