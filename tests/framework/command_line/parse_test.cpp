/*
 * Checks parsing from both sides: what parseCommandLine stores in the bound values, and the exact
 * text, and often the type, of what it throws. Two tables pair refused arguments with their
 * messages and serve two kinds of test: one compares the message, the other cuts the corrected
 * form out of it, splits it as a shell would and parses it again. The fixture's tests run on a
 * small sample group, the ParseRoot ones on the whole catalogue. One description can take many
 * cases in a row, because a refused line changes nothing and an accepted one starts afresh.
 */
#include <orvanta/options/framework/command_line/command_line.hpp>

#include "support/parsing.hpp"
#include "support/sample_group.hpp"

#include <string_view>
#include <typeinfo>
#include <utility>

namespace orvanta::options::testing {
namespace {

namespace po = boost::program_options;
using Arguments = std::vector<std::string>;

// The message is compared whole, and its last character has a meaning too: expectFormsAccepted
// looks for a corrected form just in messages that end in a full stop, not in those that end in a
// question.
struct Refusal {
    Arguments arguments;
    std::string message;
};

/// Unknown options of the sample group, and the messages that say what to change.
const std::vector<Refusal>& sampleUnknownOptions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the tests that walk it. A case belongs here if it throws unknown_option, which
    // includes a known name in a wrong form: -count=4 is refused as an unknown option although
    // -count exists. Where the message shows a form, the argument that it corrects must come
    // first, since the form is put in its place.
    static const std::vector<Refusal> cases{
        // The forms of other syntaxes show the right one.
        {{"-count=4"}, "-count takes its value as the next argument: -count 4."},
        {{"-n=a=b"}, "-n takes its value as the next argument: -n a=b."},
        {{"-name="}, "-name takes its value as the next argument: -name ''."},
        {{"-name=my file"}, "-name takes its value as the next argument: -name 'my file'."},
        {{"-name=it's"}, "-name takes its value as the next argument: -name 'it'\\''s'."},
        {{"-name=a;b"}, "-name takes its value as the next argument: -name 'a;b'."},
        {{"-name=$HOME"}, "-name takes its value as the next argument: -name '$HOME'."},
        // A value that the option would refuse as the next argument: both mistakes, and no form.
        {{"-count=abc"},
         "-count takes its value as the next argument, and does not accept 'abc'. Accepted values: whole numbers "
         "from 0 to 4294967295."},
        {{"--count=-1"},
         "--count is written with one dash (-count), takes its value as the next argument, and does not accept "
         "'-1'. Accepted values: whole numbers from 0 to 4294967295."},
        {{"-file="}, "-file takes its value as the next argument, and does not accept '': a path must not be empty."},
        {{"-D="}, "-D takes its value as the next argument, and does not accept '': the macro name is empty."},
        {{"-items=a,,b"}, "-items takes its value as the next argument, and does not accept 'a,,b': an item is empty."},
        {{"-items=a,-flag"}, "-items takes its value as the next argument, and does not accept 'a,-flag'."},
        {{"-U=A=1"},
         "-U takes its value as the next argument, and does not accept 'A=1': it takes a macro name alone: -U A."},
        {{"-count=-password=hunter2"},
         "-count takes its value as the next argument, and does not accept '-password' with the text glued to it. "
         "Accepted values: whole numbers from 0 to 4294967295."},
        // A value that names an option would be refused as the next argument: no form is shown.
        {{"-name=-flag"}, "-name takes its value as the next argument."},
        {{"-name=-password=hunter2"}, "-name takes its value as the next argument."},  // nor what may be a secret
        {{"--name=-flag"}, "--name is written with one dash (-name) and takes its value as the next argument."},
        {{"-raw=-flag"}, "-raw takes its value as the next argument: -raw -flag."},
        {{"-flag=1"}, "-flag takes no value: -flag."},
        {{"-verbose=2"}, "-verbose takes no value: -verbose."},
        {{"--count", "4"}, "--count is written with one dash: -count."},
        {{"--count=4"}, "--count is written with one dash and takes its value as the next argument: -count 4."},
        {{"--f=true"}, "--f is written with one dash and takes no value: -f."},
        {{"-DFOO=1"}, "Unknown option -DFOO; -D takes its value as the next argument: -D FOO=1."},
        {{"-DF(a,b)"}, "Unknown option -DF(a,b); -D takes its value as the next argument: -D 'F(a,b)'."},
        {{"-DA=a b"}, "Unknown option -DA; -D takes its value as the next argument: -D 'A=a b'."},
        {{"-UBAR"}, "Unknown option -UBAR; -U takes its value as the next argument: -U BAR."},
        {{"-D1X"}, "Unknown option -D1X."},  // no macro follows -D
        {{"--DFOO"}, "Unknown option --DFOO."},
        // Names close to an option's, by case or an edit or two; short names only by case.
        {{"-colur"}, "Unknown option -colur; did you mean -colour?"},
        {{"-Count"}, "Unknown option -Count; did you mean -count?"},
        {{"-FILE=x"}, "Unknown option -FILE; did you mean -file?"},
        {{"-per_sorce"}, "Unknown option -per_sorce; did you mean -per-source?"},
        {{"-itmes", "a"}, "Unknown option -itmes; did you mean -items?"},
        {{"--nam"}, "Unknown option --nam; did you mean -name?"},
        {{"-N"}, "Unknown option -N; did you mean -n?"},
        {{"-nx"}, "Unknown option -nx."},
        {{"-zzzzz"}, "Unknown option -zzzzz."},
        // A secret's value is never shown, however it is glued to the name or to a name close to it.
        {{"-password=hunter2"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"-passwordhunter2"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"-password:hunter2"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"-PASSWORD=x"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"--password=hunter2"},
         "--password is written with one dash (-password) and takes its value as the next argument; quote it if "
         "it holds a blank."},
        {{"--Password:x"},
         "--Password is written with one dash (-password) and takes its value as the next argument; quote it if "
         "it holds a blank."},
        {{"-pasword=hunter2"}, "Unknown option -pasword; did you mean -password?"},
        {{"-pasword:hunter2"}, "Unknown option -pasword; did you mean -password?"},
        {{"-PASSWROD:x=y"}, "Unknown option -PASSWROD; did you mean -password?"},
        {{"-Password"}, "Unknown option -Password; did you mean -password?"},
        // After a secret's value, an argument that is no option may be the rest of the secret.
        {{"-password", "a", "-b"},
         "The argument after the value of -password is not an option; quote the value if it holds a blank."},
        {{"-password", "my", "-nam"},
         "The argument after the value of -password is not an option; quote the value if it holds a blank."},
        {{"-password", "my", "--flag=1"},
         "The argument after the value of -password is not an option; quote the value if it holds a blank."},
    };
    return cases;
}

// GoogleTest builds a new fixture for each test, so values do not pass from one test to the next;
// parses within one test do share them.
class ParseTest : public ::testing::Test {
protected:
    // Declared before the description that is bound to it: members are built in this order and
    // destroyed in reverse.
    Sample values;
    Sample_Options description{sampleFactory(), values};

    /// The type and message of what parsing throws.
    template <class Error>
    std::string errorOf(const Arguments& arguments) {
        // The plain name would find this member, which takes the arguments alone; the qualified
        // one reaches the helper that also takes a description.
        return ::orvanta::options::testing::errorOf<Error>(description, arguments);
    }
};

// Tests a looser property than the tables do: the message names the option as typed, and for these
// cases holds no "=".
TEST_F(ParseTest, AnOptionIsOneDashAndItsExactName) {
    struct Case {
        Arguments arguments;
        std::string shown;
    };
    // The texts with %canonical_option% look like a placeholder of Boost's message templates and
    // must not be filled in.
    const std::vector<Case> unknown{
        {{"--name", "x"}, "--name"},
        {{"-name=x"}, "-name"},
        {{"-nam", "x"}, "-nam"},
        {{"-Name", "x"}, "-Name"},
        {{"-Dfoo"}, "-Dfoo"},
        {{"-count=%canonical_option%"}, "-count"},
        {{"-%canonical_option%"}, "-%canonical_option%"},
    };
    for (const auto& [arguments, shown] : unknown) {
        const std::string message = errorOf<po::unknown_option>(arguments);
        EXPECT_NE(message.find(shown), std::string::npos) << message;
        // For "-name=x" the form shown is "-name x", without the sign. A case such as -DFOO=1
        // cannot be added to this list, because its form "-D FOO=1" rightly keeps one.
        EXPECT_EQ(message.find('='), std::string::npos) << message;
    }
    // The last argument is the stray one in each list: "x" follows -flag, which takes no value. A
    // lone dash counts as a stray argument and not as an option, and an empty one is shown as ''.
    for (const Arguments& stray : {Arguments{"stray"}, Arguments{"-"}, Arguments{"-flag", "x"}, Arguments{""}}) {
        const std::string message = errorOf<po::error>(stray);
        EXPECT_NE(message.find("'" + stray.back() + "'"), std::string::npos) << message;
    }
}

TEST_F(ParseTest, ARefusedArgumentSaysWhatToChange) {
    for (const auto& [arguments, message] : sampleUnknownOptions()) {
        EXPECT_EQ(errorOf<po::unknown_option>(arguments), message);
    }
    // What is wrong here is an argument that is neither an option nor a value, and the message
    // explains it by the argument before. The option is shown as typed, so -n stays -n and does
    // not become -name. With two mistakes in a line the first is reported: "x" is named, not the
    // -nam after it.
    const std::vector<Refusal> stray{
        {{"x"}, "'x' is not an option and follows no option that takes a value."},
        {{"-name", "a", "x", "-nam"}, "'x' is not an option; the argument before it is the value of -name."},
        {{"-n", "-x", "x"}, "'x' is not an option; the argument before it is the value of -n."},
        {{"-raw", "-flag", "x"}, "'x' is not an option; the argument before it is the value of -raw."},
        {{"-f", "x"}, "'x' is not an option; -f takes no value."},
        {{"-verbose", "2"}, "'2' is not an option; -verbose takes no value."},
        {{"-password", "my", "secret"},
         "The argument after the value of -password is not an option; quote the value if it holds a blank."},
    };
    for (const auto& [arguments, message] : stray) {
        EXPECT_EQ(errorOf<po::error>(arguments), message);
    }
}

// The error keeps an option name beside its message, so a secret could get out through either one;
// both are checked.
TEST_F(ParseTest, AnUnknownOptionKeepsOnlyTheNameItsMessageShows) {
    struct Case {
        Arguments arguments;
        std::string optionName;  // as get_option_name() gives it
    };
    // The cases show where a name is cut. "-nam:x" is kept whole, because it resembles no secret's
    // name, while "-pasword:hunter2" is close to -password and ends before the colon.
    // "-passwordhunter2" has no separator at all and is reduced to the name of the option itself.
    const std::vector<Case> cases{
        {{"-zzzzz=1"}, "-zzzzz"},
        {{"-count=4"}, "-count"},
        {{"--count=4"}, "--count"},
        {{"-nam:x"}, "-nam:x"},
        {{"-DFOO=1"}, "-DFOO"},
        {{"-colur=red"}, "-colur"},
        // What may hold a secret ("hunter2", "xyzzy") keeps the secret's name or the name typed before it.
        {{"-password=hunter2"}, "-password"},
        {{"--password=hunter2"}, "-password"},
        {{"-passwordhunter2"}, "-password"},
        {{"-PASSWORD:hunter2"}, "-password"},
        {{"--passwordhunter2=xyzzy"}, "-password"},
        {{"-pasword=hunter2"}, "-pasword"},
        {{"-pasword:hunter2=xyzzy"}, "-pasword"},
        {{"-password", "hunter2", "-xyzzy"}, "-password"},
        {{"-password", "hunter2", "-xyzzy=hunter2"}, "-password"},
        {{"-count=-password=hunter2"}, "-count"},
        {{"--name=-pasword:hunter2"}, "--name"},
    };
    for (const auto& [arguments, optionName] : cases) {
        // A try block takes the place of EXPECT_THROW because the caught error has to be
        // inspected. An error of another type is not caught here and fails the test.
        try {
            parseCommandLine(description, arguments);
            // Reached when nothing was thrown. ADD_FAILURE records that and lets the remaining
            // cases run.
            ADD_FAILURE() << arguments.front() << " is accepted";
        } catch (const po::unknown_option& error) {
            EXPECT_EQ(error.get_option_name(), optionName);
            // Both words are searched for in each message; for the cases that hold neither, the
            // check passes trivially.
            for (const char* secret : {"hunter2", "xyzzy"}) {
                EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos) << error.what();
            }
        }
    }
}

// "-password=hunter2" is not exactly an option's name, so -count takes it as its value and then
// refuses it as a number. The text therefore reaches the message of a refused value, not that of
// an unknown option.
TEST_F(ParseTest, ARefusedValueShowsNothingOfASecretGluedToItsName) {
    // An option left without its value takes the next argument, which may be a secret written with its name:
    // neither the message nor the value the error keeps shows what may be that secret, nor a reason quoting it.
    struct Case {
        Arguments arguments;
        std::string message;
        std::string value;  // as value() gives it
    };
    // Begins with a blank because it is appended to a finished sentence.
    const std::string count = " Accepted values: whole numbers from 0 to 4294967295.";
    // The cut text keeps the dashes and the letter case that were typed: "--PASSWORD:hunter2"
    // becomes "--PASSWORD". For -D the message ends after the cut text, since its usual reason
    // would quote the macro name, and with it the secret.
    const std::vector<Case> cases{
        {{"-count", "-password=hunter2"},
         "-count does not accept '-password' with the text glued to it." + count,
         "-password"},
        {{"-count", "-passwordhunter2"},
         "-count does not accept '-password' with the text glued to it." + count,
         "-password"},
        {{"-count", "--PASSWORD:hunter2"},
         "-count does not accept '--PASSWORD' with the text glued to it." + count,
         "--PASSWORD"},
        {{"-count", "-pasword:hunter2"},
         "-count does not accept '-pasword' with the text glued to it." + count,
         "-pasword"},
        {{"-colour", "-Password=hunter2"},
         "-colour does not accept '-Password' with the text glued to it. Accepted values: red, green, Blue.",
         "-Password"},
        {{"-D", "-password=hunter2"}, "-D does not accept '-password' with the text glued to it.", "-password"},
    };
    for (const auto& [arguments, message, value] : cases) {
        try {
            parseCommandLine(description, arguments);
            ADD_FAILURE() << arguments.back() << " is accepted";
        } catch (const InvalidValue& error) {
            // what() gives a C string, but the other side is a std::string, so the characters are
            // compared and not two pointers.
            EXPECT_EQ(error.what(), message);
            // The value kept in the error is the shortened text as well, so a caller who builds a
            // message from value() reveals no more than what() does.
            EXPECT_EQ(error.value(), value);
        }
    }
}

/// Refused arguments of the whole catalogue, and the messages that say what to change.
const std::vector<Refusal>& rootRefusals() {
    // Unlike the sample table, this one mixes unknown options, stray arguments and arguments after
    // a secret, so its test compares messages without asking for one error type. The suggestions
    // depend on the names in the catalogue: a new option whose name is close to a misspelling
    // listed here can join or change the suggestion. When two names are close, both are shown, as
    // for -Doc.
    static const std::vector<Refusal> cases{
        {{"-max-processes=4"}, "-max-processes takes its value as the next argument: -max-processes 4."},
        {{"-max-proceses", "4"}, "Unknown option -max-proceses; did you mean -max-processes?"},
        {{"-Report-Template", "t"}, "Unknown option -Report-Template; did you mean -report-template?"},
        {{"-class-analyser-call"},
         "Unknown option -class-analyser-call; did you mean -class-analyser-calls or -class-analyzer-calls?"},
        {{"-Doc"}, "Unknown option -Doc; did you mean -doc or -dos?"},
        {{"-Ddebug"}, "Unknown option -Ddebug; -D takes its value as the next argument: -D debug."},
        {{"-DNDEBUG"}, "Unknown option -DNDEBUG; -D takes its value as the next argument: -D NDEBUG."},
        {{"-DF(x)=x"}, "Unknown option -DF(x); -D takes its value as the next argument: -D 'F(x)=x'."},
        {{"-DA=a b"}, "Unknown option -DA; -D takes its value as the next argument: -D 'A=a b'."},
        {{"-report-template=a;b"}, "-report-template takes its value as the next argument: -report-template 'a;b'."},
        {{"-report-template=$HOME"},
         "-report-template takes its value as the next argument: -report-template '$HOME'."},
        // Where the value would be refused as the next argument: both mistakes, and no form.
        {{"-lang=cpp"},
         "-lang takes its value as the next argument, and does not accept 'cpp'; did you mean CPP? Accepted values: "
         "C, CPP, C-CPP, ADA83, ADA95."},
        {{"--lang=cpp"},
         "--lang is written with one dash (-lang), takes its value as the next argument, and does not accept 'cpp'; "
         "did you mean CPP? Accepted values: C, CPP, C-CPP, ADA83, ADA95."},
        {{"-report-template="},
         "-report-template takes its value as the next argument, and does not accept '': a path must not be empty."},
        {{"-D="}, "-D takes its value as the next argument, and does not accept '': the macro name is empty."},
        {{"-max-processes=abc"},
         "-max-processes takes its value as the next argument, and does not accept 'abc'. Accepted values: whole "
         "numbers from 0 to 4294967295."},
        // Options that help leaves out are not suggested: flag 4, a group that is not official.
        {{"-options-checker-checkers-selection-fil"}, "Unknown option -options-checker-checkers-selection-fil."},
        {{"-destkop"}, "Unknown option -destkop."},
        {{"-Unit"}, "Unknown option -Unit."},    // not -U nit: -unit differs only by case
        {{"-Debug"}, "Unknown option -Debug."},  // nor -D ebug
        {{"-report-template", "-report-outptu-format", "PDF"},
         "'PDF' is not an option; the argument before it is the value of -report-template."},
        {{"-password", "my", "secret"},
         "The argument after the value of -password is not an option; quote the value if it holds a blank."},
        {{"-password", "my", "-lan"},
         "The argument after the value of -password is not an option; quote the value if it holds a blank."},
        {{"-password=my secret"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"--password=my secret"},
         "--password is written with one dash (-password) and takes its value as the next argument; quote it if "
         "it holds a blank."},
        {{"-passwordhunter2"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"-password:hunter2"}, "-password takes its value as the next argument; quote it if it holds a blank."},
        {{"-pasword=hunter2"}, "Unknown option -pasword."},  // help leaves -password out: not suggested
        {{"--report-template=-lang"},
         "--report-template is written with one dash (-report-template) and takes its value as the next argument."},
    };
    return cases;
}

TEST(ParseRoot, ARefusedArgumentSaysWhatToChange) {
    // One pair of values and description serves the whole table, since a refused line leaves the
    // values as they were.
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    for (const auto& [arguments, message] : rootRefusals()) {
        EXPECT_EQ(parseError(description, arguments), message);
    }
}

/// The words that a POSIX shell makes of `line`: blanks part them, single quotes keep what they enclose as it
/// is, and \' is a quote. Any other character that a shell reads specially fails the test.
Arguments shellWords(const std::string& line) {
    // The characters accepted outside quotes. Those that a shell expands or treats as syntax, such
    // as $, ; and (, are absent, so a form that shows one without quotes fails the test.
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=,:+@%";
    Arguments words;
    std::string word;
    // Tells an empty word from no word. In "-name ''" the second word has no characters when the
    // line ends, and still it must be counted.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ') {
            // std::exchange hands the word over and leaves an empty one for the next. In a run of
            // blanks the flag is already false after the first, so no empty words appear.
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
            continue;
        }
        // Set before the character is examined, so a pair of quotes with nothing between them
        // still begins a word.
        inWord = true;
        // Quoted and unquoted parts join into one word as long as no blank parts them. 'it'\''s'
        // is read as the quoted "it", then an escaped quote, then the quoted "s", which gives
        // it's.
        if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string::npos) {
                // The fatal assertions of GoogleTest need a function that returns void, so the
                // failure is recorded and an empty list returned.
                ADD_FAILURE() << "a quote is not closed in " << line;
                return {};
            }
            // The text between the quotes has end - i - 1 characters: for 'a;b' with i = 0 and end
            // = 4, that is 3.
            word += line.substr(i + 1, end - i - 1);
            // Moves to the closing quote; the loop's own increment then steps past it.
            i = end;
        } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == '\'') {
            // Steps onto the quote first, so that it is added as text and the next round does not
            // take it for an opening quote.
            word += line[++i];
        } else if (plain.find(c) != std::string_view::npos) {
            word += c;
        } else {
            ADD_FAILURE() << "a shell reads '" << c << "' of " << line << " as syntax";
            return {};
        }
    }
    // The last word has no blank behind it to end it, so it is stored here.
    if (inWord) words.push_back(word);
    return words;
}

/// Each form that a message shows (after ": ", up to the final "."), split as a shell splits it and put in place
/// of the argument it corrects, which comes first in each case that shows one, is accepted.
void expectFormsAccepted(OptionsDescription& description, const std::vector<Refusal>& cases) {
    std::size_t forms = 0;
    for (const auto& refusal : cases) {
        const std::string message = parseError(description, refusal.arguments);
        // A form always begins with an option, so a colon, a blank and a dash mark its start.
        // "Accepted values: whole numbers" does not match, and neither does a colon that
        // introduces a reason in words.
        const std::size_t at = message.find(": -");
        // The order of the two tests matters: an empty message is caught by the first, before
        // back() is called on it, which needs at least one character.
        if (at == std::string::npos || message.back() != '.') continue;
        // Skips the colon and blank and drops the final full stop. In "-flag takes no value:
        // -flag." the colon is at 20 and the size is 28, so 28 - 20 - 3 = 5 characters from
        // position 22 give "-flag".
        Arguments line = shellWords(message.substr(at + 2, message.size() - at - 3));
        // The form replaces the first argument alone and the rest is put back after it:
        // {"--count", "4"} shows the form -count, and the line tried is -count 4.
        line.insert(line.end(), refusal.arguments.begin() + 1, refusal.arguments.end());
        // parseError gives an empty text for an accepted line. The original message is printed on
        // failure, to show which form was wrong.
        EXPECT_EQ(parseError(description, line), "") << message;
        ++forms;
    }
    // Keeps the test from passing because no form was found, for instance after a change in how
    // messages introduce them.
    EXPECT_GT(forms, 0U);
}

// The table is the one whose messages are compared above, so a case added there has its form tried
// here as well.
TEST_F(ParseTest, AFormThatAMessageShowsIsAccepted) { expectFormsAccepted(description, sampleUnknownOptions()); }

TEST(ParseRoot, AFormThatAMessageShowsIsAccepted) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    expectFormsAccepted(description, rootRefusals());
}

// The order in a message is fixed: the refused value, then the reason or the word it nearly
// matched, then the accepted values.
TEST(ParseRoot, ARefusedValueSaysWhyAndStillNamesTheAcceptedValues) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    const std::string misra2 =
        "Accepted values: all-rules, KTR-subset1, KTR-subset2, required-rules, "
        "single-unit-rules, system-decidable-rules, from-file.";
    // "custom=..." stands for the word with a list behind it, which is why the cases below can
    // fail on an empty item within that list.
    const std::string osek = "Accepted values: auto, custom=...";
    const std::string lang = "Accepted values: C, CPP, C-CPP, ADA83, ADA95.";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // "custom= " fails as an empty item because a blank around an item is dropped and nothing
    // remains. A value gets a suggestion just when it differs from a word by letter case: "cpp"
    // leads to CPP, while "cp", one letter short, gets the list alone. Misspelt option names are
    // treated more generously.
    const std::vector<Case> cases{
        // A word-or-file option: an empty text is neither, and the words follow.
        {{"-misra2", ""}, "-misra2 does not accept '': an empty text is neither a word nor a file. " + misra2},
        {{"-custom-rules", ""},
         "-custom-rules does not accept '': an empty text is neither a word nor a file. Accepted values: from-file."},
        {{"-osek-multitasking", "custom=a,,b"},
         "-osek-multitasking does not accept 'custom=a,,b': an item is empty. " + osek},
        {{"-osek-multitasking", "custom=,"},
         "-osek-multitasking does not accept 'custom=,': an item is empty. " + osek},
        {{"-osek-multitasking", "custom= "},
         "-osek-multitasking does not accept 'custom= ': an item is empty. " + osek},
        {{"-osek-multitasking", "Auto "}, "-osek-multitasking does not accept 'Auto '. " + osek},  // read in any case
        // Words compared as typed: one that differs only by case is named.
        {{"-lang", "cpp"}, "-lang does not accept 'cpp'; did you mean CPP? " + lang},
        {{"-lang", "c-Cpp"}, "-lang does not accept 'c-Cpp'; did you mean C-CPP? " + lang},
        {{"-lang", "cp"}, "-lang does not accept 'cp'. " + lang},
        {{"-product", "Orvanta-Trovex"},
         "-product does not accept 'Orvanta-Trovex'; did you mean orvanta-trovex? Accepted values: TQ, "
         "orvanta-trovex, orvanta-trovex-server, orvanta-trovex-access, SQ, orvanta-solvane, ADA, "
         "orvanta-internal-cxxfe-query."},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(parseError(description, arguments), message);
    }
}

// What decides is whether the argument is exactly an option's name. "--name", "-Name" and
// "-name=1" each miss it by a little and are therefore plain text to an option that waits for a
// value.
TEST_F(ParseTest, AValueIsTheNextArgumentWhateverItLooksLike) {
    for (const std::string value : {"-5", "-", "--x=", "", "-name=1", "--name", "%value%", "-Name"}) {
        parseCommandLine(description, {"-name", value});
        EXPECT_EQ(values.name, value);
    }
    // The leading dash does not stop a negative number from being read as the value.
    parseCommandLine(description, {"-offset", "-5"});
    EXPECT_EQ(values.offset, -5);
}

TEST_F(ParseTest, AnOptionNameIsNoValueUnlessTheOptionAllowsIt) {
    // Synonyms count as names here: -f and -n are refused as values just like -flag and -count.
    for (const std::string next : {"-flag", "-f", "-count", "-n"}) {
        const std::string message = errorOf<po::invalid_command_line_syntax>({"-name", next});
        EXPECT_EQ(message, "-name needs a value.");
    }
    // At the end of the line the message is the same as when another option follows.
    EXPECT_EQ(errorOf<po::invalid_command_line_syntax>({"-name"}), "-name needs a value.");
    try {
        parseCommandLine(description, {"-count"});
    } catch (const po::invalid_command_line_syntax& error) {
        // kind() is Boost's own code for the mistake, which a caller can read without looking at
        // the message.
        EXPECT_EQ(error.kind(), po::invalid_syntax::missing_parameter);
    }
    // -raw takes even an exact option name as its value, so -flag is stored as text and the flag
    // itself stays unset. "-O2,x" also shows that -raw does not split at commas.
    parseCommandLine(description, {"-raw", "-flag", "-raw", "-O2,x"});
    EXPECT_EQ(values.raw, (std::vector<std::string>{"-flag", "-O2,x"}));
    EXPECT_FALSE(values.flag);
}

TEST_F(ParseTest, RefusedValuesNameTheOptionTheValueAndTheAcceptedValues) {
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // 4294967296 is 2^32, one above the largest 32-bit unsigned number: it is refused and does not
    // wrap to 0, and -1 does not wrap to the maximum. Blanks around numbers and words are not
    // dropped, unlike those around list items. In the last case the option is given twice, and
    // just the occurrence with the mistake is quoted.
    const std::vector<Case> cases{
        {{"-count", "-1"}, "-count does not accept '-1'. Accepted values: whole numbers from 0 to 4294967295."},
        {{"-count", "4294967296"},
         "-count does not accept '4294967296'. Accepted values: whole numbers from 0 to 4294967295."},
        {{"-count", "1 "}, "-count does not accept '1 '. Accepted values: whole numbers from 0 to 4294967295."},
        {{"-offset", "x"}, "-offset does not accept 'x'."},
        {{"-colour", "%value%"}, "-colour does not accept '%value%'. Accepted values: red, green, Blue."},
        {{"-colour", " red"}, "-colour does not accept ' red'. Accepted values: red, green, Blue."},
        {{"-selection", "custom"},
         "-selection does not accept 'custom'. Accepted values: red, green, Blue, custom=..."},
        {{"-prog", "two words"},
         "-prog does not accept 'two words'. A program is a non-empty name without white space."},
        {{"-items", "a,-flag"}, "-items does not accept 'a,-flag'."},
        {{"-items", "a", "-items", "b,-flag"}, "-items does not accept 'b,-flag'."},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(errorOf<po::invalid_option_value>(arguments), message);
    }
}

TEST_F(ParseTest, ARefusedValueSaysWhyBeforeTheAcceptedValues) {
    struct Case {
        Arguments arguments;
        std::string reason;  // shown after the value, before the option's accepted values if it has them
    };
    // The macro cases follow the text from left to right: first the name, then the bracketed
    // parameters, then what may come after them. For -U, "A=1" has a valid name in front and gets
    // the advice to give the name alone, while "1A=1" does not and is quoted whole as a bad name.
    // "$A=" gets the advice too, so "$" may stand in a name, and the form is quoted because a
    // shell would expand it.
    const std::vector<Case> cases{
        {{"-items", "a,,b"}, "an item is empty"},
        {{"-functions", "f, ,g"}, "an item is empty"},
        {{"-items", "a,"}, "an item is empty"},
        {{"-items", " "}, "an item is empty"},
        {{"-items", ""}, "an item is empty"},
        {{"-selection", "custom=a,,b"}, "an item is empty. Accepted values: red, green, Blue, custom=..."},
        {{"-selection", "custom=\t"}, "an item is empty. Accepted values: red, green, Blue, custom=..."},
        {{"-selection", "custom=,"}, "an item is empty. Accepted values: red, green, Blue, custom=..."},
        {{"-file", ""}, "a path must not be empty"},
        {{"-dirs", ""}, "a path must not be empty"},
        {{"-D", "A B=1"}, "the macro name 'A B' is not a C identifier"},
        {{"-D", "1X"}, "the macro name '1X' is not a C identifier"},
        {{"-D", "=1"}, "the macro name is empty"},
        {{"-D", ""}, "the macro name is empty"},
        {{"-D", "F(1)=x"}, "the macro parameter '1' is not a C identifier"},
        {{"-D", "F(a, b c)"}, "the macro parameter 'b c' is not a C identifier"},
        {{"-D", "F(a,)"}, "a macro parameter is empty"},
        {{"-D", "F(...,a)"}, "only the last macro parameter may be '...'"},
        {{"-D", "F(a=1"}, "the macro parameters are not closed by ')'"},
        {{"-D", "F(a)b=1"}, "only '=' and a text may follow the macro parameters"},
        {{"-U", "1A"}, "the macro name '1A' is not a C identifier"},
        {{"-U", "1A=1"}, "the macro name '1A=1' is not a C identifier"},
        {{"-U", ""}, "the macro name is empty"},
        // A definition given to -U: the name alone is what it takes, shown as a shell takes it.
        {{"-U", "A=1"}, "it takes a macro name alone: -U A"},
        {{"-U", "F(x)"}, "it takes a macro name alone: -U F"},
        {{"-U", "$A="}, "it takes a macro name alone: -U '$A'"},
    };
    for (const auto& [arguments, reason] : cases) {
        // Each case is an option and its value, so front() and back() name the two.
        std::string expected = arguments.front() + " does not accept '" + arguments.back() + "': " + reason;
        // Reasons that carry the accepted values already end in the dots of "custom=...", which
        // also close the sentence; the others need a full stop.
        if (expected.back() != '.') expected += ".";
        EXPECT_EQ(errorOf<po::invalid_option_value>(arguments), expected);
    }
}

TEST_F(ParseTest, SingleValuesOnceFlagsAndListsAgain) {
    // A synonym counts as a further occurrence of its target, and the message shows the name used
    // the second time.
    EXPECT_EQ(errorOf<po::multiple_occurrences>({"-name", "a", "-n", "b"}), "-n may be given only once.");
    // Giving the same value again makes no difference: the occurrences count, not what they say.
    EXPECT_EQ(errorOf<po::multiple_occurrences>({"-colour", "red", "-colour", "red"}),
              "-colour may be given only once.");
    // Repeated lists are joined in the order typed, without sorting: "b, a" and then "c" give b,
    // a, c. The commas inside f(int, char) and v<a,b>::g do not split, because they are inside
    // brackets. -dirs and -per-source take each argument whole, so "a,b" is one directory.
    parseCommandLine(description, {"-flag", "-f", "-flag", "-verbose", "-verbose", "-items", "b, a", "-items", "c",
                                   "-functions", "f(int, char),v<a,b>::g", "-dirs", "a,b", "-dirs", "c", "-per-source",
                                   "x,y", "-per-source", "z"});
    EXPECT_TRUE(values.flag);
    // The counting flag adds up its occurrences, where -flag, given three times under two names,
    // is simply true.
    EXPECT_EQ(values.verbose.count, 2);
    EXPECT_EQ(values.items, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(values.functions, (std::vector<type::FunctionName>{{"f(int, char)"}, {"v<a,b>::g"}}));
    EXPECT_EQ(values.dirs,
              (std::vector<type::Directory>{boost::filesystem::path("a,b"), boost::filesystem::path("c")}));
    EXPECT_EQ(values.per_source.texts, (std::vector<std::string>{"x,y", "z"}));
}

TEST_F(ParseTest, TheCountingFlagStaysAtItsMaximum) {
    // The parentheses choose the constructor that repeats a value. UINT16_MAX is 65,535, so there
    // are 65,537 occurrences, and a 16-bit counter that wrapped around would end at 1.
    Arguments arguments(UINT16_MAX + 2, "-verbose");
    parseCommandLine(description, arguments);
    EXPECT_EQ(values.verbose.count, UINT16_MAX);
}

TEST_F(ParseTest, AMistakeLeavesTheFieldsAsTheyWere) {
    parseCommandLine(description, {"-name", "kept", "-items", "a"});
    // Each line holds a valid new value for -name or -items before its mistake, so a parser that
    // stored values while reading would leave "x" or "b" behind.
    for (const Arguments& mistake : {Arguments{"-name", "x", "-count", "-1"}, Arguments{"-items", "b", "-unknown"},
                                     Arguments{"-name", "x", "-name", "y"}, Arguments{"-items", "b", "-count"}}) {
        // The four mistakes throw different types; EXPECT_THROW takes them all through their
        // common base.
        EXPECT_THROW(parseCommandLine(description, mistake), po::error);
        EXPECT_EQ(values.name, std::string("kept"));
        EXPECT_EQ(values.items, std::vector<std::string>{"a"});
    }
}

TEST_F(ParseTest, ABrokenRuleLeavesAllThatWasParsedAndASecondParseStartsAfresh) {
    // In contrast to a mistake in the arguments, each value here is valid, "bleu" being an
    // accepted spelling of blue. The rule is checked once the values are stored, which is why they
    // can be read after the failure.
    EXPECT_EQ(parseError(description, {"-colour", "bleu", "-items", "a"}), "-colour requires -name.");
    EXPECT_EQ(values.colour, Sample_Types::Colour::blue);
    EXPECT_EQ(values.items, std::vector<std::string>{"a"});

    // The second line names neither -colour nor -items, so this shows that fields not given are
    // cleared and not carried over.
    parseCommandLine(description, {"-flag"});
    EXPECT_FALSE(values.colour);
    EXPECT_TRUE(values.items.empty());
    EXPECT_TRUE(values.flag);
    EXPECT_EQ(values.prog, type::Program{"orvanta"});  // the default comes back with every parse
    EXPECT_EQ(canonicalArguments(description), (Arguments{"-flag", "-prog", "orvanta"}));  // a default is written
}

TEST_F(ParseTest, ASynonymIsItsTarget) {
    parseCommandLine(description, {"-n", "x", "-f"});
    EXPECT_EQ(values.name, std::string("x"));
    EXPECT_TRUE(values.flag);
    // The canonical line uses the target names and the order of the group, not that of the typing:
    // -f was typed last and -flag comes first.
    EXPECT_EQ(canonicalArguments(description), (Arguments{"-flag", "-name", "x", "-prog", "orvanta"}));
    // Maps each synonym to its target, both without the dash.
    EXPECT_EQ(description.synonyms(), (std::map<std::string, std::string>{{"f", "flag"}, {"n", "name"}}));
}

TEST_F(ParseTest, MacrosKeepTheirReadingOrderAcrossBothLists) {
    parseCommandLine(description, {"-D", "A=1", "-name", "x", "-U", "B", "-D", "F(x,...)=x", "-D", "E=", "-D", "G"});
    // -name was typed between two macros and is written ahead of them, while the macros keep their
    // order among themselves: A, B, F, E, G. That order has to survive because a later -D or -U
    // can change what an earlier one set.
    EXPECT_EQ(canonicalArguments(description), (Arguments{"-name", "x", "-prog", "orvanta", "-D", "A=1", "-U", "B",
                                                          "-D", "F(x,...)=x", "-D", "E=", "-D", "G"}));
    ASSERT_EQ(values.D.entries.size(), 4u);
    // "E=" defines an empty text and "G" gives none. The two are different states, and the
    // canonical line keeps them apart as "E=" and "G".
    EXPECT_EQ(values.D.entries[2].second.value, std::string());
    EXPECT_FALSE(values.D.entries[3].second.value);
    // The first half of an entry is its place in the reading order, counted across both lists. The
    // checks compare places and do not rely on their actual numbers.
    EXPECT_LT(values.D.entries[0].first, values.U.entries[0].first);
    EXPECT_LT(values.U.entries[0].first, values.D.entries[1].first);
}

TEST_F(ParseTest, TheCanonicalLineReadsBackToTheSameValues) {
    // Chosen for what is easily lost in writing: a word in another letter case, an empty text,
    // quotes and an ampersand, a comma inside brackets, an operator name, and an option name as
    // the value of -raw.
    const Arguments arguments{"-flag",     "-verbose", "-verbose",   "-colour",     "GREEN",
                              "-count",    "4096",     "-offset",    "-7",          "-name",
                              "",          "-file",    "a \"b\"&c",  "-selection",  "custom=f(a, b),g",
                              "-items",    "x, y",     "-functions", "operator<,h", "-raw",
                              "-flag",     "-dirs",    "d,e",        "-per-source", "p",
                              "-password", "secret",   "-D",         "M(a)=b",      "-U",
                              "N"};
    parseCommandLine(description, arguments);
    // A copy is needed, because the second parse clears and refills the same object.
    const Sample first = values;
    const Arguments canonical = canonicalArguments(description);
    parseCommandLine(description, canonical);
    // The canonical line is compared with its own canonical line and not with the typed one, from
    // which it differs: the default of -prog, for example, is written although it was not typed.
    EXPECT_EQ(canonicalArguments(description), canonical);
    EXPECT_EQ(values.colour, first.colour);
    EXPECT_EQ(values.count, first.count);
    EXPECT_EQ(values.offset, first.offset);
    EXPECT_EQ(values.name, first.name);
    EXPECT_EQ(values.file, first.file);
    EXPECT_EQ(values.selection, first.selection);
    EXPECT_EQ(values.items, first.items);
    EXPECT_EQ(values.functions, first.functions);
    EXPECT_EQ(values.raw, first.raw);
    EXPECT_EQ(values.dirs, first.dirs);
    EXPECT_EQ(values.per_source, first.per_source);
    EXPECT_EQ(values.password, first.password);
    // Compares the macro alone and leaves out its place in the reading order.
    EXPECT_EQ(values.D.entries.back().second, first.D.entries.back().second);
    EXPECT_EQ(values.verbose, first.verbose);
    // The canonical line is a list of arguments and not shell text, so nothing in it is quoted or
    // escaped.
    EXPECT_NE(std::find(canonical.begin(), canonical.end(), "a \"b\"&c"), canonical.end());  // unquoted
}

TEST_F(ParseTest, NumbersAreWrittenUngroupedUnderAnyLocale) {
    // A locale facet that groups digits with commas: a stream using it would write 4096 as 4,096,
    // which the parser could not read back as a number.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        // The single character with the value 3 asks for groups of three digits.
        std::string do_grouping() const override { return "\3"; }
    };
    // global() returns the locale that was in force, which is kept to be put back later. The new
    // locale takes ownership of the facet, so nothing has to delete it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    parseCommandLine(description, {"-count", "4096", "-offset", "-12345"});
    // Has to be taken while the grouping locale is in force, or the test would prove nothing.
    const Arguments canonical = canonicalArguments(description);
    // The global locale belongs to the whole process, so left in place it would reach the tests
    // that run afterwards.
    std::locale::global(previous);
    EXPECT_EQ(canonical, (Arguments{"-count", "4096", "-offset", "-12345", "-prog", "orvanta"}));
}

TEST_F(ParseTest, AnOptionOutsideTheTreeCountsAsNotGiven) {
    Reporting reporting;
    // A description of the reporting group alone, whose tree does not hold -name.
    Reporting_Options other(Reporting_Factory::instance(), reporting);
    EXPECT_THROW(parseCommandLine(other, {"-name", "x"}), po::unknown_option);
    // Asking for an option that is not in the tree gives a null pointer and not an error.
    EXPECT_EQ(description.descriptionOf(Reporting_Factory::instance().report_template), nullptr);
    // The result points to the name held by the description itself: addresses are compared here,
    // not texts.
    EXPECT_EQ(description.descriptionOf(sampleFactory().name), &description.get_name());
}

TEST(ParseTree, TwoOptionsOfOneTreeWithOneNameAreRefused) {
    Sample first;
    Sample second;
    // Both groups are made from the same factory, so each option name occurs twice once they share
    // a tree.
    Sample_Options a(sampleFactory(), first);
    Sample_Options b(sampleFactory(), second);
    OptionsDescription both(sampleFactory());
    // addSub itself accepts the clash; it comes to light when the tree is first used.
    both.addSub(a);
    both.addSub(b);
    // Each call refuses the tree again: a refused index is never kept.
    for (int round = 0; round < 2; ++round) {
        std::ostringstream help;
        // Four different uses refuse the tree, even a parse without arguments. The type is
        // std::logic_error because the mistake lies in how the tree was built, not in what a user
        // typed.
        EXPECT_THROW(writeHelp(help, both), std::logic_error);
        EXPECT_THROW(canonicalCommandLine(both), std::logic_error);
        EXPECT_THROW(both.descriptionOf(sampleFactory().name), std::logic_error);
        EXPECT_THROW(parseCommandLine(both, {}), std::logic_error);
    }
}

TEST_F(ParseTest, HelpShowsEachOptionWithItsSynonymsAndValueHelp) {
    std::ostringstream help;
    writeHelp(help, description);
    // Compared whole, so the order of the options and the spacing count too. A value followed by
    // ",..." may hold several items in one argument, as for -items; -raw, -dirs and -per-source
    // lack it, because they take one value per occurrence.
    EXPECT_EQ(help.str(),
              "Sample Options\n"
              "  -flag, -f\n"
              "  -verbose\n"
              "  -colour [red|green|Blue]\n"
              "  -count <number>\n"
              "  -offset <integer>\n"
              "  -name, -n <text>\n"
              "  -file <file>\n"
              "  -prog <program>\n"
              "  -selection [red|green|Blue|custom=<function>,...]\n"
              "  -items <text>,...\n"
              "  -functions <function>,...\n"
              "  -raw <text>\n"
              "  -dirs <directory>\n"
              "  -per-source <options>\n"
              "  -password <text>\n"
              "  -D <NAME[(parameters)][=text]>\n"
              "  -U <NAME>\n");
}

TEST(StringToValue, ARefusedRuleTextNamesTheOptionAndKeepsTheTextVerbatim) {
    const auto& factory = sampleFactory();
    try {
        // Converts the text through the option itself, without a command line. Its message is
        // worded differently from that of the parser, but the placeholder-like text must stay as
        // it is here too.
        factory.colour.string2value("%value%");
        FAIL();
    } catch (const po::invalid_option_value& error) {
        // EXPECT_EQ on two C strings would compare their addresses; this compares the characters.
        EXPECT_STREQ(error.what(), "Bad value ('%value%') for -colour.");
    }
    EXPECT_THROW(factory.count.string2value("-1"), po::invalid_option_value);
    // any_cast needs the exact type held, so this also pins down that the result has the optional
    // type of the field and is not a bare number.
    EXPECT_EQ(boost::any_cast<boost::optional<unsigned>>(factory.count.string2value("7")), 7u);
    // On the command line the same text would be split into the two items a and b.
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(factory.items.string2value("a,b")),
              std::vector<std::string>{"a,b"});  // a rule's text for a list of texts is one item
}

}  // namespace
}  // namespace orvanta::options::testing
