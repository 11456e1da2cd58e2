// Arguments no user would type: huge, deeply bracketed, not UTF-8, holding NUL, "%" or line ends. Each is
// accepted as typed (and reads back from the canonical line) or refused with the error that names it.
#include <orvanta/options/framework/command_line/command_line.hpp>

#include "support/parsing.hpp"
#include "support/sample_group.hpp"

#include <string>
#include <vector>

namespace orvanta::options::testing {
namespace {

namespace po = boost::program_options;
using Arguments = std::vector<std::string>;

// 10 * 1024 * 1024 gives 10,485,760 characters for one huge value.
constexpr std::size_t tenMegabytes = 10 * 1024 * 1024;
constexpr std::size_t hundredThousand = 100'000;

// Reserves the final size first, so the appends do not reallocate; zero times gives an empty
// string.
std::string repeated(const std::string& text, std::size_t times) {
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// The description is bound to `values`, so each parse through it writes there. `values` has to be
// declared first, because members are constructed in declaration order and the description is
// built from it.
class HostileInputTest : public ::testing::Test {
protected:
    Sample values;
    Sample_Options description{sampleFactory(), values};

    /// The message of the error of type Error, or a text saying what happened instead.
    template <class Error>
    std::string errorOf(const Arguments& arguments) {
        // The full qualification reaches the free helper. Inside the class the plain name finds
        // this one-argument member, which hides it.
        return ::orvanta::options::testing::errorOf<Error>(description, arguments);
    }

    /// The canonical line of the values, parsed into fresh values, gives the same line and values.
    void expectRoundTrip() {
        // Fresh values show that the canonical line carries everything by itself: nothing left by
        // the first parse can fill a gap.
        Sample again;
        Sample_Options reread{sampleFactory(), again};
        parseCommandLine(reread, canonicalArguments(description));
        // On failure EXPECT_EQ would print both operands, which can run to megabytes here;
        // EXPECT_TRUE prints just the expression.
        EXPECT_TRUE(canonicalCommandLine(reread) == canonicalCommandLine(description));
        // The macros of -D and -U are not compared field by field; the comparison of the two lines
        // above covers them.
        EXPECT_TRUE(again.name == values.name && again.items == values.items && again.functions == values.functions &&
                    again.file == values.file && again.per_source == values.per_source);
    }
};

// Six options of different kinds get the same text in one parse. It holds no comma, so the options
// that split lists keep it as a single item.
TEST_F(HostileInputTest, HugeValuesAreKeptAsTyped) {
    const std::string huge(tenMegabytes, 'x');
    parseCommandLine(description, {"-name", huge, "-file", huge, "-items", huge, "-per-source", huge, "-D",
                                   "BIG=" + huge, "-functions", "f(" + huge + ")"});
    EXPECT_EQ(values.name, huge);
    EXPECT_EQ(values.file->value.string(), huge);
    EXPECT_EQ(values.items, Arguments{huge});
    EXPECT_EQ(values.per_source.texts, Arguments{huge});
    // ASSERT ends the test here if the entry is missing, since the next check indexes it.
    ASSERT_EQ(values.D.entries.size(), 1U);
    EXPECT_EQ(values.D.entries[0].second.value, huge);
    // The brackets belong to the stored name: "f(...)" is kept whole, with its parameter text.
    EXPECT_EQ(values.functions.at(0).name, "f(" + huge + ")");
    expectRoundTrip();
}

// The messages are compared whole, so an extra copy of the huge text in one of them, or a
// shortened one, makes the test fail.
TEST_F(HostileInputTest, AHugeMistakeIsShownOnceInItsMessage) {
    const std::string huge(tenMegabytes, 'y');
    const std::string refused = errorOf<po::invalid_option_value>({"-colour", huge});
    EXPECT_EQ(refused, "-colour does not accept '" + huge + "'. Accepted values: red, green, Blue.");
    // The empty item lies between the two commas. The message quotes the whole argument, so the
    // text stands there twice because it was typed twice.
    EXPECT_EQ(errorOf<po::invalid_option_value>({"-items", huge + ",," + huge}),
              "-items does not accept '" + huge + ",," + huge + "': an item is empty.");
    // The name ends at the "=": the second copy of the text, after that sign, is left out of the
    // message.
    EXPECT_EQ(errorOf<po::unknown_option>({"-" + huge + "=" + huge}), "Unknown option -" + huge + ".");
    EXPECT_EQ(errorOf<po::error>({huge}), "'" + huge + "' is not an option and follows no option that takes a value.");
    // Here the name is right and the form is wrong. That is also reported as an unknown option,
    // with the corrected form.
    EXPECT_EQ(errorOf<po::unknown_option>({"-name=" + huge}),
              "-name takes its value as the next argument: -name " + huge + ".");
    EXPECT_EQ(errorOf<po::unknown_option>({"--" + huge}), "Unknown option --" + huge + ".");
    EXPECT_EQ(errorOf<po::error>({"-name", huge, huge}),
              "'" + huge + "' is not an option; the argument before it is the value of -name.");
    // The last line above held a valid value for -name before its mistake, and still nothing was
    // stored.
    EXPECT_FALSE(values.name);
}

// Gives the same number of entries in two shapes: one -items argument holding them all, and one
// -functions plus one macro option for each index.
TEST_F(HostileInputTest, AHundredThousandItemsInOneArgumentOrOnePerOccurrence) {
    std::string joined;
    Arguments expected;
    Arguments arguments;
    for (std::size_t i = 0; i < hundredThousand; ++i) {
        const std::string item = "item" + std::to_string(i);
        // The first item gets no separator, so the text begins "item0, item1". The blank after
        // each comma is dropped on reading, which is why `expected` holds the bare items.
        joined += (i == 0 ? "" : ", ") + item;
        expected.push_back(item);
        // Even indexes go to -D and odd ones to -U: -D M0, -U M1, -D M2, which leaves 50,000
        // entries in each list.
        arguments.insert(arguments.end(), {"-functions", item, i % 2 == 0 ? "-D" : "-U", "M" + std::to_string(i)});
    }
    arguments.insert(arguments.end(), {"-items", joined});
    parseCommandLine(description, arguments);
    EXPECT_EQ(values.items, expected);
    ASSERT_EQ(values.functions.size(), hundredThousand);
    EXPECT_EQ(values.functions.back().name, expected.back());
    EXPECT_EQ(values.D.entries.size() + values.U.entries.size(), hundredThousand);

    // The macros come back in the order they were read, -D and -U interleaved.
    const auto canonical = canonicalCommandLine(description);
    // Counts the macros met so far and is also the number expected next: with macro = 2 the entry
    // must be -D M2.
    std::size_t macro = 0;
    bool inOrder = true;
    for (const auto& entry : canonical) {
        if (entry.name != "-D" && entry.name != "-U") continue;
        // One flag gathers the whole loop and stays false after the first mismatch. The && order
        // matters too: the value is dereferenced once the name has proved to be a macro option.
        inOrder =
            inOrder && entry.name == (macro % 2 == 0 ? "-D" : "-U") && *entry.value == "M" + std::to_string(macro);
        ++macro;
    }
    // Without this count `inOrder` would also hold for a line that had lost its macros.
    EXPECT_EQ(macro, hundredThousand);
    EXPECT_TRUE(inOrder);
    expectRoundTrip();

    // One bad item among them is refused with the whole argument.
    EXPECT_EQ(errorOf<po::invalid_option_value>({"-items", joined + ",-flag"}),
              "-items does not accept '" + joined + ",-flag'.");
}

// A comma parts two items unless it lies inside matched brackets. These cases push that matching
// to a depth of 100,000.
TEST_F(HostileInputTest, DeepBracketsAreMatchedOrOrdinary) {
    const std::string open = repeated("(", hundredThousand);
    const std::string close = repeated(")", hundredThousand);
    const std::string angles = repeated("<", hundredThousand) + "a,b" + repeated(">", hundredThousand);
    // Empty `items` means that the exact split is not asserted; the text must still parse and
    // survive the round trip.
    struct Case {
        std::string text;
        Arguments items;
    };
    const std::vector<Case> lists{
        {open + "a,b" + close, {open + "a,b" + close}},                  // matched: one item
        {angles, {angles}},                                              // matched angles too
        {open + "a,b", {open + "a", "b"}},                               // no partner: ordinary characters
        {"a" + close + ",b", {"a" + close, "b"}},                        // closing brackets without partners
        {repeated("(<", hundredThousand) + "," + repeated(")", 2), {}},  // crossed kinds: split as it comes
        {repeated("operator<,", hundredThousand) + "x", {}},             // brackets of operator names
    };
    for (const auto& [text, items] : lists) {
        // Each parse starts afresh, so the items of one case do not add to those of the case
        // before.
        parseCommandLine(description, {"-items", text});
        if (!items.empty()) {
            EXPECT_EQ(values.items, items);
        }
        expectRoundTrip();
    }
    // These are the items of the last case: the "<" of an operator name opens no bracket, so each
    // of the 100,000 commas splits, and the final "x" makes one more.
    EXPECT_EQ(values.items.size(), hundredThousand + 1);

    // A macro's parameter list is one bracket deep: deeper brackets are refused, its text is kept as typed.
    const std::vector<std::pair<std::string, std::string>> macros{
        {"F" + open + close, "the macro parameter '" + open.substr(1) + close.substr(1) + "' is not a C identifier"},
        {"F" + open, "the macro parameters are not closed by ')'"},
        {"F(" + open + ")", "the macro parameter '" + open + "' is not a C identifier"},
        {"F(a" + close, "the macro parameter 'a" + close.substr(1) + "' is not a C identifier"},
    };
    // In the first case the list runs from the first "(" to the last ")", so the parameter shown
    // keeps 99,999 of each. In the last case one ")" closes the list and 99,999 stay behind the
    // "a".
    for (const auto& [macro, reason] : macros) {
        EXPECT_EQ(errorOf<po::invalid_option_value>({"-D", macro}),
                  "-D does not accept '" + macro + "': " + reason + ".");
    }
    // With no name before the first bracket, the whole text is reported as the bad macro name.
    EXPECT_EQ(errorOf<po::invalid_option_value>({"-U", open}),
              "-U does not accept '" + open + "': the macro name '" + open + "' is not a C identifier.");
    std::string parameters;
    // Builds "p0,p1,p2..." with no comma before the first name.
    for (std::size_t i = 0; i < hundredThousand; ++i) parameters += (i == 0 ? "p" : ",p") + std::to_string(i);
    // Brackets after the "=" belong to the macro's text, so they may stay unmatched there. "..."
    // is accepted because it comes last.
    parseCommandLine(description, {"-D", "F(" + parameters + ")=" + open, "-D", "G(" + parameters + ",...)"});
    ASSERT_EQ(values.D.entries.size(), 2U);
    EXPECT_EQ(values.D.entries[0].second.parameters->size(), hundredThousand);
    EXPECT_EQ(values.D.entries[0].second.value, open);
    EXPECT_EQ(values.D.entries[1].second.parameters->back(), "...");
    expectRoundTrip();
}

// These bytes must pass through uninterpreted. "\xa0" is the telling one: it is kept at the ends
// of an item, where blanks and tabs are dropped, and accepted by -prog, which refuses white space.
TEST_F(HostileInputTest, BytesThatAreNotUtf8AreOrdinaryCharacters) {
    for (const std::string bytes : {"\xff\xfe", "\xc3\x28", "\xed\xa0\x80", "\x80", "caf\xe9", "\xa0"}) {
        parseCommandLine(description, {"-name", bytes, "-file", bytes, "-prog", bytes, "-items", bytes + "," + bytes,
                                       "-D", "M=" + bytes});
        EXPECT_EQ(values.name, bytes);
        EXPECT_EQ(values.file->value.string(), bytes);
        EXPECT_EQ(values.prog->text, bytes);
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
        EXPECT_EQ(values.items, (Arguments{bytes, bytes}));
        expectRoundTrip();

        EXPECT_EQ(errorOf<po::invalid_option_value>({"-colour", bytes}),
                  "-colour does not accept '" + bytes + "'. Accepted values: red, green, Blue.");
        // Where there is no "(", find gives npos and substr takes the whole text, so the other
        // cases keep their full name.
        const std::string name = bytes.substr(0, bytes.find('('));  // "\xc3(" is the name "\xc3" and a "("
        EXPECT_EQ(errorOf<po::invalid_option_value>({"-D", bytes}),
                  "-D does not accept '" + bytes + "': the macro name '" + name + "' is not a C identifier.");
        EXPECT_EQ(errorOf<po::unknown_option>({"-" + bytes}), "Unknown option -" + bytes + ".");
    }
}

// Boost.Program_options fills placeholders such as %value% and %canonical_option% into its message
// templates. Typed text of that look must come out unchanged, not replaced.
TEST_F(HostileInputTest, PercentSignsAreTextLikeAnyOther) {
    for (const std::string text : {"%value%", "%canonical_option%", "%1%", "%s%n%x", "100%", "%", "%%"}) {
        parseCommandLine(description, {"-name", text, "-items", text, "-per-source", text, "-D", "M=" + text});
        EXPECT_EQ(values.name, text);
        EXPECT_EQ(values.items, Arguments{text});
        expectRoundTrip();

        // None of the texts is a whole number, "100%" included: the sign after the digits is
        // enough to refuse it.
        EXPECT_EQ(errorOf<po::invalid_option_value>({"-count", text}),
                  "-count does not accept '" + text + "'. Accepted values: whole numbers from 0 to 4294967295.");
        EXPECT_EQ(errorOf<po::unknown_option>({"-" + text}), "Unknown option -" + text + ".");
        EXPECT_EQ(errorOf<po::error>({text}),
                  "'" + text + "' is not an option and follows no option that takes a value.");
    }
}

// Free texts take line ends as they are. Words, program names and numbers refuse them, even when a
// valid value such as "red" or "1" comes first.
TEST_F(HostileInputTest, LineEndsAreKeptInTextsAndRefusedInWords) {
    for (const std::string text : {"a\nb", "line\n", "\r\n", "\n"}) {
        parseCommandLine(description, {"-name", text, "-items", "x," + text, "-per-source", text, "-D", "M=" + text});
        EXPECT_EQ(values.name, text);
        EXPECT_EQ(values.items, (Arguments{"x", text}));  // only blanks and tabs around an item are dropped
        expectRoundTrip();

        EXPECT_EQ(errorOf<po::invalid_option_value>({"-colour", "red" + text}),
                  "-colour does not accept 'red" + text + "'. Accepted values: red, green, Blue.");
        EXPECT_EQ(errorOf<po::invalid_option_value>({"-prog", "p" + text}),
                  "-prog does not accept 'p" + text + "'. A program is a non-empty name without white space.");
        EXPECT_EQ(errorOf<po::invalid_option_value>({"-count", "1" + text}),
                  "-count does not accept '1" + text + "'. Accepted values: whole numbers from 0 to 4294967295.");
    }
}

TEST_F(HostileInputTest, NulBytesAreKeptInValuesAndShownInMessages) {
    // The length is needed: built from the literal alone, the string would stop at the NUL and
    // hold just "a".
    const std::string nul("a\0b", 3);
    parseCommandLine(description, {"-name", nul, "-items", nul + ",c", "-per-source", nul, "-D", "M=" + nul});
    EXPECT_EQ(values.name, nul);
    EXPECT_EQ(values.items, (Arguments{nul, "c"}));
    EXPECT_EQ(values.D.entries.at(0).second.value, nul);
    expectRoundTrip();

    // A message is a C string: the NUL shows as \0, and the rest of the message follows it.
    EXPECT_EQ(errorOf<po::invalid_option_value>({"-colour", std::string("red\0", 4)}),
              "-colour does not accept 'red\\0'. Accepted values: red, green, Blue.");
    EXPECT_EQ(errorOf<po::invalid_option_value>({"-D", nul}),
              "-D does not accept 'a\\0b': the macro name 'a\\0b' is not a C identifier.");
    // Seven characters: "-name", the NUL and "x". Were the name cut at the NUL, it would match
    // -name and be accepted as that option.
    EXPECT_EQ(errorOf<po::unknown_option>({std::string("-name\0x", 7)}), "Unknown option -name\\0x.");
    EXPECT_EQ(errorOf<po::error>({nul}), "'a\\0b' is not an option and follows no option that takes a value.");
    // A value with a NUL is put in quotes in the suggested form, as one with a blank would be.
    EXPECT_EQ(errorOf<po::unknown_option>({"-name=" + nul}),
              "-name takes its value as the next argument: -name 'a\\0b'.");
    EXPECT_EQ(errorOf<po::unknown_option>({"-DM=" + nul}),
              "Unknown option -DM; -D takes its value as the next argument: -D 'M=a\\0b'.");
    EXPECT_EQ(errorOf<po::unknown_option>({"-count=" + nul}),
              "-count takes its value as the next argument, and does not accept 'a\\0b'. Accepted values: whole "
              "numbers from 0 to 4294967295.");
    // The NUL counts as one character when names are compared, so this text is one replacement
    // away from -name.
    EXPECT_EQ(errorOf<po::unknown_option>({std::string("-nam\0", 5)}), "Unknown option -nam\\0; did you mean -name?");
    EXPECT_EQ(errorOf<po::error>({"-f", nul}), "'a\\0b' is not an option; -f takes no value.");
    EXPECT_EQ(errorOf<po::error>({"-name", "x", nul}),
              "'a\\0b' is not an option; the argument before it is the value of -name.");
}

// The whole catalogue, whose rules look at the values and show them in their messages.
TEST(HostileInputRootTest, RulesSeeHugeListsAndShowOddTextsAsTyped) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    // "default" comes first, so the list ends up with 100,001 checkers.
    std::string checkers = "default";
    Arguments arguments{"-lang", "CPP", "-inline",
                        repeated("(", hundredThousand) + "f,g" + repeated(")", hundredThousand)};
    for (std::size_t i = 0; i < hundredThousand; ++i) {
        checkers += ",checker" + std::to_string(i);
        arguments.insert(arguments.end(), {"-D", "M" + std::to_string(i) + "=" + std::to_string(i)});
    }
    arguments.insert(arguments.end(), {"-checkers", checkers});
    parseCommandLine(description, arguments);
    EXPECT_EQ(values.codingStandardsCodeMetrics.checkers.size(), hundredThousand + 1);
    // The comma between f and g lies inside matched brackets, so the value is a single function.
    EXPECT_EQ(values.scaling.inline_.size(), 1U);
    const auto canonical = canonicalCommandLine(description);
    // The second description shares the factory but has its own values, so equal lines cannot come
    // from shared state.
    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, canonicalArguments(description));
    EXPECT_TRUE(canonicalCommandLine(reread) == canonical);

    // A rule's message shows the value as typed, a NUL byte as \0.
    const std::string rest =
        " is not available when -product is of family ADA; accepted there: 1750a, i386, m68k, "
        "powerpc32bit, powerpc64bit, sparc.";
    const std::string huge(tenMegabytes, 'z');
    // Each target is accepted as a text; it is the rule about -product ADA that refuses it
    // afterwards and quotes it.
    for (const std::string& target : {huge, std::string("x%1%y"), std::string("\xff\xfe"), std::string("a\nb")}) {
        EXPECT_EQ(parseError(description, {"-product", "ADA", "-target", target}), "-target " + target + rest);
    }
    // Kept out of the loop because the text shown, with \0, differs from the text typed.
    EXPECT_EQ(parseError(description, {"-product", "ADA", "-target", std::string("a\0b", 3)}), "-target a\\0b" + rest);
}

}  // namespace
}  // namespace orvanta::options::testing
