/*
 * Checks how enumeration values are read from text, written, streamed and described in help. The
 * word tables come from macro lists and carry a case rule, which decides whether letter case
 * matters when a word is read. Reading is tested both through readWord, which answers with an
 * optional, and through read, which throws. The later tests cover suggestions for wrong letter
 * case, stream padding, and the difference between official words and those kept out of help.
 */
#include "framework/values/test_enumerations.hpp"

#include <orvanta/options/framework/options/option_factory.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>

#include <gtest/gtest.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/optional/optional_io.hpp>

#include <iomanip>
#include <ios>
#include <sstream>

namespace ValuesTest_Types {
// The case rule given here is what the reading tests depend on: Shade accepts DIM, while Mode
// refuses ON and takes only On.
ORVANTA_ENUM_WORDS(Shade, ORVANTA_VALUES_TEST_SHADES, anyCase)
ORVANTA_ENUM_WORDS(Mode, ORVANTA_VALUES_TEST_MODES, exactCase)
ORVANTA_ENUM_WORDS(Sole, ORVANTA_VALUES_TEST_SOLE, anyCase)
}  // namespace ValuesTest_Types

namespace orvanta::options {
namespace {

using ValuesTest_Types::Mode;
using ValuesTest_Types::Shade;

// One text and the value it should give.
template <class E>
struct WordCase {
    const char* text;
    boost::optional<E> value;  // none: refused
};

// Runs each text through both readers, so that they cannot disagree: where readWord gives no
// value, read must throw TextRefused.
template <class E>
void expectReads(const std::vector<WordCase<E>>& cases) {
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << text << "'");
        EXPECT_EQ(ValueText<E>::readWord(text), value);
        if (value) {
            EXPECT_EQ(ValueText<E>::read(text), *value);
        } else {
            EXPECT_THROW(ValueText<E>::read(text), TextRefused);
        }
    }
}

// Alternative spellings such as dim for Dark follow the same case rule as the words. Only the
// listed spellings count, so a blank in place of the hyphen, a part of a word or a number is
// refused.
TEST(ValueEnumRead, AnyCaseTakesEveryWordAndSpellingInAnyLetterCase) {
    expectReads<Shade>({
        {"pale-grey", Shade::pale},
        {"PALE-GREY", Shade::pale},
        {"Pale_Grey", Shade::pale},
        {"Dark", Shade::dark},
        {"dark", Shade::dark},
        {"dim", Shade::dark},
        {"Dim", Shade::dark},
        {"hidden", Shade::hidden},
        {"LIGHT", Shade::light},
        {"pale grey", boost::none},
        {"pale-grey-", boost::none},
        {"grey", boost::none},
        {"0", boost::none},
    });
}

// The spelling yes reads as On, but Yes does not, since the rule covers spellings as well as
// words.
TEST(ValueEnumRead, ExactCaseTakesWordsAndSpellingsOnlyAsWritten) {
    expectReads<Mode>({
        {"On", Mode::on},
        {"off", Mode::off},
        {"yes", Mode::on},
        {"on", boost::none},
        {"ON", boost::none},
        {"Off", boost::none},
        {"Yes", boost::none},
    });
}

// A suggestion requires the full text to match apart from case, so of and Offf get none.
TEST(ValueEnumRead, AWordReadAsTypedIsSuggestedForATextThatDiffersOnlyByCase) {
    const EnumTable& modes = enumTableOf<Mode>();
    EXPECT_EQ(modes.wordDifferingInCase("ON"), std::optional<std::string_view>("On"));
    EXPECT_EQ(modes.wordDifferingInCase("Off"), std::optional<std::string_view>("off"));
    EXPECT_EQ(modes.wordDifferingInCase("YES"), std::optional<std::string_view>("yes"));  // a spelling
    EXPECT_EQ(modes.wordDifferingInCase("of"), std::nullopt);
    EXPECT_EQ(modes.wordDifferingInCase("Offf"), std::nullopt);
    // A table that folds case has read every such text already; an unofficial value is never shown.
    EXPECT_EQ(enumTableOf<Shade>().wordDifferingInCase("light"), std::nullopt);
    // The spelling concealed points to index 1, the unofficial word hidden. Neither is suggested,
    // as that would reveal a value that help leaves out.
    const EnumTable withHidden(CaseRule::exactCase, {{"shown", true}, {"hidden", false}}, {{"concealed", 1}});
    EXPECT_EQ(withHidden.wordDifferingInCase("SHOWN"), std::optional<std::string_view>("shown"));
    EXPECT_EQ(withHidden.wordDifferingInCase("Hidden"), std::nullopt);
    EXPECT_EQ(withHidden.wordDifferingInCase("Concealed"), std::nullopt);
    // A plain throw check could not look at the exception, so it is caught here to read its
    // suggestion; ADD_FAILURE covers the case where nothing is thrown.
    try {
        ValueText<Mode>::read("OFF");
        ADD_FAILURE() << "OFF was read";
    } catch (const TextRefused& refused) {
        EXPECT_EQ(refused.suggestion, boost::optional<std::string>("off"));
        EXPECT_FALSE(refused.reason);
    }
}

// Blanks, tabs and line ends are not trimmed, so dark with one of them before or after it is
// refused.
TEST(ValueEnumRead, TheTokenIsExactlyOneWord) {
    std::vector<WordCase<Shade>> cases;
    for (const char* text : {"", " dark", "dark ", "dark\t", "\ndark", "dark\r", "dark light", "dark\vx"}) {
        cases.push_back({text, boost::none});
    }
    expectReads(cases);
}

TEST(ValueEnumWrite, WritesTheTableWordAndNothingOutsideTheEnumeration) {
    EXPECT_EQ(detail::textOf(Shade::dark), "Dark");
    EXPECT_EQ(detail::textOf(Shade::pale), "pale-grey");
    EXPECT_EQ(detail::textOf(Mode::on), "On");
    // Shade has four values, so 4 and -1 match no entry of its table; the result must be an empty
    // text and not a read outside the table.
    EXPECT_EQ(detail::textOf(static_cast<Shade>(4)), "");
    EXPECT_EQ(detail::textOf(static_cast<Shade>(-1)), "");
    std::ostringstream out;
    out << Shade::light << ' ' << Mode::off;
    EXPECT_EQ(out.str(), "light off");
}

// The field width applies to the whole word once and is then used up, as for a string.
TEST(ValueEnumStream, WritesTheWordAsOneStringInsertion) {
    struct PaddingCase {
        int width;
        char fill;
        std::ios_base::fmtflags adjustment;
        Shade value;
        const char* written;
    };
    // At width 8 the five letters of light get three fill characters and Dark gets four. With no
    // adjustment set the padding goes in front, and a width of 3 does not shorten pale-grey.
    const std::vector<PaddingCase> cases{
        {8, '*', std::ios_base::right, Shade::light, "***light|"},
        {8, '*', std::ios_base::fmtflags(), Shade::light, "***light|"},
        {8, '.', std::ios_base::left, Shade::dark, "Dark....|"},
        {3, '*', std::ios_base::right, Shade::pale, "pale-grey|"},
        {0, '*', std::ios_base::right, Shade::light, "light|"},
    };
    for (const auto& [width, fill, adjustment, value, written] : cases) {
        SCOPED_TRACE(written);
        std::ostringstream out;
        // Passing the mask clears the other adjustment flags first, so the row with empty flags
        // really runs with none set.
        out.setf(adjustment, std::ios_base::adjustfield);
        out << std::setw(width) << std::setfill(fill) << value;
        // The width is checked before the bar is written, because that insertion would reset it to
        // zero too.
        EXPECT_EQ(out.width(), 0);
        out << '|';
        EXPECT_EQ(out.str(), written);
    }
}

// A failed read throws boost::bad_lexical_cast, so callers cannot rely on testing the stream state
// alone.
TEST(ValueEnumStream, ReadsOneWordAndThrowsForAnyOther) {
    std::istringstream in("DIM yes");
    // The starting value differs from the expected one, so a read that stores nothing is noticed.
    Shade shade = Shade::pale;
    in >> shade;
    EXPECT_EQ(shade, Shade::dark);
    Mode mode = Mode::off;
    in >> mode;
    EXPECT_EQ(mode, Mode::on);
    std::istringstream unknown("grey");
    EXPECT_THROW(unknown >> shade, boost::bad_lexical_cast);
    std::istringstream nothing("");
    EXPECT_THROW(nothing >> shade, boost::bad_lexical_cast);
}

// The unofficial word hidden is missing from both the help and the message about accepted values.
TEST(ValueEnumHelp, ShowsTheOfficialWordsInValueOrder) {
    EXPECT_EQ(ValueText<Shade>::help(), "pale-grey|Dark|light");
    EXPECT_EQ(ValueText<Shade>::accepted().value_or(""), "Accepted values: pale-grey, Dark, light.");
    EXPECT_EQ(ValueText<Mode>::help(), "On|off");
    EXPECT_EQ(ValueText<Mode>::accepted().value_or(""), "Accepted values: On, off.");

    OptionsFactory owner("ValueEnumHelp", "VALUE_ENUM_HELP");
    const OptionFactory<boost::optional<Shade>> shade(owner, "shade");
    std::ostringstream all;
    // With no names given every official word is shown; with names, as below, only those appear,
    // in the order given and not in value order.
    shade.displayHelp(all, {});
    EXPECT_EQ(all.str(), "[pale-grey|Dark|light]");
    std::ostringstream some;
    shade.displayHelp(some, {"light", "Dark"});
    EXPECT_EQ(some.str(), "[light|Dark]");
    EXPECT_EQ(shade.additionalSyntaxErrorMessage().value_or(""), "Accepted values: pale-grey, Dark, light.");
}

// The whole set includes hidden, and only wholeOfficial leaves it out. For Mode, which has no
// unofficial word, the two sets are the same.
TEST(ValueEnumWhole, HoldsEveryValueAndTheOfficialSubsetLeavesOutUnofficialWords) {
    EXPECT_EQ(Enum<Shade>::whole(), (std::set<Shade>{Shade::pale, Shade::dark, Shade::hidden, Shade::light}));
    EXPECT_EQ(Enum<Shade>::wholeOfficial(), (std::set<Shade>{Shade::pale, Shade::dark, Shade::light}));
    EXPECT_TRUE(enumTableOf<Shade>().hasUnofficialWords());
    EXPECT_EQ(Enum<Mode>::wholeOfficial(), Enum<Mode>::whole());
    EXPECT_FALSE(enumTableOf<Mode>().hasUnofficialWords());
    EXPECT_EQ(Enum<bool>::whole(), (std::set<bool>{false, true}));
}

}  // namespace
}  // namespace orvanta::options
