/*
 * Feeds command lines to the option parser and checks the three things that come out of it: the
 * values in the target and compiler group, the error text when a line is refused, and the
 * canonical line written back from the values. The fixture ties one description to one set of
 * values, so a test parses through the description and reads the result through the group. Round
 * trips parse the canonical line into fresh values and compare both readings field by field. The
 * last tests stand outside the library's namespaces and use its types by qualified name.
 */
#include <orvanta/options/groups/target_compiler/target_compiler.hpp>

#include "support/parsing.hpp"

#include <algorithm>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvanta::options {
namespace {

using testing::canonicalArguments;
using testing::parseError;
using Arguments = std::vector<std::string>;

/// Every group of the tree, parsed as a host parses it.
class TargetCompilerTest : public ::testing::Test {
protected:
    // Must stay declared before the description and the target reference: members are initialised
    // in declaration order, and both of those are built from this object.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    // A reference, so it shows the outcome of the latest parse without being fetched again. It is
    // const, which leaves parsing through the description as the way for a test to change the
    // group.
    const TargetCompiler& target = values.targetCompiler;

    /// The canonical entries of this group alone.
    Arguments groupLine() const { return canonicalArguments(description.getTargetCompiler()); }

    /// The canonical line, parsed again into fresh values.
    GeneratedOptions_Variable reread() {
        // Declared before its description, which is bound to it and is destroyed first. The caller
        // gets the values alone, without a description.
        GeneratedOptions_Variable again;
        GeneratedOptions_Description againDescription(GeneratedOptions_Factory::instance(), again);
        // Takes the canonical line of the whole tree, not of this group alone, so options of other
        // groups on the original line are read again too.
        parseCommandLine(againDescription, canonicalArguments(description));
        // Writing the reread values must give the same entries as writing the originals: the
        // canonical form is a fixed point. The check is not fatal, so the values are returned even
        // when it fails.
        EXPECT_EQ(canonicalArguments(againDescription.getTargetCompiler()), groupLine());
        return again;
    }
};

// Keeps the order of the list but drops the number paired with each macro. Numbers go on rising
// from one command line to the next, so two readings of the same text hold equal macros under
// different numbers.
template <class M>
std::vector<M> macrosOf(const type::SharingVariable<M>& list) {
    std::vector<M> macros;
    for (const auto& entry : list.entries) macros.push_back(entry.second);
    return macros;
}

/// What two readings of one command line share: every field, the macros without their sequence numbers.
template <class X>
const X& readValue(const X& field) {
    return field;
}
// Overload resolution prefers this more specialised template for macro lists, while other fields
// go through the one above unchanged. It returns a new vector, which lives until the end of the
// comparison that uses it.
template <class M>
std::vector<M> readValue(const type::SharingVariable<M>& field) {
    return macrosOf(field);
}

// Expanded once per listed field, so it relies on the compared groups being called a and b where
// it is used. The variadic part swallows whatever else the list passes for a field, and the
// trailing semicolon lets expansions follow one another directly. The field's name is printed on
// failure.
#define ORVANTA_TEST_SAME_FIELD(field, ...) EXPECT_TRUE(readValue(a.field) == readValue(b.field)) << #field;
void expectSameValues(const TargetCompiler& a, const TargetCompiler& b) {
    // The fields come from the group's own macro list, so a field added there as a field entry is
    // compared here without an edit to this function.
    ORVANTA_TARGET_COMPILER(ORVANTA_TEST_SAME_FIELD, ORVANTA_DETAIL_NOTHING)
}

// One command line and the exact error expected from it.
struct RuleCase {
    Arguments arguments;
    std::string message;  // "" when the line keeps every rule
};

// The cases come mostly in pairs, a line that breaks a rule beside close relatives that keep it,
// to pin down where each rule stops applying.
TEST_F(TargetCompilerTest, RulesAreBrokenAndKept) {
    // Edges worth keeping: -sfr-types passes when no -lang is given at all; the endianness message
    // names its options in the same order whichever was typed first; and Clang3.5 passes where
    // clang3.5 is refused, because the forbidden compiler name is matched with its case.
    const std::vector<RuleCase> cases{
        {{"-lang", "C", "-sfr-types", "sfr8"},
         "-sfr-types cannot be used with -lang C, CPP or C-CPP unless -compiler is given."},
        {{"-lang", "C-CPP", "-sfr-types", "sfr8,sfr16"},
         "-sfr-types cannot be used with -lang C, CPP or C-CPP unless -compiler is given."},
        {{"-lang", "CPP", "-sfr-types", "sfr8", "-compiler", "keil"}, ""},
        {{"-lang", "ADA95", "-sfr-types", "sfr8"}, ""},
        {{"-sfr-types", "sfr8"}, ""},
        {{"-extensions-for-spec-files", "ads"}, "-extensions-for-spec-files requires -ada-include-dir."},
        {{"-extensions-for-spec-files", "ads", "-ada-include-dir", "lib"}, ""},
        {{"-ada-include-dir", "lib"}, ""},
        {{"-asm-begin", "begin"}, "-asm-begin requires -asm-end."},
        {{"-asm-end", "end"}, "-asm-end requires -asm-begin."},
        {{"-asm-begin", "begin", "-asm-end", "end"}, ""},
        {{"-product", "ADA", "-target", "x86"},
         "-target x86 is not available when -product is of family ADA; accepted there: 1750a, i386, m68k, "
         "powerpc32bit, powerpc64bit, sparc."},
        {{"-product", "ADA", "-lang", "ADA83", "-target", "arm"},
         "-target arm is not available when -product is of family ADA; accepted there: 1750a, i386, m68k, "
         "powerpc32bit, powerpc64bit, sparc."},
        {{"-product", "ADA", "-target", "powerpc64bit"}, ""},
        {{"-product", "TQ", "-target", "x86"}, ""},
        {{"-target", "x86"}, ""},
        {{"-regex-replace-rgx", "r.txt"}, "-regex-replace-rgx requires -regex-replace-fmt."},
        {{"-regex-replace-fmt", "f.txt"}, "-regex-replace-fmt requires -regex-replace-rgx."},
        {{"-regex-replace-rgx", "r.txt", "-regex-replace-fmt", "f.txt"}, ""},
        {{"-product", "orvanta-trovex-server", "-fast-analysis", "-generate-integration-context-info"},
         "-fast-analysis cannot be used with -generate-integration-context-info."},
        {{"-product", "orvanta-trovex-server", "-generate-integration-context-info"}, ""},
        {{"-fast-analysis"}, ""},
        {{"-big-endian", "-little-endian"}, "-big-endian and -little-endian cannot be used together."},
        {{"-little-endian", "-big-endian"}, "-big-endian and -little-endian cannot be used together."},
        {{"-char-is-16bits", "-short-is-8bits"}, "-char-is-16bits and -short-is-8bits cannot be used together."},
        {{"-big-endian", "-char-is-16bits"}, ""},
        {{"-compiler", "clang3.5"}, "-compiler clang3.5 is no longer supported; use -compiler clang3.x instead."},
        {{"-compiler", "clang3.x"}, ""},
        {{"-compiler", "Clang3.5"}, ""},
    };
    // One description serves all cases, which works because each parse starts afresh: -asm-end
    // alone is still refused although the line before it gave -asm-begin.
    for (const auto& c : cases) {
        EXPECT_EQ(parseError(description, c.arguments), c.message) << ::testing::PrintToString(c.arguments);
    }
}

// Compares the rules' display texts as a whole vector, so adding, dropping, rewording or
// reordering a rule in the factory fails here and calls for an edit of this list.
TEST(TargetCompilerCatalogue, HoldsTheElevenRulesInOrder) {
    std::vector<std::string> shown;
    for (const auto& rule : TargetCompiler_Factory::instance().constraints()) {
        std::ostringstream text;
        rule->display(text);
        shown.push_back(text.str());
    }
    // The extra parentheses around the expected vector keep the preprocessor from splitting it at
    // its commas into several macro arguments.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Exclude (-sfr-types, -lang C, CPP or C-CPP unless -compiler is given)",
                         "Requires (-extensions-for-spec-files, -ada-include-dir)",
                         "Requires (-asm-begin, -asm-end)",
                         "Requires (-asm-end, -asm-begin)",
                         "RestrictedValues (-target, -product is of family ADA)",
                         "Requires (-regex-replace-rgx, -regex-replace-fmt)",
                         "Requires (-regex-replace-fmt, -regex-replace-rgx)",
                         "Incompatible (-fast-analysis, -generate-integration-context-info)",
                         "MutuallyIncompatible (-big-endian, -little-endian)",
                         "MutuallyIncompatible (-char-is-16bits, -short-is-8bits)",
                         "Forbid2 (-compiler, -compiler)",
                     }));
}

// One option with one text for it, and the outcome expected.
struct WordCase {
    std::string option;
    std::string text;
    std::string word;  // the canonical word; "" when the text is refused
};

// Each word is tried in a spelling that differs from the canonical one only slightly, to show
// which differences are forgiven (case) and which are not (blanks, extra zeros, signs).
TEST_F(TargetCompilerTest, EnumerationsFoldCaseAndWriteTheirWord) {
    // Words are matched as text, not as numbers, so 16 is accepted but 016 and +16 are not.
    // Underscores may replace hyphens in no-predefined-OS, in either place or both, yet the same
    // swap is refused for defined-by-compiler and auto-unsigned-first. The two type options differ
    // as well: unsigned-long-long belongs to -size-t-type-is only.
    const std::vector<WordCase> cases{
        {"-default-sign-of-char", "Defined-By-Compiler", "defined-by-compiler"},
        {"-default-sign-of-char", "UNSIGNED", "unsigned"},
        {"-default-sign-of-char", "defined_by_compiler", ""},
        {"-wchar-t-is", "TypeDef", "typedef"},
        {"-size-t-type-is", "unsigned-long-long", "unsigned-long-long"},
        {"-wchar-t-type-is", "unsigned-long-long", ""},
        {"-wchar-t-type-is", "Signed-Long", "signed-long"},
        {"-pack-alignment-value", "16", "16"},
        {"-pack-alignment-value", "016", ""},
        {"-pack-alignment-value", "+16", ""},
        {"-pack-alignment-value", "3", ""},
        {"-c-version", "C99", "c99"},
        {"-c-version", "c99 ", ""},
        {"-c-version", " c99", ""},
        {"-c-version", "c99 c11", ""},
        {"-c-version", "", ""},
        {"-cpp-version", "CPP17", "cpp17"},
        {"-OS-target", "no-predefined-OS", "no-predefined-OS"},
        {"-OS-target", "NO-PREDEFINED-OS", "no-predefined-OS"},
        {"-OS-target", "no_predefined-os", "no-predefined-OS"},
        {"-OS-target", "no-predefined_OS", "no-predefined-OS"},
        {"-OS-target", "No_Predefined_Os", "no-predefined-OS"},
        {"-OS-target", "no-predefined os", ""},
        {"-OS-target", "Linux", "linux"},
        {"-enum-type-definition", "auto-unsigned-first", "auto-unsigned-first"},
        {"-enum-type-definition", "auto_unsigned_first", ""},
    };
    for (const auto& c : cases) {
        const std::string error = parseError(description, {c.option, c.text});
        if (c.word.empty()) {
            // The blank after the option name makes sure that the whole name is quoted, not just
            // the start of a longer one.
            EXPECT_NE(error.find(c.option + " "), std::string::npos) << c.option << " " << c.text << ": " << error;
            EXPECT_NE(error.find("Accepted values: "), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "") << c.option << " " << c.text;
            // The group must write this one option and nothing else, which also shows that the
            // value of the case before is gone.
            EXPECT_EQ(groupLine(), (Arguments{c.option, c.word})) << c.text;
        }
    }
}

// Checks the stored enumerators themselves, where the test above sees only the words written back.
TEST_F(TargetCompilerTest, EnumerationValuesLandInTheirFields) {
    parseCommandLine(description, {"-pack-alignment-value", "4", "-OS-target", "no_predefined_os", "-c-version", "c11",
                                   "-size-t-type-is", "unsigned-long"});
    EXPECT_EQ(target.pack_alignment_value, TargetCompiler_Types::pack_alignment::four);
    // The enumerator's number is its place in the list of words, not the alignment it names.
    // Counting defined-by-compiler as 0, the words 1, 2 and 4 follow as 1, 2 and 3, so the word 4
    // is stored as 3.
    EXPECT_EQ(static_cast<int>(*target.pack_alignment_value), 3);
    EXPECT_EQ(target.OS_target, TargetCompiler_Types::OS_Target::no_predefined_OS);
    EXPECT_EQ(target.c_version, TargetCompiler_Types::c_version::c11);
    EXPECT_EQ(target.size_t_type_is, TargetCompiler_Types::size_t_type::unsigned_long);
    // An option that was not given leaves its field unset, which stays distinguishable from an
    // explicit defined-by-compiler.
    EXPECT_FALSE(target.cpp_version);
}

// The error text and the help must offer canonical words only: the underscore spellings of
// no-predefined-OS are accepted on input but not advertised.
TEST(TargetCompilerEnumerations, AcceptedValuesAndHelpShowOnlyTheWords) {
    const auto& factory = TargetCompiler_Factory::instance();
    EXPECT_EQ(factory.OS_target.additionalSyntaxErrorMessage().value_or(""),
              "Accepted values: aonix, gnat, greenhills, linux, no-predefined-OS, rational.");
    EXPECT_EQ(factory.pack_alignment_value.additionalSyntaxErrorMessage().value_or(""),
              "Accepted values: defined-by-compiler, 1, 2, 4, 8, 16.");
    std::ostringstream all;
    // An empty list of words asks for the full set; a list with entries, as in the second call,
    // limits the help to those.
    factory.c_version.displayHelp(all, {});
    EXPECT_EQ(all.str(), "[defined-by-compiler|c90|c99|c11|c17]");
    std::ostringstream some;
    factory.c_version.displayHelp(some, {"c99", "c11"});
    EXPECT_EQ(some.str(), "[c99|c11]");
    EXPECT_EQ(Enum<TargetCompiler_Types::wchar_t_type>::whole().size(), 7U);
    EXPECT_EQ(Enum<TargetCompiler_Types::size_t_type>::whole().size(), 6U);
    std::ostringstream outside;
    // The six words of this enumeration are numbered from 0 to 5, so 6 is the first value without
    // a word. Writing it must give an empty text.
    outside << static_cast<TargetCompiler_Types::OS_Target>(6);
    EXPECT_EQ(outside.str(), "");
}

// Both kinds of list grow when their option is repeated; they differ in what a comma means.
TEST_F(TargetCompilerTest, ListsSplitAtCommasAndPathListsKeepThem) {
    // The text "a, b" gives two entries and loses the blank after the comma, and the later
    // -asm-begin adds c behind them. For -include the comma is part of the path, so x,y.h stays
    // one entry.
    parseCommandLine(description, {"-asm-begin", "a, b", "-asm-end", "end", "-asm-begin", "c", "-include", "x,y.h",
                                   "-include", "z.h", "-sfr-types", "sfr8,sfr16"});
    EXPECT_EQ(target.asm_begin, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(target.include.size(), 2U);
    EXPECT_EQ(target.include[0].value.string(), "x,y.h");
    EXPECT_EQ(target.sfr_types.size(), 2U);
    // The canonical line repeats the option for every entry instead of joining them with commas.
    // Options follow the group's own order, not the typed one: -sfr-types was given last and is
    // written first.
    EXPECT_EQ(groupLine(),
              (Arguments{"-sfr-types", "sfr8", "-sfr-types", "sfr16", "-include", "x,y.h", "-include", "z.h",
                         "-asm-begin", "a", "-asm-begin", "b", "-asm-begin", "c", "-asm-end", "end"}));
}

// The fields are one truth value, twelve integers and four texts. What is written back is the
// normal form of each field, not the text as typed.
TEST_F(TargetCompilerTest, CustomTargetReadsSeventeenFields) {
    // The second case shows the normal form: 1 becomes true, +5 becomes 5, 007 becomes 7 and -0
    // becomes 0. The third uses both ends of the 32-bit signed range, and its four closing commas
    // each open an empty text, which makes 1 + 12 + 4 = 17 fields.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d"},
        {"1,+5,007,-0,0,0,0,0,0,0,0,0,0,w,x,y,z", "true,5,7,0,0,0,0,0,0,0,0,0,0,w,x,y,z"},
        {"false,-2147483648,2147483647,0,0,0,0,0,0,0,0,0,0,,,,",
         "false,-2147483648,2147483647,0,0,0,0,0,0,0,0,0,0,,,,"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(parseError(description, {"-custom-target", text}), "") << text;
        EXPECT_EQ(groupLine(), (Arguments{"-custom-target", written}));
        expectSameValues(reread().targetCompiler, target);
    }
    parseCommandLine(description, {"-custom-target", "true,-1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d"});
    EXPECT_EQ(*target.custom_target,
              CustomTargetTuple(true, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "a", "b", "c", "d"));
}

// A refused text must be named in full with one reason, either the wrong number of fields or the
// first field that cannot be read.
TEST_F(TargetCompilerTest, CustomTargetRefusesTheWholeTextAndSaysWhy) {
    const std::string twelve = ",1,2,3,4,5,6,7,8,9,10,11,12";
    const std::string form =
        "a custom target is 17 fields joined by commas (a truth value, twelve integers and four texts); this has ";
    const std::string truth = "field 1 must be true, false, 1 or 0";
    const std::string integer = " must be an integer from -2147483648 to 2147483647";
    // The field count is judged before the fields: the empty text is reported as having 0 fields,
    // not as a bad truth value. A trailing comma opens one more field, so four texts followed by a
    // comma make 18. Field numbers start at 1 with the truth value, which puts the twelfth
    // integer, 5x, in field 13. Blanks are not trimmed, and true is matched with its case.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c", form + "16"},
        {"true" + twelve + ",a,b,c,d,", form + "18"},
        {"0" + twelve + ",a b,c,d,e,ignored", form + "18"},
        {"1,2", form + "2"},
        {"", form + "0"},
        {"TRUE" + twelve + ",a,b,c,d", truth},
        {" true" + twelve + ",a,b,c,d", truth},
        {"yes" + twelve + ",a,b,c,d", truth},
        {"true,2147483648,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "field 2" + integer},
        {"true,-,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "field 2" + integer},
        {"true,+,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "field 2" + integer},
        {"true,+-5,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "field 2" + integer},
        {"true,,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "field 2" + integer},
        {"true, 5,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d", "field 2" + integer},
        {"true,1,2,3,4,5,6,7,8,9,10,11,5x,a,b,c,d", "field 13" + integer},
    };
    for (const auto& [text, reason] : refused) {
        EXPECT_EQ(parseError(description, {"-custom-target", text}),
                  "-custom-target does not accept '" + text + "': " + reason + ".");
    }
    // None of the refused texts may leave a partly filled tuple behind.
    EXPECT_FALSE(target.custom_target);
    std::ostringstream help;
    // The help for this option is the plain word string, and the list of words passed in has no
    // effect on it.
    TargetCompiler_Factory::instance().custom_target.displayHelp(help, {"anything"});
    EXPECT_EQ(help.str(), "string");
}

/// Groups digits by threes with a separator, as many national locales do.
struct GroupingPunctuation : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    // The string holds one character whose value is 3, not the digit. The last group size repeats,
    // so 1000000 would print as 1'000'000.
    std::string do_grouping() const override { return "\3"; }
};

/// Installs a grouping global locale for its lifetime.
class GroupingGlobalLocale {
public:
    // std::locale::global returns the locale it replaces, so this one expression both installs the
    // new locale and saves the old one. The new locale owns the facet and deletes it, which is why
    // there is no delete here.
    GroupingGlobalLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation))) {}
    // Restores the former locale even when a fatal assertion leaves the test early, so that later
    // tests in the same process do not see grouped numbers.
    ~GroupingGlobalLocale() { std::locale::global(previous_); }
    // A copy would restore the locale a second time, possibly after another one had been
    // installed.
    GroupingGlobalLocale(const GroupingGlobalLocale&) = delete;
    GroupingGlobalLocale& operator=(const GroupingGlobalLocale&) = delete;

private:
    std::locale previous_;
};

TEST_F(TargetCompilerTest, NumbersAreNeverGroupedWhateverTheGlobalLocale) {
    // Must come before any stream is created, because a stream takes the global locale when it is
    // constructed and does not follow later changes.
    const GroupingGlobalLocale grouping;
    std::ostringstream grouped;
    grouped << 4096;
    ASSERT_EQ(grouped.str(), "4'096");  // the locale does group
    // Covers plain number options as well as the integers inside a custom target, including a
    // negative one. A grouped 4'096 in the canonical line would no longer be the text that was
    // given.
    parseCommandLine(description, {"-align", "4096", "-storage-unit", "65536", "-custom-target",
                                   "true,4096,-4096,1000000,0,0,0,0,0,0,0,0,0,a,b,c,d", "-c-version", "C17"});
    EXPECT_EQ(groupLine(), (Arguments{"-align", "4096", "-storage-unit", "65536", "-c-version", "c17", "-custom-target",
                                      "true,4096,-4096,1000000,0,0,0,0,0,0,0,0,0,a,b,c,d"}));
}

TEST_F(TargetCompilerTest, NumbersRefuseMinusAndText) {
    // The last text is 2 to the power of 32, one more than a 32-bit unsigned number can hold. It
    // has to be refused, not wrapped round to 0.
    for (const char* text : {"-5", "four", "", "4294967296"}) {
        EXPECT_NE(parseError(description, {"-align", text}).find("-align"), std::string::npos) << text;
    }
    EXPECT_FALSE(target.align);
}

// Macros to define and to undefine are kept in two lists, yet their order relative to each other
// matters. Both lists draw their numbers from one sequence, and the canonical line merges them by
// it.
TEST_F(TargetCompilerTest, MacrosComeBackInReadingOrder) {
    parseCommandLine(description, {"-D", "A=1", "-U", "B", "-dos", "-D", "F(x)=x"});
    // The flag -dos was typed between the macros but is written before them, while the macros keep
    // their order across both lists: A=1, then B, then F(x)=x.
    EXPECT_EQ(groupLine(), (Arguments{"-dos", "-D", "A=1", "-U", "B", "-D", "F(x)=x"}));
    ASSERT_EQ(target.D.entries.size(), 2U);
    ASSERT_EQ(target.U.entries.size(), 1U);
    EXPECT_LT(target.D.entries[0].first, target.U.entries[0].first);
    EXPECT_LT(target.U.entries[0].first, target.D.entries[1].first);
    // Copied now because the next parse replaces the entries.
    const auto firstNumber = target.D.entries[0].first;

    parseCommandLine(description, {"-U", "B", "-D", "A"});
    ASSERT_EQ(target.D.entries.size(), 1U);
    EXPECT_GT(target.U.entries[0].first, firstNumber);  // numbers go on across command lines
    EXPECT_EQ(groupLine(), (Arguments{"-U", "B", "-D", "A"}));
    // The reread macros carry other numbers, so this comparison holds only because it looks at the
    // macros without them.
    expectSameValues(reread().targetCompiler, target);
}

// Each accepted form is checked twice: in the parts it is split into, and in the text put together
// again from those parts, which must equal the input.
TEST_F(TargetCompilerTest, MacroForms) {
    using Parameters = boost::optional<std::vector<std::string>>;
    // Absent and empty are different here. NAME has no value while NAME= has an empty one, and
    // NAME has no parameter list while $n_1() has one with no entries.
    struct Form {
        std::string text;
        Parameters parameters;
        boost::optional<std::string> value;
    };
    // In the last form the first equals sign after the parameter list ends the head, and the rest,
    // a=b, is the value with its own equals sign. The ellipsis is kept as an ordinary entry at the
    // end of the parameters.
    const std::vector<Form> forms{
        {"NAME", boost::none, boost::none},
        {"NAME=", boost::none, std::string()},
        {"NAME=some text", boost::none, std::string("some text")},
        {"NAME(a,b)", Parameters({"a", "b"}), boost::none},
        {"NAME(a,...)=x", Parameters({"a", "..."}), std::string("x")},
        {"$n_1()=a=b", Parameters(std::vector<std::string>{}), std::string("a=b")},
    };
    for (const auto& form : forms) {
        ASSERT_EQ(parseError(description, {"-D", form.text}), "") << form.text;
        ASSERT_EQ(target.D.entries.size(), 1U);
        const type::MacroDefine& macro = target.D.entries[0].second;
        EXPECT_TRUE(macro.parameters == form.parameters) << form.text;
        EXPECT_EQ(macro.value, form.value) << form.text;
        EXPECT_EQ(groupLine(), (Arguments{"-D", form.text}));
    }
    // Refused are a name that starts with a digit, a parameter list left open, an ellipsis that is
    // not last, and an empty text. -U takes a bare name only, so neither a value nor parameters
    // may follow it.
    for (const auto& [option, text] : std::vector<std::pair<std::string, std::string>>{
             {"-D", "1A"}, {"-D", "F(x"}, {"-D", "F(a,...,b)"}, {"-D", ""}, {"-U", "A=1"}, {"-U", "F(x)"}}) {
        const std::string error = parseError(description, {option, text});
        EXPECT_NE(error.find(option), std::string::npos) << text << ": " << error;
    }
}

TEST_F(TargetCompilerTest, EveryOptionRoundTrips) {
    // The line has to satisfy every rule of the group at once. That is why -little-endian and
    // -short-is-8bits are absent, since their counterparts are present, and why the -asm and
    // -regex-replace options come in pairs.
    parseCommandLine(description, {"-default-sign-of-char",
                                   "signed",
                                   "-align",
                                   "8",
                                   "-big-endian",
                                   "-sfr-types",
                                   "sfr8",
                                   "-compiler",
                                   "keil",
                                   "-wchar-t-is",
                                   "keyword",
                                   "-size-t-type-is",
                                   "unsigned-int",
                                   "-wchar-t-type-is",
                                   "signed-int",
                                   "-no-extern-C",
                                   "-ignore-pragma-pack",
                                   "-no-stl-stubs",
                                   "-pack-alignment-value",
                                   "2",
                                   "-ada-include-dir",
                                   "lib",
                                   "-extensions-for-spec-files",
                                   ".ads",
                                   "-storage-unit",
                                   "16",
                                   "-D",
                                   "X(a)=a",
                                   "-U",
                                   "Y",
                                   "-include",
                                   "pre.h",
                                   "-no-uliterals",
                                   "-dos",
                                   "-pre-analysis-command",
                                   "",
                                   "-post-preprocessing-command",
                                   "sed -e s/a/b/",
                                   "-asm-begin",
                                   "#asm",
                                   "-asm-end",
                                   "#endasm",
                                   "-c-version",
                                   "c90",
                                   "-cpp-version",
                                   "cpp03",
                                   "-div-round-down",
                                   "-logical-signed-right-shift",
                                   "-stop-if-compile-error",
                                   "-fast-analysis",
                                   "-custom-target",
                                   "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
                                   "-target",
                                   "i386",
                                   "-OS-target",
                                   "gnat",
                                   "-enum-type-definition",
                                   "auto-signed-first",
                                   "-double-is-64bits",
                                   "-long-long-is-64bits",
                                   "-long-is-32bits",
                                   "-char-is-16bits",
                                   "-int-is-32bits",
                                   "-pointer-is-32bits",
                                   "-pointer-is-24bits",
                                   "-base-type-directly-visible",
                                   "-regex-replace-rgx",
                                   "r.txt",
                                   "-regex-replace-fmt",
                                   "f.txt"});
    // A command given as an empty text counts as given. It must be stored as a set field holding
    // an empty value and must survive the round trip, not be taken for a missing option.
    ASSERT_TRUE(target.pre_analysis_command);
    EXPECT_EQ(target.pre_analysis_command->value, "");
    EXPECT_EQ(target.post_preprocessing_command->value, "sed -e s/a/b/");
    const GeneratedOptions_Variable again = reread();
    expectSameValues(again.targetCompiler, target);
}

/// The heading of the help section in which `line` stands, or "" when help leaves it out.
std::string sectionOf(const std::string& help, const std::string& line) {
    // The line breaks on both sides make only a complete line match, not the beginning of a longer
    // one.
    const auto at = help.find("\n" + line + "\n");
    if (at == std::string::npos) return {};
    const auto previousEnd = help.rfind("\n\n", at);  // sections are separated by an empty line
    // Skips the two line breaks, or starts at the top when no empty line comes before. For a help
    // text of A, an empty line, B and then the wanted line, the empty line is found right after A,
    // the section starts at B, and B is returned.
    const auto start = previousEnd == std::string::npos ? 0 : previousEnd + 2;
    return help.substr(start, help.find('\n', start) - start);
}

// The rule about -fast-analysis belongs to this group's factory, but the option is listed in help
// under another heading. An ordinary option of the group is checked beside it for contrast.
TEST_F(TargetCompilerTest, HelpShowsFastAnalysisWithTheTrovexAnalysis) {
    std::ostringstream help;
    writeHelp(help, description);
    EXPECT_EQ(sectionOf(help.str(), "  -fast-analysis"), "Trovex Analysis");
    EXPECT_EQ(sectionOf(help.str(), "  -little-endian"), "Target & Compiler");
}

/// The numbers and macros that `list`, reached through the struct's own record of it, holds.
template <class M>
std::vector<std::pair<std::uint64_t, M>> sharedValuesOf(const type::SharingVariable_base* list) {
    std::vector<std::pair<std::uint64_t, M>> entries;
    // The cast throws when an entry holds another type than M, so asking a list for the wrong kind
    // of macro fails the test instead of passing unnoticed.
    for (const auto& [number, value] : list->sharedValues()) entries.emplace_back(number, boost::any_cast<M>(value));
    return entries;
}

// The group holds pointers to its own two macro lists. Copying those pointers member by member
// would leave a copy pointing into its source, so the addresses are compared as well as the
// contents. The order is fixed: D first, then U.
void expectOwnLists(const TargetCompiler& group) {
    // Fatal, because the lines below index both entries. It ends this function only, not the test
    // that called it.
    ASSERT_EQ(group.sharingVariables.size(), 2U);
    EXPECT_EQ(group.sharingVariables[0], &group.D);
    EXPECT_EQ(group.sharingVariables[1], &group.U);
    EXPECT_EQ(sharedValuesOf<type::MacroDefine>(group.sharingVariables[0]), group.D.entries);
    EXPECT_EQ(sharedValuesOf<type::MacroUndefine>(group.sharingVariables[1]), group.U.entries);
    EXPECT_TRUE(group.sharedValues.empty());
}

TEST_F(TargetCompilerTest, CopiesAndMovesOwnTheirMacroLists) {
    expectOwnLists(TargetCompiler());
    parseCommandLine(description, {"-D", "A", "-U", "B", "-compiler", "gcc"});
    // A copy of the entries, taken before anything else is parsed, to compare the source with
    // later.
    const auto original = target.D.entries;

    // A copy parsed into through a description of its own leaves its source as it was.
    GeneratedOptions_Variable copy = values;
    GeneratedOptions_Description copyDescription(GeneratedOptions_Factory::instance(), copy);
    parseCommandLine(copyDescription, {"-D", "C", "-U", "F", "-D", "E", "-compiler", "other"});
    EXPECT_EQ(target.D.entries, original);
    EXPECT_EQ(target.compiler, std::string("gcc"));
    EXPECT_EQ(macrosOf(copy.targetCompiler.D).size(), 2U);
    expectOwnLists(copy.targetCompiler);
    expectOwnLists(target);

    // Copies the group by itself, outside the set of values that holds it. Clearing the source's
    // list next shows that the copy does not share it.
    TargetCompiler single = copy.targetCompiler;
    copy.targetCompiler.D.entries.clear();
    expectOwnLists(single);
    EXPECT_EQ(macrosOf(single.D).size(), 2U);

    TargetCompiler moved = std::move(single);
    expectOwnLists(moved);
    // The moved-from group is examined on purpose: whatever its lists now contain, its pointers
    // must still lead to its own lists and not to those of the new object.
    expectOwnLists(single);
    EXPECT_EQ(macrosOf(moved.D).size(), 2U);

    TargetCompiler assigned;
    // Remembered so that the check after the assignment can tell that the contents were taken over
    // while the pointers stayed on the target's own lists.
    const auto* const ownD = assigned.sharingVariables[0];
    assigned = moved;
    moved.U.entries.clear();
    EXPECT_EQ(assigned.sharingVariables[0], ownD);
    expectOwnLists(assigned);
    EXPECT_EQ(assigned.U.entries.size(), 1U);
    // The U list of the source was emptied above, so the single entry held here until now must
    // disappear: assignment replaces the lists and does not add to them.
    assigned = std::move(moved);
    expectOwnLists(assigned);
    EXPECT_TRUE(assigned.U.entries.empty());
}

}  // namespace
}  // namespace orvanta::options

// Read as a host reads its values: from outside the library's namespaces, by the names its headers declare.
namespace {

namespace options = orvanta::options;

// Shows both ways to read macros: directly from each typed list, and through the common base when
// their relative order is needed.
TEST(TargetCompilerHost, ReadsTheMacroListsAndTheirSharedValues) {
    options::GeneratedOptions_Variable values;
    options::GeneratedOptions_Description description(options::GeneratedOptions_Factory::instance(), values);
    options::parseCommandLine(description, {"-D", "A=1", "-U", "B", "-D", "C"});
    const options::TargetCompiler& target = values.targetCompiler;
    ASSERT_EQ(target.D.entries.size(), 2U);
    EXPECT_EQ(target.D.entries[0].second.value, std::string("1"));
    EXPECT_EQ(target.D.entries[1].second.name, "C");
    ASSERT_EQ(target.U.entries.size(), 1U);
    EXPECT_EQ(target.U.entries[0].second.name, "B");

    // Both lists through their common base, merged back into reading order by their numbers.
    std::vector<std::pair<std::uint64_t, std::string>> merged;
    for (const options::type::SharingVariable_base* list : target.sharingVariables) {
        for (const auto& [number, value] : list->sharedValues()) {
            // Given a pointer, the cast returns null on a type mismatch instead of throwing. Null
            // therefore means that the entry is a macro to undefine, which is how the line below
            // chooses its type.
            const auto* define = boost::any_cast<options::type::MacroDefine>(&value);
            merged.emplace_back(number,
                                define ? define->name : boost::any_cast<options::type::MacroUndefine>(value).name);
        }
    }
    // Pairs compare by their first member, so this sorts by number. Numbers differ across the two
    // lists, so names do not decide the order: D gives A and C, U gives B, and the result is A, B,
    // C.
    std::sort(merged.begin(), merged.end());
    const std::vector<std::pair<std::uint64_t, std::string>> expected{
        {target.D.entries[0].first, "A"}, {target.U.entries[0].first, "B"}, {target.D.entries[1].first, "C"}};
    EXPECT_EQ(merged, expected);
}

TEST(TargetCompilerHost, ReadsTheCustomTargetAsATupleOfSeventeenFields) {
    options::GeneratedOptions_Variable values;
    options::GeneratedOptions_Description description(options::GeneratedOptions_Factory::instance(), values);
    // Already in normal form, so the text can be compared unchanged at the end. It includes a
    // negative integer, a text with a blank inside and an empty text.
    const std::string text = "true,1,2,3,4,5,6,7,8,9,10,11,-12,a,b c,,d";
    options::parseCommandLine(description, {"-custom-target", text});
    ASSERT_TRUE(values.targetCompiler.custom_target);
    const auto& custom = *values.targetCompiler.custom_target;
    // The variable is a reference to const, and std::tuple_size is not defined for references, so
    // the qualifiers are stripped first.
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(custom)>> == 17);

    // A structured binding needs exactly as many names as the tuple has fields, so a change in the
    // number of fields stops compilation here too.
    const auto& [truth, i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, t1, t2, t3, t4] = custom;
    EXPECT_TRUE(truth);
    // Braces forbid narrowing, so this also fails to compile if one of the twelve fields becomes a
    // type wider than int.
    EXPECT_EQ((std::vector<int>{i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12}));
    EXPECT_EQ((std::vector<std::string>{t1, t2, t3, t4}), (std::vector<std::string>{"a", "b c", "", "d"}));

    const std::string joined = std::apply(
        [](const auto&... fields) {
            std::ostringstream out;
            // Without this the truth value would be written as 1 and the joined text would not
            // match.
            out << std::boolalpha;
            // Empty for the first field and a comma from then on, so no comma stands before the
            // first field, and the empty third text shows up as two commas in a row.
            const char* separator = "";
            ((out << separator << fields, separator = ","), ...);
            return out.str();
        },
        custom);
    EXPECT_EQ(joined, text);
    EXPECT_EQ(options::testing::canonicalArguments(description.getTargetCompiler()),
              (std::vector<std::string>{"-custom-target", text}));
}

}  // namespace
