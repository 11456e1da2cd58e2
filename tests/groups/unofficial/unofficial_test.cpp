#include <orvanta/options/generated/generated_options.hpp>
#include <orvanta/options/groups/unofficial/unofficial.hpp>

#include "support/parsing.hpp"

#include <boost/lexical_cast.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

class UnofficialTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const Unofficial& unofficial = values.unofficial;

    /// The canonical entries of this group alone: other groups may write defaults of their own.
    Args groupLine() const { return canonicalArguments(description.getUnofficial()); }
};

// ---------------------------------------------------------------------------------------------------------------
// The catalogue

TEST(UnofficialCatalogue, ListsItsOptionsInOrderWithTheirFlags) {
    const auto& factory = Unofficial_Factory::instance();
    const auto& options = factory.options();
    ASSERT_EQ(options.size(), 182u);
    EXPECT_EQ(options.front()->name(), "to-tq");
    EXPECT_EQ(options.back()->name(), "defect-in-macro");
    EXPECT_EQ(options[73]->name(), "force-data-races");
    EXPECT_EQ(options[158]->name(), "password");
    EXPECT_EQ(options[163]->name(), "keep-orvanta-job-on-sheduler");
    EXPECT_EQ(options[169]->name(), "change-default-ARGUMENT-POINTS-TO-INITIALIZED-VALUE");

    std::set<std::string> mayNameOption, recorded8;
    std::map<Shape, int> shapes;
    for (const OptionFactory_base* option : options) {
        EXPECT_NE(option->name(), "force-race-conditions");
        EXPECT_FALSE(option->displayGroup()) << option->name();
        EXPECT_FALSE(option->flagBit2() || option->flagBit0()) << option->name();
        EXPECT_TRUE(option->defaultValue().empty()) << option->name();
        EXPECT_EQ(option->isSecret(), option->name() == "password");
        if ((option->flags() & valueMayNameOption) != 0) mayNameOption.insert(option->name());
        if (option->flagBit3()) recorded8.insert(option->name());
        ++shapes[option->shape()];
    }
    EXPECT_EQ(
        mayNameOption,
        (std::set<std::string>{"extra-flags", "c-extra-flags", "cfe-extra-flags", "autosar-cfe-extra-flags",
                               "cpp-extra-flags", "cppfe-extra-flags", "ada-extra-flags", "il-extra-flags",
                               "concolic-extra-flags", "ada95-extra-flags", "packaging-extra-flags", "dvo-extra-flags",
                               "modularize-extra-flags", "vvir-extra-flags", "impact-extra-flags"}));
    EXPECT_EQ(recorded8, (std::set<std::string>{"from-k-launch", "no-download"}));
    EXPECT_EQ(shapes,
              (std::map<Shape, int>{{Shape::flag, 114}, {Shape::counter, 1}, {Shape::single, 39}, {Shape::list, 28}}));
    EXPECT_EQ(factory.constraints().size(), 18u);
    EXPECT_FALSE(factory.official());
    EXPECT_FALSE(factory.title());
    EXPECT_EQ(factory.key(), "UNOFFICIAL");
    EXPECT_EQ(factory.debug_db.multiOccurrencePolicy(), MultiOccurrencePolicy::accumulate);
}

TEST_F(UnofficialTest, HelpLeavesTheGroupOut) {
    std::ostringstream help;
    writeHelp(help, description);
    EXPECT_EQ(help.str().find("-to-tq"), std::string::npos);
    EXPECT_EQ(help.str().find("-password"), std::string::npos);
    EXPECT_EQ(help.str().find("-force-race-conditions"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------------------------
// Values

TEST_F(UnofficialTest, ExtraFlagsTakeOneItemPerOccurrenceAsTyped) {
    ASSERT_EQ(parseError(description, {"-extra-flags", "-debug", "-c-extra-flags", "-Wall", "-c-extra-flags",
                                       " a, b(c,d) ", "-c-extra-flags", "", "-impact-extra-flags", "-extra-flags"}),
              "");
    EXPECT_EQ(unofficial.extra_flags, (Args{"-debug"}));
    EXPECT_EQ(unofficial.c_extra_flags, (Args{"-Wall", " a, b(c,d) ", ""}));
    EXPECT_EQ(unofficial.impact_extra_flags, (Args{"-extra-flags"}));
    EXPECT_FALSE(unofficial.debug);
    EXPECT_FALSE(unofficial.Wall);
}

TEST_F(UnofficialTest, OtherListsSplitAtCommasAndRefuseAnOptionName) {
    ASSERT_EQ(parseError(description, {"-profile-points", "a, f(int, char)", "-profile-points", "v<a,b>::g",
                                       "-stub-files", "s1.c,s2.c", "-iquote", "inc"}),
              "");
    EXPECT_EQ(unofficial.profile_points, (Args{"a", "f(int, char)", "v<a,b>::g"}));
    ASSERT_EQ(unofficial.stub_files.size(), 1u);
    EXPECT_EQ(unofficial.stub_files.front().value.string(), "s1.c,s2.c");
    EXPECT_THROW(parseCommandLine(description, {"-profile-points", "-Wall"}),
                 boost::program_options::invalid_command_line_syntax);
    EXPECT_THROW(parseCommandLine(description, {"-checkers-sq", "a,-Wall", "-product", "TQ"}),
                 boost::program_options::invalid_option_value);
    EXPECT_THROW(parseCommandLine(description, {"-modules", "-1"}), boost::program_options::invalid_option_value);
    EXPECT_THROW(parseCommandLine(description, {"-to-tq", "a", "-to-tq", "b"}),
                 boost::program_options::multiple_occurrences);
}

TEST_F(UnofficialTest, DebugDbCountsAndStaysAtItsMaximum) {
    ASSERT_EQ(parseError(description, {"-debug-db", "-debug-db", "-debug-db"}), "");
    EXPECT_EQ(unofficial.debug_db.count, 3);
    EXPECT_EQ(groupLine(), (Args{"-debug-db", "-debug-db", "-debug-db"}));

    const Args many(65536, "-debug-db");
    ASSERT_EQ(parseError(description, many), "");
    EXPECT_EQ(unofficial.debug_db.count, 65535);

    type::IncrementedFlag flag{65534};
    flag.increment();
    flag.increment();
    EXPECT_EQ(flag.count, 65535);

    ASSERT_EQ(parseError(description, {}), "");
    EXPECT_EQ(unofficial.debug_db.count, 0);
    EXPECT_EQ(groupLine(), Args{});
}

TEST_F(UnofficialTest, TheSynonymSetsItsTargetAndNeverShows) {
    ASSERT_EQ(parseError(description, {"-force-race-conditions"}), "");
    EXPECT_TRUE(unofficial.force_data_races);
    EXPECT_EQ(groupLine(), (Args{"-force-data-races"}));

    const OptionsDescription& group = description.getUnofficial();
    ASSERT_EQ(group.options().size(), 183u);
    EXPECT_EQ(&group.options()[73]->factory(), &Unofficial_Factory::instance().force_data_races);
    EXPECT_EQ(group.options()[74]->name(), "force-race-conditions");
    EXPECT_EQ(&group.options()[74]->target(), group.options()[73]);
    EXPECT_EQ(group.synonyms(), (std::map<std::string, std::string>{{"force-race-conditions", "force-data-races"}}));
}

TEST_F(UnofficialTest, TheSchedulerOptionKeepsItsSpelling) {
    ASSERT_EQ(parseError(description, {"-keep-orvanta-job-on-sheduler"}), "");
    EXPECT_TRUE(unofficial.keep_orvanta_job_on_sheduler);
    EXPECT_THROW(parseCommandLine(description, {"-keep-orvanta-job-on-scheduler"}),
                 boost::program_options::unknown_option);
}

TEST_F(UnofficialTest, ThePasswordStaysInItsFieldAndOutOfMessages) {
    const std::string secret = "s3cr3t-Pw";
    ASSERT_EQ(parseError(description, {"-password", secret}), "");
    ASSERT_TRUE(unofficial.password);
    EXPECT_EQ(*unofficial.password, secret);
    EXPECT_EQ(groupLine(), (Args{"-password", secret}));

    const std::vector<Args> mistakes = {
        {"-password", secret, "-password", "other"},
        {"-password", secret, "-try-catch"},
        {"-password", secret, "-product", "TQ", "-static-values-in-source-tooltips"},
        {"-password", secret, "stray"},
        {"-password", secret, "-no-such-option"},
    };
    for (const auto& arguments : mistakes) {
        const std::string message = parseError(description, arguments);
        EXPECT_NE(message, "");
        EXPECT_EQ(message.find(secret), std::string::npos) << message;
    }
    const auto& entry = Unofficial_Factory::instance().password;
    const std::string shown = entry.messageHasValue(boost::optional<std::string>(secret));
    EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
}

TEST_F(UnofficialTest, TheCanonicalLineReadsBack) {
    const Args arguments = {"-product",
                            "orvanta-trovex-server",
                            "-to-tq",
                            "",
                            "-debug-db",
                            "-debug-db",
                            "-profile-points",
                            "a,b",
                            "-extra-flags",
                            "-O2",
                            "-extra-flags",
                            "x,y",
                            "-import-dir",
                            "dir with blank",
                            "-modules",
                            "4294967295",
                            "-stub-files",
                            "s,t.c",
                            "-force-race-conditions",
                            "-standard-library-functions",
                            "USER-Defined",
                            "-generate-results-behavior",
                            "hide-results",
                            "-defect-in-macro",
                            "Parameter_Only",
                            "-password",
                            "pw",
                            "-generate-integration-context-info-uri",
                            "http://h:1/x",
                            "-Wall",
                            "-change-default-ARGUMENT-POINTS-TO-INITIALIZED-VALUE"};
    ASSERT_EQ(parseError(description, arguments), "");
    const Args expected = {"-to-tq",
                           "",
                           "-debug-db",
                           "-debug-db",
                           "-profile-points",
                           "a",
                           "-profile-points",
                           "b",
                           "-extra-flags",
                           "-O2",
                           "-extra-flags",
                           "x,y",
                           "-Wall",
                           "-import-dir",
                           "dir with blank",
                           "-modules",
                           "4294967295",
                           "-force-data-races",
                           "-stub-files",
                           "s,t.c",
                           "-standard-library-functions",
                           "user-defined",
                           "-password",
                           "pw",
                           "-change-default-ARGUMENT-POINTS-TO-INITIALIZED-VALUE",
                           "-generate-results-behavior",
                           "hide-results",
                           "-generate-integration-context-info-uri",
                           "http://h:1/x",
                           "-defect-in-macro",
                           "parameter_only"};
    EXPECT_EQ(groupLine(), expected);

    const Args line = canonicalArguments(description);

    const Unofficial first = unofficial;
    ASSERT_EQ(parseError(description, line), "");
    EXPECT_EQ(canonicalArguments(description), line);
    EXPECT_EQ(unofficial.extra_flags, first.extra_flags);
    EXPECT_EQ(unofficial.profile_points, first.profile_points);
    EXPECT_EQ(unofficial.debug_db, first.debug_db);
    EXPECT_EQ(unofficial.modules, first.modules);
    EXPECT_EQ(unofficial.defect_in_macro, first.defect_in_macro);
    EXPECT_EQ(unofficial.standard_library_functions, first.standard_library_functions);
    EXPECT_EQ(unofficial.password, first.password);
}

// ---------------------------------------------------------------------------------------------------------------
// Enumerations

struct WordCase {
    const char* option;
    const char* typed;
    const char* written;  // null: refused
};

TEST_F(UnofficialTest, EnumerationWordsAndTheirCaseRules) {
    const WordCase cases[] = {
        {"-standard-library-functions", "disabled", "disabled"},
        {"-standard-library-functions", "ORVANTA-DEFINED", "orvanta-defined"},
        {"-standard-library-functions", "user-defined", "user-defined"},
        {"-standard-library-functions", "User-Defined-Outside-Headers-Only", "user-defined-outside-headers-only"},
        {"-standard-library-functions", "user_defined", nullptr},
        {"-standard-library-functions", "user-defined-outside", nullptr},
        {"-generate-results-behavior", "show-results", "show-results"},
        {"-do-not-generate-results-behavior", "skip-analysis", "skip-analysis"},
        {"-do-not-generate-results-behavior", "Skip-analysis", nullptr},
        {"-generate-results-behavior", "HIDE-RESULTS", nullptr},
        {"-defect-in-macro", "Origin", "origin"},
        {"-defect-in-macro", "definition", "definition"},
        {"-defect-in-macro", "EXPANDED", "expanded"},
        {"-defect-in-macro", "PARAMETER_only", "parameter_only"},
        {"-defect-in-macro", "parameter-only", nullptr},
        {"-defect-in-macro", "", nullptr},
        {"-defect-in-macro", " origin", nullptr},
        {"-defect-in-macro", "origin ", nullptr},
    };
    for (const auto& c : cases) {
        const std::string message = parseError(description, {c.option, c.typed});
        if (c.written == nullptr) {
            EXPECT_NE(message.find(c.option), std::string::npos) << c.typed << ": " << message;
            EXPECT_NE(message.find("Accepted values: "), std::string::npos) << c.typed << ": " << message;
        } else {
            EXPECT_EQ(message, "") << c.typed;
            EXPECT_EQ(groupLine(), (Args{c.option, c.written})) << c.typed;
        }
    }
}

TEST(UnofficialEnumerations, AcceptedValuesHelpAndNumbers) {
    const auto& factory = Unofficial_Factory::instance();
    struct TextCase {
        const OptionFactory_base& option;
        const char* accepted;
        const char* help;
    };
    const TextCase cases[] = {
        {factory.standard_library_functions,
         "Accepted values: disabled, orvanta-defined, user-defined, user-defined-outside-headers-only.",
         "[disabled|orvanta-defined|user-defined|user-defined-outside-headers-only]"},
        {factory.generate_results_behavior, "Accepted values: show-results, hide-results, skip-analysis.",
         "[show-results|hide-results|skip-analysis]"},
        {factory.defect_in_macro, "Accepted values: origin, definition, expanded, parameter_only.",
         "[origin|definition|expanded|parameter_only]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.option.additionalSyntaxErrorMessage().value_or(""), c.accepted);
        std::ostringstream help;
        c.option.displayHelp(help, {});
        EXPECT_EQ(help.str(), c.help);
    }
    using Policy = Unofficial_Types::macro_expanded_code_violation_policy;
    EXPECT_EQ(static_cast<int>(Policy::parameter_only), 3);
    EXPECT_EQ(static_cast<int>(Unofficial_Types::GenerateResultsBehaviorEnum::skip_analysis), 2);
    EXPECT_EQ(static_cast<int>(Unofficial_Types::orvanta_library_semantics::user_defined_outside_headers_only), 3);
    EXPECT_EQ(&Enum<Policy>::whole(), &Enum<Policy>::whole());
    EXPECT_EQ(Enum<Policy>::whole().size(), 4u);
    EXPECT_EQ(boost::lexical_cast<std::string>(static_cast<Policy>(4)), "");
    EXPECT_FALSE(factory.debug_db.additionalSyntaxErrorMessage());
}

// The domains of the group's own value types: an enumeration's sets are always listed or whole, a set of
// counts keeps its complement form and is never whole by listing.
TEST(UnofficialDomains, FollowEachTypesOrderAndWholeSet) {
    const auto& factory = Unofficial_Factory::instance();
    const auto text = [](const Domain& domain) { return boost::lexical_cast<std::string>(domain); };
    const auto& macro = factory.defect_in_macro;
    const auto& results = factory.generate_results_behavior;
    const auto& library = factory.standard_library_functions;
    const auto& db = factory.debug_db;
    const auto counts = [&db](std::initializer_list<std::uint16_t> values) {
        std::vector<boost::any> held;
        for (const auto count : values) held.emplace_back(type::IncrementedFlag{count});
        return db.domainOfValues(held);
    };

    EXPECT_EQ(text(macro.strings2domain({"parameter_only", "origin", "definition", "expanded"})), "(E)");
    EXPECT_EQ(text(macro.strings2domain({"expanded", "origin"})), "({origin, expanded})");
    EXPECT_EQ(macro.strings2domain({"origin", "definition"}) | macro.strings2domain({"expanded", "parameter_only"}),
              macro.isSetDomain(true));
    EXPECT_EQ(text(macro.isSetDomain(false)), "({}, #)");
    EXPECT_EQ(text(results.isSetDomain(true) - results.strings2domain({"hide-results"})),
              "({show-results, skip-analysis})");
    EXPECT_EQ(text(library.isSetDomain(true) - library.strings2domain({"disabled"})),
              "({orvanta-defined, user-defined, user-defined-outside-headers-only})");
    const auto [both, onlyFirst, onlySecond] =
        partition(macro.isSetDomain(false) | macro.strings2domain({"origin"}), macro.strings2domain({"origin"}));
    EXPECT_EQ(text(both), "({origin})");
    EXPECT_EQ(text(onlyFirst), "({}, #)");
    EXPECT_EQ(text(onlySecond), "({})");

    EXPECT_EQ(text(counts({2, 1})), "({1, 2})");
    EXPECT_EQ(text(db.isSetDomain(true) - counts({0})), "((E - {0}))");
    EXPECT_EQ(text((db.isSetDomain(true) - counts({1, 2})) | counts({2})), "((E - {1}))");
    EXPECT_EQ(text(counts({65535}) - counts({1})), "({65535})");
    EXPECT_EQ(db.compare(type::IncrementedFlag{2}, type::IncrementedFlag{10}), 0);

    using Policy = boost::optional<Unofficial_Types::macro_expanded_code_violation_policy>;
    const Policy origin = Unofficial_Types::macro_expanded_code_violation_policy::origin;
    EXPECT_EQ(macro.compare(Policy(), origin), 0);
    EXPECT_EQ(macro.compare(origin, Policy()), 2);
    EXPECT_EQ(macro.compare(Policy(), Policy()), 1);
    std::ostringstream help;
    library.displayHelp(help, {"disabled", "user-defined"});
    EXPECT_EQ(help.str(), "[disabled|user-defined]");
}

// ---------------------------------------------------------------------------------------------------------------
// Rules

struct RuleCase {
    Args arguments;
    const char* message;  // "" when the line keeps every rule
};

TEST_F(UnofficialTest, RulesBrokenAndKept) {
    const RuleCase cases[] = {
        {{"-debug-fast-analysis", "x"}, "-debug-fast-analysis requires -fast-analysis."},
        {{"-debug-fast-analysis", "x", "-fast-analysis"}, ""},
        {{"-try-catch"}, "-try-catch requires -fast-analysis."},
        {{"-try-catch", "-fast-analysis"}, ""},
        {{"-autosar-cfe-extra-flags", "-Wall"}, "-autosar-cfe-extra-flags requires -autosar."},
        {{"-autosar-cfe-extra-flags", "-Wall", "-autosar"}, ""},
        {{"-autosar-browse-scripts-dir", "d"},
         "-autosar-browse-scripts-dir requires -autosar-behavior-description-artifact."},
        {{"-autosar-browse-scripts-dir", "d", "-autosar-behavior-description-artifact", "a.xml"},
         "-autosar-behavior-description-artifact requires -autosar."},
        {{"-autosar-browse-scripts-dir", "d", "-autosar-behavior-description-artifact", "a.xml", "-autosar"}, ""},
        {{"-feature-off-checkers"}, "-feature-off-checkers requires -full-misra or a Trovex -product."},
        {{"-feature-off-checkers", "-product", "SQ"},
         "-feature-off-checkers requires -full-misra or a Trovex -product."},
        {{"-feature-off-checkers", "-product", "orvanta-trovex"}, ""},
        {{"-regex-replace-rgx-cc", "r"}, "-regex-replace-rgx-cc requires -regex-replace-fmt-cc."},
        {{"-regex-replace-fmt-cc", "f"}, "-regex-replace-fmt-cc requires -regex-replace-rgx-cc."},
        {{"-regex-replace-fmt-cc", "f", "-regex-replace-rgx-cc", "r"}, ""},
        {{"-checkers-sq", "a"}, "-checkers-sq requires -full-misra or a Trovex -product."},
        {{"-checkers-sq", "a", "-product", "TQ"}, ""},
        {{"-disable-checkers-sq", "a", "-product", "ADA"},
         "-disable-checkers-sq requires -full-misra or a Trovex -product."},
        {{"-disable-checkers-sq", "a", "-product", "orvanta-trovex-access"}, ""},
        {{"-find-robustness-defects-for-checkers", "c"},
         "-find-robustness-defects-for-checkers requires -checks-using-system-input-values."},
        {{"-find-robustness-defects-for-checkers", "c", "-checks-using-system-input-values"}, ""},
        {{"-static-values-in-source-tooltips"},
         "-static-values-in-source-tooltips requires -product orvanta-trovex-access, orvanta-trovex or "
         "orvanta-trovex-server."},
        {{"-static-values-in-source-tooltips", "-product", "TQ"},
         "-static-values-in-source-tooltips requires -product orvanta-trovex-access, orvanta-trovex or "
         "orvanta-trovex-server."},
        {{"-static-values-in-source-tooltips", "-product", "orvanta-trovex"}, ""},
        {{"-static-values-in-source-tooltips", "-product", "orvanta-trovex-server"}, ""},
        {{"-static-values-in-source-tooltips", "-product", "orvanta-trovex-access"}, ""},
        {{"-ovar-cxxfe-query-output-file", "q"},
         "-ovar-cxxfe-query-output-file can be used only with -product orvanta-internal-cxxfe-query."},
        {{"-ovar-cxxfe-query-output-file", "q", "-product", "orvanta-trovex"},
         "-ovar-cxxfe-query-output-file can be used only with -product orvanta-internal-cxxfe-query."},
        {{"-product", "orvanta-internal-cxxfe-query"},
         "-product orvanta-internal-cxxfe-query requires -ovar-cxxfe-query-output-file."},
        {{"-product", "orvanta-internal-cxxfe-query", "-ovar-cxxfe-query-output-file", "q"}, ""},
        {{"-generate-integration-context-info-uri", "u", "-product", "orvanta-trovex"},
         "-generate-integration-context-info-uri requires -product orvanta-trovex-server."},
        {{"-generate-integration-context-info-uri", "u", "-product", "orvanta-trovex-server"}, ""},
        {{"-detect-overflows-on-operator-not", "-scalar-overflows-checks", "none"},
         "-detect-overflows-on-operator-not cannot be used with -scalar-overflows-checks none."},
        {{"-detect-overflows-on-operator-not", "-scalar-overflows-checks", "signed"}, ""},
        {{"-detect-overflows-on-operator-not"}, ""},
        {{"-autosar", "-init-only-mode"}, "-autosar cannot be used with -init-only-mode."},
        {{"-autosar", "-check-globals-init"}, "-autosar cannot be used with -check-globals-init."},
        {{"-init-only-mode", "-check-globals-init"}, ""},
        {{"-continue-with-compile-error", "-stop-if-compile-error"},
         "-continue-with-compile-error and -stop-if-compile-error cannot be used together."},
        {{"-continue-with-compile-error"}, ""},
        {{"-stop-if-compile-error"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseError(description, c.arguments), c.message) << ::testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace orvanta::options
