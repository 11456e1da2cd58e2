/*
 * Exercises the check-behaviour option group from the single word up to a whole command line. The
 * enumeration tests stream words in and out of each type with no parser involved. The fixture
 * tests parse complete lines against the full generated tree, so that rules which look at options
 * such as -lang and -product can take effect, and they read the results through the group's
 * fields. The catalogue tests go straight to the group's factory and pin the order, display groups
 * and help of its options and the order of its rules. Rule messages are compared whole, so a
 * change of wording or of rule order shows up here.
 */
#include <orvanta/options/generated/generated_options.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior.hpp>

#include "support/parsing.hpp"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------------------------
// Enumerations

/// The number a text reads as, or nothing when the reader refuses it; a refused text leaves the target alone.
template <class E>
std::optional<int> readNumber(const std::string& text) {
    // The words are numbered from 0 upwards, so -7 marks a target that nothing has written to. If
    // a reader stored 0 before refusing a text, the comparison in the catch branch would fail.
    constexpr auto untouched = static_cast<E>(-7);
    E value = untouched;
    std::istringstream in(text);
    try {
        in >> value;
    } catch (const boost::bad_lexical_cast&) {
        EXPECT_EQ(value, untouched) << text;
        return std::nullopt;
    }
    return static_cast<int>(value);
}

/// The printed words of every number, joined by "|"; numbers outside the enumeration must print nothing.
template <class E>
std::string printedWords() {
    // The values are taken to run without gaps from 0 to size - 1. For an enumeration of four
    // words the two checks below therefore probe 4 and -1, the nearest numbers on either side of
    // the range.
    const auto size = static_cast<int>(Enum<E>::whole().size());
    EXPECT_EQ(boost::lexical_cast<std::string>(static_cast<E>(size)), "");
    EXPECT_EQ(boost::lexical_cast<std::string>(static_cast<E>(-1)), "");
    std::string words;
    // The cast to string goes through the enumeration's own output operator. No bar stands before
    // the first word, so three words give two bars, and a value without a word would show as an
    // empty stretch between bars.
    for (int i = 0; i < size; ++i) words += (i == 0 ? "" : "|") + boost::lexical_cast<std::string>(static_cast<E>(i));
    return words;
}

// Holding a pointer to one instantiation of printedWords lets enumerations of unrelated types
// share one table and one loop.
struct WordsCase {
    std::string (*printed)();
    const char* words;
};

TEST(CheckBehaviorEnumerations, PrintEachNumberAsItsWord) {
    using namespace CheckBehavior_Types;
    using namespace SolvaneVerification_Types;
    using namespace Deprecated_Types;
    // A word's place between the bars is its number, so each string pins the numbering as well as
    // the spelling. CheckInfiniteAndNaN has warn-first at 2 and warn at 3, whereas CheckSubnormal
    // has warn-all at 2 and warn-first at 3. Swapping two enumerators breaks the row even when the
    // set of words stays the same.
    const WordsCase cases[] = {
        {printedWords<CheckInfiniteAndNaN>, "allow|forbid|warn-first|warn"},
        {printedWords<OverflowMode>, "allow|forbid|warn-with-wrap-around"},
        {printedWords<UncalledFunctionChecks>, "all|called-from-unreachable|never-called|none"},
        {printedWords<CheckSubnormal>, "allow|forbid|warn-all|warn-first"},
        {printedWords<InitStageDetectionMethod>, "before-main|pragma"},
        {printedWords<FeatureSelection>,
         "none|all|all-public|inherited-all|inherited-all-public|unused|unused-public|inherited-unused|"
         "inherited-unused-public"},
        {printedWords<FunctionSelection>, "none|unused|all"},
        {printedWords<VariableSelection>, "none|public|uninit|all"},
        {printedWords<OverflowBehavior>, "truncate-on-error|wrap-around"},
        {printedWords<OverflowChecks>, "signed|signed-and-unsigned|none"},
        {printedWords<ForLoopIndexScope>, "defined-by-dialect|in|out"},
    };
    // printed() returns a std::string, so this compares characters and not the addresses of two C
    // strings.
    for (const auto& c : cases) EXPECT_EQ(c.printed(), c.words);
}

// The reader is one instantiation of readNumber, which hides the enumeration type behind a plain
// int and lets one table mix the types.
struct ReadCase {
    std::optional<int> (*read)(const std::string&);
    const char* text;
    std::optional<int> number;  // nothing: refused
};

TEST(CheckBehaviorEnumerations, ReadWordsSpellingsAndCase) {
    using namespace CheckBehavior_Types;
    using namespace SolvaneVerification_Types;
    using namespace Deprecated_Types;
    const auto refused = std::nullopt;
    // How freely a word may be typed differs between the enumerations. UncalledFunctionChecks
    // ignores case and takes a hyphen or an underscore at each gap, even mixed. FeatureSelection
    // ignores case but wants one separator throughout, so Inherited_Unused_Public reads as 8 while
    // inherited_all-public is refused. CheckInfiniteAndNaN ignores case but insists on the hyphen,
    // and VariableSelection wants the exact case. Loosening one reader to match another turns some
    // of the refused rows into failures.
    const ReadCase cases[] = {
        {readNumber<UncalledFunctionChecks>, "called-from-unreachable", 1},
        {readNumber<UncalledFunctionChecks>, "called_from_unreachable", 1},
        {readNumber<UncalledFunctionChecks>, "Called_From_UNREACHABLE", 1},
        {readNumber<UncalledFunctionChecks>, "called_from-unreachable", 1},
        {readNumber<UncalledFunctionChecks>, "called-from_unreachable", 1},
        {readNumber<UncalledFunctionChecks>, "NEVER_CALLED", 2},
        {readNumber<UncalledFunctionChecks>, "None", 3},
        {readNumber<CheckInfiniteAndNaN>, "Warn-First", 2},
        {readNumber<CheckInfiniteAndNaN>, "WARN", 3},
        {readNumber<CheckInfiniteAndNaN>, "warn_first", refused},
        {readNumber<CheckInfiniteAndNaN>, "", refused},
        {readNumber<CheckSubnormal>, "warn-first", 3},
        {readNumber<CheckSubnormal>, "warn_all", refused},
        {readNumber<OverflowMode>, "warn_with_wrap_around", refused},
        {readNumber<InitStageDetectionMethod>, "BEFORE-MAIN", 0},
        {readNumber<InitStageDetectionMethod>, "before_main", refused},
        {readNumber<FeatureSelection>, "inherited-unused-public", 8},
        {readNumber<FeatureSelection>, "Inherited_Unused_Public", 8},
        {readNumber<FeatureSelection>, "inherited_all-public", refused},
        {readNumber<FeatureSelection>, "inherited-all_public", refused},
        {readNumber<FeatureSelection>, "unused_public", 6},
        {readNumber<FeatureSelection>, "ALL", 1},
        {readNumber<FunctionSelection>, "ALL", 2},
        {readNumber<VariableSelection>, "all", 3},
        {readNumber<VariableSelection>, "ALL", refused},
        {readNumber<VariableSelection>, "public", 1},
        {readNumber<VariableSelection>, "Public", refused},
        {readNumber<OverflowBehavior>, "Wrap_Around", 1},
        {readNumber<OverflowBehavior>, "truncate_on_error", 0},
        {readNumber<OverflowChecks>, "signed_and_unsigned", 1},
        {readNumber<OverflowChecks>, "signed_and-unsigned", refused},
        {readNumber<OverflowChecks>, "SIGNED", 0},
        {readNumber<ForLoopIndexScope>, "DEFINED_BY_DIALECT", 0},
        {readNumber<ForLoopIndexScope>, "inside", refused},
    };
    // Two empty optionals compare equal and an empty one never equals a number, so a single
    // comparison covers both accepted and refused texts.
    for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.number) << c.text;
}

// ---------------------------------------------------------------------------------------------------------------
// Command lines against the whole tree

class CheckBehaviorTest : public ::testing::Test {
protected:
    // Has to be declared before description, which is built on it, because members are initialised
    // in declaration order. Parsing through description writes its results here.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    // A view into values, so the outcome of each parse is visible through it at once. A test that
    // needs the state before a second parse has to take a copy.
    const CheckBehavior& check = values.checkBehavior;
};

struct RuleCase {
    Args arguments;
    const char* message;  // "" when the line keeps every rule
};

// The rows share one description, so the test also depends on each parse starting from a clean
// state. The row with -unit-by-unit and -lang C must be refused for want of -main-generator,
// although an earlier row set that flag.
TEST_F(CheckBehaviorTest, RulesBrokenAndKept) {
    // Both requirements accept -main-generator outside the two Ada languages and differ in their
    // second way out. Loop functions may lean on -class-analyzer, functions called before main on
    // -unit-by-unit, in both cases only with CPP or C-CPP. The table crosses the two over to show
    // that neither stands in for the other.
    const char* const needsLoopDriver =
        " requires -main-generator (with no -lang ADA83 or ADA95), or -class-analyzer with -lang CPP or C-CPP.";
    const char* const needsMainDriver =
        " requires -main-generator (with no -lang ADA83 or ADA95), or -unit-by-unit with -lang CPP or C-CPP.";
    const auto needs = [](const char* option, const char* what) { return std::string(option) + what; };
    // These four strings need names of their own because RuleCase keeps only the pointer from
    // c_str(). The text of a temporary would be gone before the loop reads it.
    const std::string beforeMain = needs("-functions-called-before-main", needsMainDriver);
    const std::string beforeLoop = needs("-functions-called-before-loop", needsLoopDriver);
    const std::string generatorCalls = needs("-main-generator-calls", needsMainDriver);
    const std::string inLoop = needs("-functions-called-in-loop", needsLoopDriver);
    // Most rules appear with a line that breaks them and a close neighbour that does not. A
    // restriction needs product family and language together: -class-analyzer unused is refused
    // for SQ with CPP, but kept for TQ with CPP and for CPP with no product. Names given to -main
    // count by exact case, so winmain is refused where WinMain passes. Messages quote enumeration
    // values in their canonical spelling: wrap_around on the line comes back as wrap-around.
    const RuleCase cases[] = {
        {{"-disable-initialization-checks", "-check-globals-init"},
         "-disable-initialization-checks cannot be used with -check-globals-init or -no-def-init-glob."},
        {{"-no-def-init-glob", "-disable-initialization-checks"},
         "-disable-initialization-checks cannot be used with -check-globals-init or -no-def-init-glob."},
        {{"-disable-initialization-checks"}, ""},
        {{"-no-def-init-glob", "-check-globals-init"}, ""},

        {{"-check-infinite", "warn"}, "-check-infinite requires -allow-non-finite-floats."},
        {{"-check-nan", "forbid"}, "-check-nan requires -allow-non-finite-floats."},
        {{"-check-nan", "warn", "-check-infinite", "warn-first", "-allow-non-finite-floats"}, ""},
        // Rules are checked in their order, not in the order of the line.
        {{"-check-nan", "warn", "-check-infinite", "warn"}, "-check-infinite requires -allow-non-finite-floats."},

        {{"-init-stage-detection-method", "pragma"},
         "-init-stage-detection-method requires -check-globals-init or -init-only-mode."},
        {{"-init-stage-detection-method", "pragma", "-check-globals-init"}, ""},
        {{"-init-stage-detection-method", "before-main", "-init-only-mode"}, ""},

        {{"-functions-called-before-main", "f"}, beforeMain.c_str()},
        {{"-functions-called-before-main", "f", "-main-generator"}, ""},
        {{"-functions-called-before-main", "f", "-main-generator", "-lang", "ADA95"}, beforeMain.c_str()},
        {{"-functions-called-before-main", "f", "-unit-by-unit", "-lang", "C-CPP"}, ""},
        {{"-functions-called-before-main", "f", "-unit-by-unit", "-lang", "C"}, beforeMain.c_str()},
        {{"-functions-called-before-main", "f", "-class-analyzer", "all", "-lang", "CPP"}, beforeMain.c_str()},
        {{"-main-generator-calls", "all"}, generatorCalls.c_str()},
        {{"-main-generator-calls", "custom=f", "-unit-by-unit", "-lang", "CPP"}, ""},

        {{"-functions-called-before-loop", "f"}, beforeLoop.c_str()},
        {{"-functions-called-before-loop", "f", "-class-analyzer", "all", "-lang", "CPP"}, ""},
        {{"-functions-called-before-loop", "f", "-unit-by-unit", "-lang", "CPP"}, beforeLoop.c_str()},
        {{"-functions-called-in-loop", "none"}, inLoop.c_str()},
        {{"-functions-called-in-loop", "none", "-main-generator"}, ""},

        {{"-product", "SQ", "-lang", "CPP", "-class-analyzer", "unused"},
         "-class-analyzer unused is not available when -product is of family SQ and -lang is CPP or C-CPP; "
         "accepted there: all, custom=..., none."},
        {{"-product", "orvanta-solvane", "-lang", "C-CPP", "-class-analyzer", "custom=Foo"}, ""},
        {{"-product", "SQ", "-lang", "CPP", "-class-analyzer", "none"}, ""},
        {{"-product", "TQ", "-lang", "CPP", "-class-analyzer", "unused"}, ""},
        {{"-lang", "CPP", "-class-analyzer", "unused"}, ""},

        {{"-product", "TQ", "-lang", "C", "-functions-called-in-loop", "unused", "-main-generator"},
         "-functions-called-in-loop unused is not available when -product is of family TQ or SQ and -lang is C, CPP "
         "or C-CPP; accepted there: none, all, custom=..."},
        {{"-product", "SQ", "-lang", "C", "-functions-called-in-loop", "custom=f,g", "-main-generator"}, ""},
        // Without -main-generator the requirement after it is broken too; the restriction comes first.
        {{"-product", "TQ", "-lang", "C", "-functions-called-in-loop", "unused"},
         "-functions-called-in-loop unused is not available when -product is of family TQ or SQ and -lang is C, CPP "
         "or C-CPP; accepted there: none, all, custom=..."},
        {{"-product", "ADA", "-lang", "C", "-functions-called-in-loop", "unused", "-main-generator"}, ""},

        {{"-product", "SQ", "-lang", "CPP", "-main", "main"},
         "-main main is not available when -product is of family SQ and -lang is CPP or C-CPP; accepted there: "
         "_tmain, wmain, _tWinMain, wWinMain, WinMain, DllMain."},
        {{"-product", "SQ", "-lang", "CPP", "-main", "winmain"},
         "-main winmain is not available when -product is of family SQ and -lang is CPP or C-CPP; accepted there: "
         "_tmain, wmain, _tWinMain, wWinMain, WinMain, DllMain."},
        {{"-product", "SQ", "-lang", "CPP", "-main", "WinMain"}, ""},
        {{"-product", "SQ", "-lang", "C", "-main", "main"}, ""},

        {{"-check-globals-init", "-unit-by-unit"}, "-check-globals-init cannot be used with -unit-by-unit."},
        {{"-lang", "ADA95", "-check-globals-init", "-shared-variables-mode"},
         "-check-globals-init cannot be used with -shared-variables-mode."},
        {{"-main-generator", "-check-globals-init"}, "-check-globals-init cannot be used with -main-generator."},
        {{"-init-only-mode", "-main-generator"}, "-init-only-mode cannot be used with -main-generator."},

        {{"-scalar-overflows-checks", "none", "-unsigned-integer-overflows", "forbid"},
         "-scalar-overflows-checks none cannot be used together with -unsigned-integer-overflows forbid, which "
         "replaces it."},
        {{"-signed-integer-overflows", "allow", "-scalar-overflows-behavior", "wrap_around", "-scalar-overflows-checks",
          "signed"},
         "-scalar-overflows-behavior wrap-around -scalar-overflows-checks signed cannot be used together with "
         "-signed-integer-overflows allow, which replaces it."},
        {{"-scalar-overflows-behavior", "wrap-around", "-scalar-overflows-checks", "signed"}, ""},
        {{"-signed-integer-overflows", "forbid", "-unsigned-integer-overflows", "warn-with-wrap-around"}, ""},
    };
    for (const auto& c : cases) {
        testing::CapturedErrors warnings;  // deprecated options may warn; only the verdict matters here
        // An accepted line yields an empty text, so one comparison serves both verdicts. The
        // arguments are printed because the rows carry no name that would identify a failure.
        EXPECT_EQ(parseError(description, c.arguments), c.message) << ::testing::PrintToString(c.arguments);
    }
}

// One line mixes synonyms, other case, underscores, repetition and custom values. The typed fields
// are checked first; then the canonical line is written, parsed in turn and written again.
TEST_F(CheckBehaviorTest, ValuesLandInTheirFieldsAndTheCanonicalLineReadsBack) {
    // Several entries are here only to satisfy rules: -check-nan needs -allow-non-finite-floats,
    // while -functions-called-before-main and -main-generator-calls need -main-generator. Taking
    // one of them out makes the parse below fail before a field is looked at.
    const Args arguments{"-lang",
                         "CPP",
                         "-allow-negative-operand-in-shift",
                         "-uncalled-function-checks",
                         "never_called",
                         "-allow-non-finite-floats",
                         "-check-nan",
                         "WARN-FIRST",
                         "-check-subnormal",
                         "warn-all",
                         "-signed-integer-overflows",
                         "warn-with-wrap-around",
                         "-function-called-before-main",
                         "f(int, char),v<a,b>::g",
                         "-functions-called-before-main",
                         "h",
                         "-main-generator",
                         "-class-analyser",
                         "custom=a,b",
                         "-main-generator-calls",
                         "custom=f(int, char),g",
                         "-no-def-init-glob"};
    // A refusal has to end the test here, since the checks below would then say nothing about the
    // values on the line.
    ASSERT_EQ(parseError(description, arguments), "");
    EXPECT_TRUE(check.allow_negative_operand_in_shift);
    EXPECT_TRUE(check.uncalled_function_checks == CheckBehavior_Types::UncalledFunctionChecks::never_called);
    EXPECT_TRUE(check.check_nan == CheckBehavior_Types::CheckInfiniteAndNaN::warn_first);
    EXPECT_TRUE(check.check_subnormal == CheckBehavior_Types::CheckSubnormal::warn_all);
    EXPECT_TRUE(check.signed_integer_overflows == CheckBehavior_Types::OverflowMode::warn_with_wrap_around);
    // The comma after the closing parenthesis separates two names, while those inside (...) and
    // <...> belong to a name. The synonym and its target feed the same list in the order of the
    // line, so two names from the first option are followed by h from the second.
    EXPECT_EQ(check.functions_called_before_main, (std::vector<std::string>{"f(int, char)", "v<a,b>::g", "h"}));
    // One feature name after "custom=", commas and all; a function list splits.
    ASSERT_TRUE(check.class_analyzer);
    // The alternative may be read only when no enumeration word is held, so both conditions end
    // the test before alternative() is called.
    ASSERT_FALSE(check.class_analyzer->holdsEnumeration());
    EXPECT_EQ(check.class_analyzer->alternative().value.value, "a,b");
    ASSERT_TRUE(check.main_generator_calls);
    ASSERT_FALSE(check.main_generator_calls->holdsEnumeration());
    EXPECT_EQ(check.main_generator_calls->alternative().value,
              (std::vector<type::FunctionName>{{"f(int, char)"}, {"g"}}));
    EXPECT_TRUE(check.no_def_init_glob);

    const Args canonical = canonicalArguments(description);
    // Settings given through a synonym are written back under the target's name, so the canonical
    // line must hold neither synonym, not even once.
    for (const char* synonym : {"-class-analyser", "-function-called-before-main"}) {
        EXPECT_EQ(std::count(canonical.begin(), canonical.end(), synonym), 0) << synonym;
    }
    // A copy is essential. check looks into values, which the next parse overwrites, so a
    // reference would end up comparing the fields with themselves.
    const CheckBehavior first = check;
    ASSERT_EQ(parseError(description, canonical), "");
    // The canonical form has to be a fixed point: reading it and writing it again changes nothing.
    // The field comparisons below add that the values themselves survived, which equal text alone
    // would not prove.
    EXPECT_EQ(canonicalArguments(description), canonical);
    EXPECT_EQ(check.functions_called_before_main, first.functions_called_before_main);
    EXPECT_TRUE(check.class_analyzer == first.class_analyzer);
    EXPECT_TRUE(check.main_generator_calls == first.main_generator_calls);
    EXPECT_TRUE(check.check_nan == first.check_nan);
}

// A plain text must be one of the selection words, in a freely typed form that is normalised on
// output, so Inherited_All comes back as inherited-all. Behind custom= the text is a name and is
// kept exactly, blanks included, and it may even be empty.
TEST_F(CheckBehaviorTest, SelectionWordsBeforeCustomValues) {
    struct Case {
        const char* text;
        const char* canonical;  // nullptr: refused
    };
    const Case cases[] = {
        {"ALL", "all"},         {"Inherited_All", "inherited-all"}, {"custom=all", "custom=all"},
        {"custom=", "custom="}, {"custom= a b ", "custom= a b "},   {"foo", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::string error = parseError(description, {"-class-analyzer", c.text});
        if (c.canonical == nullptr) {
            // Only the option's name is required in the refusal, which leaves the rest of the
            // wording open.
            EXPECT_NE(error.find("-class-analyzer"), std::string::npos) << c.text;
            continue;
        }
        ASSERT_EQ(error, "") << c.text;
        const Args canonical = canonicalArguments(description);
        const auto entry = std::find(canonical.begin(), canonical.end(), "-class-analyzer");
        // Name and value must be the last two entries of the canonical line. A missing name would
        // make entry the end iterator with distance 0, so stopping here also keeps entry[1] from
        // reading past the end.
        ASSERT_EQ(std::distance(entry, canonical.end()), 2) << c.text;
        EXPECT_EQ(entry[1], c.canonical);
    }
    // The loop above compares text only. This shows that the name all behind custom= is held as a
    // custom value and not turned into the selection word all.
    ASSERT_EQ(parseError(description, {"-class-analyzer", "custom=all"}), "");
    EXPECT_FALSE(check.class_analyzer->holdsEnumeration());
    // The main's name is taken as typed, even empty.
    ASSERT_EQ(parseError(description, {"-main", ""}), "");
    EXPECT_TRUE(check.main == std::string());
    const Args canonical = canonicalArguments(description);
    // An empty value still has its own place in the canonical line, so name and value count 2. If
    // the option were dropped as not given, the distance would be 0.
    EXPECT_EQ(std::distance(std::find(canonical.begin(), canonical.end(), "-main"), canonical.end()), 2);
}

// Repeating a single-valued option is an error even when both values are the same, and the message
// has to name the option. A flag may be repeated, as the last lines show.
TEST_F(CheckBehaviorTest, SingleValuedOptionsTakeOneOccurrence) {
    for (const char* option : {"-check-nan", "-class-analyzer", "-main"}) {
        // The std::string makes this a comparison of text; two C strings would compare addresses.
        // -check-nan takes only its own words, whereas custom=x suits both -class-analyzer and the
        // free text of -main.
        const std::string value = option == std::string("-check-nan") ? "warn" : "custom=x";
        try {
            // With -allow-non-finite-floats present, the requirement of -check-nan is met and the
            // repetition is the only thing wrong with the line.
            parseCommandLine(description, {"-allow-non-finite-floats", option, value, option, value});
            // Reached only when the repeated option is accepted. An exception of another type is
            // not caught below and fails the test as well.
            FAIL() << option;
        } catch (const boost::program_options::multiple_occurrences& error) {
            EXPECT_NE(std::string(error.what()).find(option), std::string::npos);
        }
    }
    ASSERT_EQ(parseError(description, {"-main-generator", "-main-generator"}), "");
    EXPECT_TRUE(check.main_generator);
}

/// How each rule of a group shows itself, in the order the rules are checked.
std::vector<std::string> ruleDisplays(const OptionsFactory& group) {
    std::vector<std::string> displays;
    for (const auto& rule : group.constraints()) {
        // A new stream for each rule keeps the text of one from running into the next.
        std::ostringstream out;
        rule->display(out);
        displays.push_back(out.str());
    }
    return displays;
}

// The order decides which message a user sees when a line breaks several rules. For
// -functions-called-in-loop the restriction on values stands before the requirement, so a line
// that breaks both reports the restriction, as RulesBrokenAndKept expects. Moving a rule in the
// group therefore changes behaviour and not just this list.
TEST(CheckBehaviorCatalogue, RulesInTheirOrder) {
    EXPECT_EQ(
        ruleDisplays(CheckBehavior_Factory::instance()),
        (std::vector<std::string>{
            "Exclude (-disable-initialization-checks, -check-globals-init or -no-def-init-glob)",
            "Requires (-check-infinite, -allow-non-finite-floats)",
            "Requires (-check-nan, -allow-non-finite-floats)",
            "Requires (-init-stage-detection-method, -check-globals-init or -init-only-mode)",
            "Requires (-functions-called-before-main, -main-generator (with no -lang ADA83 or ADA95), or -unit-by-unit "
            "with -lang CPP or C-CPP)",
            "Requires (-functions-called-before-loop, -main-generator (with no -lang ADA83 or ADA95), or "
            "-class-analyzer with -lang CPP or C-CPP)",
            "RestrictedValues (-class-analyzer, -product is of family SQ and -lang is CPP or C-CPP)",
            "Requires (-main-generator-calls, -main-generator (with no -lang ADA83 or ADA95), or -unit-by-unit with "
            "-lang CPP or C-CPP)",
            "RestrictedValues (-functions-called-in-loop, -product is of family TQ or SQ and -lang is C, CPP or C-CPP)",
            "Requires (-functions-called-in-loop, -main-generator (with no -lang ADA83 or ADA95), or -class-analyzer "
            "with -lang CPP or C-CPP)",
            "RestrictedValues (-main, -product is of family SQ and -lang is CPP or C-CPP)",
            "Incompatible (-check-globals-init, -unit-by-unit, -shared-variables-mode, -main-generator)",
            "Incompatible (-init-only-mode, -main-generator)",
            "Exclude1 (-scalar-overflows-behavior, -scalar-overflows-checks, -signed-integer-overflows, "
            "-unsigned-integer-overflows)",
        }));
}

struct EntryRow {
    const char* name;
    const char* shownUnder;  // nullptr: the group's own key
};

TEST(CheckBehaviorCatalogue, ListsItsOptionsInOrderUnderTheirDisplayGroups) {
    const auto& factory = CheckBehavior_Factory::instance();
    EXPECT_EQ(factory.groupName(), "CheckBehavior");
    EXPECT_EQ(factory.key(), "CHECK_BEHAVIOR");
    EXPECT_EQ(factory.title().value_or(""), "Check Behavior");
    const char* const solvane = "SOLVANE_VERIFICATION";
    // The 26 options in the factory's own order. Synonyms are not among them; they first appear in
    // the description built further down.
    const EntryRow rows[] = {
        {"allow-negative-operand-in-shift", nullptr},
        {"uncalled-function-checks", nullptr},
        {"size-in-bytes", nullptr},
        {"allow-ptr-arith-on-struct", nullptr},
        {"permissive-function-pointer", nullptr},
        {"detect-pointer-escape", nullptr},
        {"disable-initialization-checks", nullptr},
        {"allow-non-finite-floats", nullptr},
        {"check-infinite", nullptr},
        {"check-nan", nullptr},
        {"check-subnormal", nullptr},
        {"show-similar-overflows", nullptr},
        {"signed-integer-overflows", nullptr},
        {"unsigned-integer-overflows", nullptr},
        {"check-globals-init", nullptr},
        {"init-stage-detection-method", nullptr},
        {"functions-called-before-main", solvane},
        {"main-generator", solvane},
        {"functions-called-before-loop", solvane},
        {"scalar-overflows-behavior", "DEPRECATED"},
        {"scalar-overflows-checks", "DEPRECATED"},
        {"class-analyzer", solvane},
        {"main-generator-calls", solvane},
        {"functions-called-in-loop", solvane},
        {"main", solvane},
        {"no-def-init-glob", "INPUT_AND_STUBBING"},
    };
    const auto& options = factory.options();
    // The loop runs to the size of options and indexes rows with the same number, so a longer
    // option list would read past the table if the test went on.
    ASSERT_EQ(options.size(), std::size(rows));
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionFactory_base& option = *options[i];
        EXPECT_EQ(option.name(), rows[i].name) << i;
        // An option without a display group is shown under its own group. Both sides turn that
        // case into "(own)", so the null pointer of the row never reaches a string comparison.
        EXPECT_EQ(option.displayGroup().value_or("(own)"), rows[i].shownUnder ? rows[i].shownUnder : "(own)")
            << option.name();
        EXPECT_EQ(option.flags(), 0u) << option.name();
        EXPECT_TRUE(option.defaultValue().empty()) << option.name();
        EXPECT_FALSE(option.isSecret()) << option.name();
        // These two alone gather values over several occurrences. Flags such as -main-generator
        // carry the single policy like the rest, although SingleValuedOptionsTakeOneOccurrence
        // shows that a flag may be repeated.
        const bool list =
            option.name() == "functions-called-before-main" || option.name() == "functions-called-before-loop";
        EXPECT_EQ(option.multiOccurrencePolicy(),
                  list ? MultiOccurrencePolicy::accumulate : MultiOccurrencePolicy::single)
            << option.name();
    }

    // Each synonym right after its target.
    CheckBehavior fields;
    // Ties the factory's options to the fields declared above and adds the two synonyms, hence 26
    // + 2 = 28 names below.
    const CheckBehavior_Options description(factory, fields);
    std::vector<std::string> names;
    for (const OptionDescription_base* option : description.options()) names.push_back(option->name());
    // Ends the test on a wrong count, because the checks that follow use fixed positions.
    ASSERT_EQ(names.size(), 28u);
    // Position 16 is the same as in the rows above. The synonym inserted after it shifts the later
    // options by one, so class-analyzer moves from 21 to 22 and its own synonym takes 23.
    EXPECT_EQ(names[16], "functions-called-before-main");
    EXPECT_EQ(names[17], "function-called-before-main");
    EXPECT_EQ(names[22], "class-analyzer");
    EXPECT_EQ(names[23], "class-analyser");
    // The key is the synonym and the mapped value its target.
    EXPECT_EQ(description.synonyms(),
              (std::map<std::string, std::string>{{"class-analyser", "class-analyzer"},
                                                  {"function-called-before-main", "functions-called-before-main"}}));
}

TEST(CheckBehaviorCatalogue, HelpShowsSelectionsUnderTheirDisplayGroups) {
    const auto& factory = CheckBehavior_Factory::instance();
    EXPECT_EQ(factory.constraints().size(), 14U);
    std::ostringstream help;
    // An empty list as second argument asks for the full set of words. The custom form is listed
    // last, after the enumeration in number order.
    factory.class_analyzer.displayHelp(help, {});
    EXPECT_EQ(help.str(),
              "[none|all|all-public|inherited-all|inherited-all-public|unused|unused-public|inherited-unused|"
              "inherited-unused-public|custom=<name>]");
    EXPECT_EQ(factory.scalar_overflows_checks.displayGroup().value_or(""), "DEPRECATED");
    EXPECT_EQ(factory.no_def_init_glob.displayGroup().value_or(""), "INPUT_AND_STUBBING");
    EXPECT_FALSE(factory.check_nan.displayGroup());
}

}  // namespace
}  // namespace orvanta::options
