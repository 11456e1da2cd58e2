/*
 * Checks how option values are read from text and written back, for single values, lists, macros
 * and whole option entries. Tables of accepted texts go through one helper that compares the value
 * and its message form and then reads the canonical form back; rejected texts go through another
 * that expects `TextRefused`. The later tests convert through the entries of an options group,
 * where a refused text surfaces as `InvalidValue` and a result comes back in a `boost::any`. Macro
 * entries number what they convert from one shared counter, so the order of conversions matters
 * there.
 */
#include "framework/values/test_enumerations.hpp"

#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/framework/options/option_factory.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>

#include <gtest/gtest.h>

#include <boost/optional/optional_io.hpp>

#include <climits>
#include <locale>
#include <sstream>

namespace orvanta::options {
namespace {

using detail::canonicalTextOf;
using detail::textOf;
using ValuesTest_Types::Mode;
using ValuesTest_Types::Shade;
using Strings = std::vector<std::string>;

// One accepted text and what must come of it. The text and its written form may differ: "007" is
// written back as "7".
template <class X>
struct ReadCase {
    std::string text;
    X value;
    /// The text in messages.
    std::string written;
};

// Runs each row through `read`, then checks the value, the message form and the round trip. X
// needs `==`, `textOf` and `canonicalTextOf`.
template <class X>
void expectReads(const std::vector<ReadCase<X>>& cases) {
    for (const auto& [text, value, written] : cases) {
        // All rows share the same source lines, so the trace is what tells which row failed.
        SCOPED_TRACE(::testing::Message() << "'" << text << "'");
        const X read = ValueText<X>::read(text);
        // Compared inside `EXPECT_TRUE` so that a failure shows `textOf(read)`, not googletest's
        // own rendering of X.
        EXPECT_TRUE(read == value) << textOf(read);
        EXPECT_EQ(textOf(read), written);
        // The canonical form is read back, not the message form: a path is quoted in messages, and
        // those quotes would be read as part of its name.
        EXPECT_TRUE(ValueText<X>::read(canonicalTextOf(read)) == value) << canonicalTextOf(read);
    }
}

// Passes only for `TextRefused`; an accepted text or an exception of another type fails. The
// quotes in the message make blanks visible.
template <class X>
void expectRefuses(const Strings& texts) {
    for (const auto& text : texts) {
        EXPECT_THROW(ValueText<X>::read(text), TextRefused) << "'" << text << "'";
    }
}

TEST(ValueTextTruth, ReadsTheFourWordsOnly) {
    expectReads<bool>({{"true", true, "true"}, {"1", true, "true"}, {"false", false, "false"}, {"0", false, "false"}});
    // Matching is exact: no case folding, no trimming and no reading as a number, so "01" is
    // refused although "1" is accepted.
    expectRefuses<bool>({"", "TRUE", "True", "False", " true", "true ", "yes", "2", "01", "00"});
}

TEST(ValueTextNumbers, ReadDecimalInRange) {
    // A leading plus and leading zeros are accepted and vanish on writing. The top row is the
    // largest 32-bit value.
    expectReads<unsigned int>({
        {"0", 0U, "0"},
        {"4294967295", UINT_MAX, "4294967295"},
        {"007", 7U, "7"},
        {"+5", 5U, "5"},
        {"+0", 0U, "0"},
        {"+4294967295", UINT_MAX, "4294967295"},
    });
    // A minus is refused even before zero, and 4294967296, one past the maximum, must not wrap
    // round to 0.
    expectRefuses<unsigned int>({"-1", "-0", "4294967296", "+4294967296", "", "+", "-", " 1", "1 ", "+ 1", " +1", "1.5",
                                 "0x10", "1e3", "a", "+-1", "-+1", "++1"});
    // The negative limit lies one further from zero than the positive one: 2147483648 is accepted
    // with a minus and refused without.
    expectReads<int>({
        {"-2147483648", INT_MIN, "-2147483648"},
        {"2147483647", INT_MAX, "2147483647"},
        {"-1", -1, "-1"},
        {"-007", -7, "-7"},
        {"+5", 5, "5"},
        {"+2147483647", INT_MAX, "2147483647"},
    });
    expectRefuses<int>({"2147483648", "+2147483648", "-2147483649", "-", "+", "", " 1", "1 ", "+ 1", "--1", "++1",
                        "+-1", "-+1", "1.0", "x"});
}

TEST(ValueTextCharacters, ReadExactlyOneCharacter) {
    // A blank is a character like the others. Nothing is trimmed, so " a" counts as two characters
    // and is refused.
    expectReads<char>({{"a", 'a', "a"}, {"-", '-', "-"}, {" ", ' ', " "}});
    expectRefuses<char>({"", "ab", " a"});
}

/// Changes the global locale while it lives.
class GlobalLocale {
public:
    // `std::locale::global` returns the locale it replaces, so installing the new one and saving
    // the old one is a single step.
    explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    // Runs also when a failed `ASSERT` leaves the test early, so that later tests do not inherit
    // the grouping.
    ~GlobalLocale() { std::locale::global(previous_); }
    // A copy would put the saved locale back a second time, at a moment unrelated to the first.
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale previous_;
};

// Number punctuation that parts digits in threes with an apostrophe, so 1234567 is streamed as
// 1'234'567.
struct GroupedThousands : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    // The group size is the numeric value of the character, hence the escape "\3" and not the
    // digit '3', whose code is 51. The last size given repeats for all further groups.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ValueTextNumbers, AreWrittenUngroupedWhateverTheGlobalLocale) {
    // The locale owns the facet and deletes it, so the bare `new` needs no matching `delete`. The
    // guard must come before the streams below, since a stream takes the global locale when it is
    // constructed.
    const GlobalLocale grouping(std::locale(std::locale::classic(), new GroupedThousands));
    std::ostringstream probe;
    probe << 1234567;
    // Proves that the grouping is in force; without it the checks below could pass with no
    // grouping to resist.
    ASSERT_EQ(probe.str(), "1'234'567");

    EXPECT_EQ(textOf(4294967295U), "4294967295");
    EXPECT_EQ(textOf(-1234567), "-1234567");
    EXPECT_EQ(textOf(type::IncrementedFlag{1000}), "1000");
    // The 1000 and the -12000 are the fields long enough to show a separator.
    EXPECT_EQ(textOf(CustomTargetTuple(true, 1000, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12000, "a", "b", "c", "d")),
              "true,1000,2,3,4,5,6,7,8,9,10,11,-12000,a,b,c,d");
    std::ostringstream domain;
    // The domain goes to a plain stream that carries the grouping locale, so its numbers must be
    // written without relying on the stream's own formatting.
    domain << Domain(Domain_impl<unsigned int>::fromValues({1000, 20000}));
    EXPECT_EQ(domain.str(), "({1000, 20000})");
    EXPECT_EQ(ValueText<int>::read("1234567"), 1234567);
    // Reading ignores the locale too: the apostrophe is no digit separator.
    expectRefuses<int>({"1'234"});
}

TEST(ValueTextTexts, AreKeptAsTyped) {
    // Outer blanks, commas and the empty text must survive unchanged. "custom=" has no special
    // meaning for these types; it counts only where a type offers a custom alternative.
    for (const std::string text : {"", "a, b", " x ", "custom=", "-O2"}) {
        EXPECT_EQ(textOf(ValueText<std::string>::read(text)), text);
        EXPECT_EQ(textOf(ValueText<type::Command>::read(text)), text);
        EXPECT_EQ(textOf(ValueText<type::Feature>::read(text)), text);
        EXPECT_EQ(textOf(ValueText<type::Variable>::read(text)), text);
        EXPECT_EQ(textOf(ValueText<type::SfrType>::read(text)), text);
        EXPECT_EQ(textOf(ValueText<type::FunctionName>::read(text)), text);
    }
}

TEST(ValueTextPrograms, AreNonEmptyAndWithoutWhiteSpace) {
    expectReads<type::Program>({{"gcc", {"gcc"}, "gcc"}, {"/usr/bin/c++-12", {"/usr/bin/c++-12"}, "/usr/bin/c++-12"}});
    // White space is refused in the middle as well as at the ends, tabs and newlines included.
    expectRefuses<type::Program>({"", " ", "a b", "gcc ", "\tgcc", "a\nb"});
}

// Checks the two written forms of a path type P: quoted with escapes for messages, bare for the
// canonical line. Only the bare form equals the text that was read.
template <class P>
void expectPathTexts() {
    struct Case {
        std::string text;
        std::string written;
    };
    // In the quoted form `&` is the escape character: it goes before each inner quote and before
    // each `&`, so `"hi" & go` becomes `&"hi&" && go` within the outer quotes.
    const std::vector<Case> cases{
        {"/tmp/out", "\"/tmp/out\""},
        {"a b,c", "\"a b,c\""},
        {"say \"hi\" & go", "\"say &\"hi&\" && go\""},
        {" ", "\" \""},
    };
    for (const auto& [text, written] : cases) {
        const P path = ValueText<P>::read(text);
        EXPECT_EQ(textOf(path), written);
        EXPECT_EQ(canonicalTextOf(path), text);
    }
    // A lone blank is a path, as the table shows, but the empty text is not.
    expectRefuses<P>({""});
}

TEST(ValueTextPaths, AreQuotedInMessagesAndUnquotedOnTheCanonicalLine) {
    expectPathTexts<boost::filesystem::path>();
    expectPathTexts<type::Directory>();
    expectPathTexts<type::File>();
    expectPathTexts<type::ReadFile>();
    // List items are joined by a bare comma, and the quote inside the second path gets no escape.
    EXPECT_EQ(canonicalTextOf(std::vector<type::Directory>{{"a b"}, {"c\"d"}}), "a b,c\"d");
}

TEST(ValueTextLists, SplitAtCommasOutsideMatchingBrackets) {
    struct Case {
        std::string text;
        Strings items;
    };
    // A comma splits unless matching brackets enclose it. In "a<b,c" the '<' is never closed, so
    // the comma splits; in "f(a<b, c)" the parentheses match and hold the comma despite the stray
    // '<'. Symbols that belong to an operator name are no brackets, so "operator<(a,
    // b),operator>(c, d)" gives two items. The word must stand alone for that: in
    // "myoperator<a,b>" and "operator_<a,b>" the angle brackets count as usual.
    const std::vector<Case> cases{
        {"", {}},
        {"a", {"a"}},
        {" a ,\tb ", {"a", "b"}},
        {"f(int, char),v<a,b>::g", {"f(int, char)", "v<a,b>::g"}},
        {"m<pair<a,b>,c>,d", {"m<pair<a,b>,c>", "d"}},
        {"f(a<b, c),g", {"f(a<b, c)", "g"}},
        {"a<b,c", {"a<b", "c"}},
        {"a>b,c", {"a>b", "c"}},
        {"a(b,c", {"a(b", "c"}},
        {"a)b,c(", {"a)b", "c("}},
        {"f(a>b, c)", {"f(a>b, c)"}},
        {"operator<,b", {"operator<", "b"}},
        {"operator<(T, U),x", {"operator<(T, U)", "x"}},
        {"operator->,x", {"operator->", "x"}},
        {"operator<(a, b),operator>(c, d)", {"operator<(a, b)", "operator>(c, d)"}},
        {"a<b,c::operator->,d", {"a<b", "c::operator->", "d"}},
        {"S::operator>>(a, b),operator<<=(c, d)", {"S::operator>>(a, b)", "operator<<=(c, d)"}},
        {"operator()(int, int),y", {"operator()(int, int)", "y"}},
        {"operator <=,z", {"operator <=", "z"}},
        {"myoperator<a,b>", {"myoperator<a,b>"}},
        {"operator_<a,b>", {"operator_<a,b>"}},
    };
    for (const auto& [text, items] : cases) {
        EXPECT_EQ(detail::splitList(text), items) << "'" << text << "'";
    }
    // The empty text is an empty list, but an empty item next to a comma is refused, and so is a
    // text of blanks alone.
    expectRefuses<std::vector<std::string>>({",", "a,", ",a", "a,,b", "a, ,b", " ", "\t"});
}

TEST(ValueTextLists, ReadItemsAndWriteThemJoinedByCommas) {
    const auto texts = ValueText<std::vector<std::string>>::read(" a , b,c ");
    EXPECT_EQ(texts, (Strings{"a", "b", "c"}));
    EXPECT_EQ(textOf(texts), "a,b,c");
    const auto functions = ValueText<std::vector<type::FunctionName>>::read("f(int, char), v<a,b>::g");
    // Stops the test here if the count is wrong, since the next line indexes the second item.
    ASSERT_EQ(functions.size(), 2U);
    EXPECT_EQ(functions[1].name, "v<a,b>::g");
    // The blank after the separating comma is gone, while the one inside the parentheses belongs
    // to the item and stays.
    EXPECT_EQ(textOf(functions), "f(int, char),v<a,b>::g");
    EXPECT_EQ(textOf(std::vector<type::Pragma>{}), "");
}

// Keeps absent apart from empty: no parameters gives "N" while an empty list gives "N()", and no
// value gives "N" while an empty string gives "N=".
type::MacroDefine macro(std::string name, boost::optional<Strings> parameters, boost::optional<std::string> value) {
    return {std::move(name), std::move(parameters), std::move(value)};
}

TEST(ValueTextMacros, DefinitionsAreNameParametersAndText) {
    // The first '=' outside the name and parameters starts the text, so "N=a=b, c" has the text
    // "a=b, c". Blanks around parameters are dropped; those in the text are kept.
    expectReads<type::MacroDefine>({
        {"N", macro("N", boost::none, boost::none), "N"},
        {"N=", macro("N", boost::none, std::string()), "N="},
        {"N=a=b, c", macro("N", boost::none, std::string("a=b, c")), "N=a=b, c"},
        {"N()", macro("N", Strings{}, boost::none), "N()"},
        {"N( )", macro("N", Strings{}, boost::none), "N()"},
        {"F(a, b)", macro("F", Strings{"a", "b"}, boost::none), "F(a,b)"},
        {"F(a,...)=x", macro("F", Strings{"a", "..."}, std::string("x")), "F(a,...)=x"},
        {"F(...)", macro("F", Strings{"..."}, boost::none), "F(...)"},
        {"_x$1(y_2)=(y_2)", macro("_x$1", Strings{"y_2"}, std::string("(y_2)")), "_x$1(y_2)=(y_2)"},
    });
    // "..." may stand only last, a parameter may not be empty, and nothing may come between the
    // closing parenthesis and '='.
    expectRefuses<type::MacroDefine>({"", "=1", "1N", "N-1", "N x", " N", "N(", "N)", "N(a", "N(a)x", "N(a,)", "N(,a)",
                                      "N(1a)", "N(a b)", "N(...,a)", "N(a)(b)", "N (a)", "(a)"});
}

TEST(ValueTextMacros, UndefinitionsAreANameAlone) {
    expectReads<type::MacroUndefine>({{"N", {"N"}, "N"}, {"_a$", {"_a$"}, "_a$"}});
    // Neither a value nor a parameter list is allowed here, not even an empty one.
    expectRefuses<type::MacroUndefine>({"", "N=1", "N()", "1N", " N"});
}

TEST(ValueTextCustomTarget, IsSeventeenFieldsJoinedByCommas) {
    // One truth value, twelve signed numbers and four texts. The fields follow the rules of their
    // own types, so "0" is written as "false" and "+2" as "2"; the texts may be empty or hold
    // blanks.
    expectReads<CustomTargetTuple>({
        {"true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
         CustomTargetTuple(true, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "a", "b", "c", "d"),
         "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d"},
        {"0,-1,+2,0,0,0,0,0,0,0,0,0,-2147483648,,x y,,z",
         CustomTargetTuple(false, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, INT_MIN, "", "x y", "", "z"),
         "false,-1,2,0,0,0,0,0,0,0,0,0,-2147483648,,x y,,z"},
    });
    // The field count must be exact, so a trailing comma already makes one field too many. Number
    // fields are not trimmed and may not be empty, and the last row overflows the twelfth number
    // by one.
    expectRefuses<CustomTargetTuple>({
        "",
        "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c",
        "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d,",
        "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d,e",
        "1,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d,ignored,too",
        "TRUE,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
        "true,x,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
        "true,,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
        "true,1 ,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
        "true,+-1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d",
        "true,1,2,3,4,5,6,7,8,9,10,11,2147483648,a,b,c,d",
    });
}

using Selection = type::EnumOrAlternate<Shade, type::CustomValue<std::vector<type::FunctionName>>>;
using FeatureChoice = type::EnumOrAlternate<Mode, type::CustomValue<type::Feature>>;
using RulesChoice = type::EnumOrAlternate<Mode, type::File>;

// Builds the custom alternative from function names; no names gives the value written as
// "custom=".
Selection custom(Strings names) {
    std::vector<type::FunctionName> functions;
    for (auto& name : names) functions.push_back({std::move(name)});
    return type::CustomValue<std::vector<type::FunctionName>>{std::move(functions)};
}

TEST(ValueTextAlternatives, AWordOrCustomValueAfterThePrefix) {
    // Words match in any case here, and the alias "dim" is written back as the main word "Dark".
    // What follows the prefix is not tried as a word: "custom=Dark" is a function called Dark.
    expectReads<Selection>({
        {"dim", Shade::dark, "Dark"},
        {"custom=f,g(int, char)", custom({"f", "g(int, char)"}), "custom=f,g(int, char)"},
        {"custom=", custom({}), "custom="},
        {"custom=Dark", custom({"Dark"}), "custom=Dark"},
    });
    // The prefix itself is matched in lower case only, although the words beside it are not, and
    // "f" without a prefix is no value at all.
    expectRefuses<Selection>({"", "Custom=f", "CUSTOM=f", " custom=f", "custom", "dark ", "f", "custom=a,,b"});
    // A feature takes everything after the prefix as one text, so the comma does not split it and
    // an empty rest is accepted.
    expectReads<FeatureChoice>({
        {"On", Mode::on, "On"},
        {"custom=a,b", type::CustomValue<type::Feature>{{"a,b"}}, "custom=a,b"},
        {"custom=", type::CustomValue<type::Feature>{{""}}, "custom="},
    });
    // `Mode` is read as typed, so "on" does not match "On" and, lacking the prefix, is refused.
    expectRefuses<FeatureChoice>({"on", "a"});
}

TEST(ValueTextAlternatives, AnyTextThatIsNoWordIsAFile) {
    // With a file as the alternative there is no prefix, so a near miss such as "on" or "On "
    // turns into a path. The quotes in the message form are what tells the file "on" from the
    // mode.
    expectReads<RulesChoice>({
        {"On", Mode::on, "On"},
        {"on", type::File("on"), "\"on\""},
        {"On ", type::File("On "), "\"On \""},
        {"custom=x", type::File("custom=x"), "\"custom=x\""},
    });
    EXPECT_EQ(canonicalTextOf(RulesChoice(type::File("a \"b\""))), "a \"b\"");
    EXPECT_EQ(canonicalTextOf(RulesChoice(Mode::off)), "off");
    // The empty text is neither a word nor a path, so even this type refuses it.
    expectRefuses<RulesChoice>({""});
}

TEST(ValueTextRecords, CountsSourcesAndMacroListsAreWrittenAsTheyAre) {
    EXPECT_EQ(textOf(type::IncrementedFlag{3}), "3");
    EXPECT_EQ(textOf(type::OptionsForSources{{"-a b", "c"}}), "-a b,c");
    type::SharingVariable<type::MacroDefine> macros;
    macros.entries.emplace_back(4, macro("N", boost::none, std::string("1")));
    // A macro list is written as empty text even though it holds an entry.
    EXPECT_EQ(textOf(macros), "");
}

// An options group with one entry per kind of value, used to convert text through `string2value`,
// not through `ValueText` directly.
class ValueTextEntries : public OptionsFactory {
public:
    ValueTextEntries() : OptionsFactory("ValueTextEntries", "VALUE_TEXT_ENTRIES") {}

    // The base class is constructed before the members, so `*this` is already a usable
    // `OptionsFactory` when the entries receive it.
    OptionFactory<bool> flag{*this, "flag"};
    OptionFactory<boost::optional<unsigned int>> count{*this, "count"};
    OptionFactory<boost::optional<int>> offset{*this, "offset"};
    OptionFactory<boost::optional<char>> letter{*this, "letter"};
    OptionFactory<boost::optional<Shade>> shade{*this, "shade"};
    OptionFactory<boost::optional<type::Program>> prog{*this, "prog"};
    OptionFactory<boost::optional<type::File>> file{*this, "rules_file"};
    OptionFactory<boost::optional<CustomTargetTuple>> target{*this, "custom_target"};
    OptionFactory<boost::optional<Selection>> selection{*this, "selection"};
    OptionFactory<std::vector<type::FunctionName>> functions{*this, "functions"};
    OptionFactory<std::vector<type::File>> files{*this, "files"};
    OptionFactory<std::vector<type::Directory>> dirs{*this, "dirs"};
    // These two entries number their macros from the same counter.
    OptionFactory<type::SharingVariable<type::MacroDefine>> defines{*this, "D"};
    OptionFactory<type::SharingVariable<type::MacroUndefine>> undefines{*this, "U"};
};

TEST(ValueTextEntries, ARefusedTextRaisesInvalidValueNamingTheOption) {
    const ValueTextEntries entries;
    struct Case {
        // Refers to an entry of the `entries` object declared above, which must outlive the table.
        const OptionFactory_base& entry;
        std::string text;
    };
    // Boost's error messages use "%value%" as a placeholder; as an option text it must come out
    // literally and not be substituted again.
    const std::vector<Case> cases{
        {entries.flag, "yes"},      {entries.count, "-1"},           {entries.count, "%value%"},
        {entries.offset, "1.5"},    {entries.letter, "ab"},          {entries.shade, "grey"},
        {entries.shade, "dark "},   {entries.prog, "a b"},           {entries.file, ""},
        {entries.target, "true,1"}, {entries.selection, "Custom=f"}, {entries.functions, "a,,b"},
        {entries.defines, "1N"},
    };
    for (const auto& [entry, text] : cases) {
        try {
            entry.string2value(text);
            // Reached only when the text was accepted, since a refusal leaves the `try` block
            // before it.
            ADD_FAILURE() << entry.name() << " read '" << text << "'";
        } catch (const boost::program_options::invalid_option_value& error) {
            // For `count` and "-1" this is: Bad value ('-1') for -count.
            EXPECT_EQ(std::string(error.what()), "Bad value ('" + text + "') for -" + entry.name() + ".");
            // The handler catches Boost's type; the cast checks that the object thrown is really
            // an `InvalidValue`, which also carries the refused text.
            const auto* invalid = dynamic_cast<const InvalidValue*>(&error);
            ASSERT_NE(invalid, nullptr);
            EXPECT_EQ(invalid->value(), text);
        }
    }
}

TEST(ValueTextEntries, AnAcceptedTextIsAValueOfTheEntrysType) {
    const ValueTextEntries entries;
    // `any_cast` demands the exact stored type and throws otherwise, so each line also checks
    // whether an entry yields a plain value, an optional or a vector.
    EXPECT_EQ(boost::any_cast<bool>(entries.flag.string2value("1")), true);
    EXPECT_EQ(boost::any_cast<boost::optional<unsigned int>>(entries.count.string2value("5")), 5U);
    EXPECT_EQ(boost::any_cast<boost::optional<Shade>>(entries.shade.string2value("DIM")), Shade::dark);
    EXPECT_TRUE(boost::any_cast<boost::optional<Selection>>(entries.selection.string2value("custom=f")) ==
                custom({"f"}));
    const auto functions = boost::any_cast<std::vector<type::FunctionName>>(entries.functions.string2value("f,g"));
    EXPECT_EQ(functions.size(), 2U);
    const auto defines = boost::any_cast<type::SharingVariable<type::MacroDefine>>(entries.defines.string2value("N=1"));
    ASSERT_EQ(defines.entries.size(), 1U);
    EXPECT_TRUE(defines.entries[0].second == macro("N", boost::none, std::string("1")));
}

TEST(ValueTextEntries, APathListTakesATextAsOnePathCommasIncluded) {
    const ValueTextEntries entries;
    // Unlike the function list above, which splits "f,g" in two, a path list takes the whole text
    // as one element, blanks included.
    EXPECT_EQ(boost::any_cast<std::vector<type::File>>(entries.files.string2value("a,b")),
              std::vector<type::File>{type::File("a,b")});
    EXPECT_EQ(boost::any_cast<std::vector<type::Directory>>(entries.dirs.string2value(" x , y")),
              std::vector<type::Directory>{type::Directory(" x , y")});
    EXPECT_THROW(entries.files.string2value(""), boost::program_options::invalid_option_value);
}

TEST(ValueTextEntries, EveryMacroConvertedTakesTheNextNumberOfTheSharedCounter) {
    const ValueTextEntries entries;
    using Undefines = type::SharingVariable<type::MacroUndefine>;
    using Defines = type::SharingVariable<type::MacroDefine>;
    // The order of these three conversions is what the comparisons below test. Only relative
    // numbers are compared, so the counter may start anywhere.
    const auto undefine = boost::any_cast<Undefines>(entries.undefines.string2value("U"));
    const auto define = boost::any_cast<Defines>(entries.defines.string2value("D"));
    const auto again = boost::any_cast<Defines>(entries.defines.string2value("D"));
    ASSERT_EQ(undefine.entries.size(), 1U);
    EXPECT_LT(undefine.entries[0].first, define.entries.at(0).first);
    EXPECT_LT(define.entries[0].first, again.entries.at(0).first);
    // A refused text takes no number.
    EXPECT_THROW(entries.defines.string2value("1N"), boost::program_options::invalid_option_value);
    // Exactly one more than the last accepted macro: if `again` got 7, "V" must get 8, although
    // the refused "1N" came in between.
    EXPECT_EQ(boost::any_cast<Undefines>(entries.undefines.string2value("V")).entries.at(0).first,
              again.entries[0].first + 1);
}

}  // namespace
}  // namespace orvanta::options
