#include <orvanta/options/generated/generated_options.hpp>

#include "support/parsing.hpp"

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::helpNames;
using testing::parseError;
using Arguments = std::vector<std::string>;
using Paths = std::vector<boost::filesystem::path>;

class MultitaskingTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const Multitasking& multitasking = values.multitasking;
    // Only this group's entries: other groups add their defaults to the whole line.
    const Multitasking_Options& group = description.getMultitasking();
};

struct RuleCase {
    Arguments arguments;
    std::string message;  // empty: the line keeps every rule
};

const std::string anyConcurrency =
    "-product is a Trovex product or -enable-concurrency-detection or -lang is ADA83 or ADA95 or -entry-points, "
    "-cyclic-tasks or -interrupts or -autosar-multitasking or -osek-multitasking";
const std::string sectionBeginNeedsEnd =
    "-critical-section-begin requires -critical-section-end and (" + anyConcurrency + ").";
const std::string detectionOff = "-disable-concurrency-detection without -entry-points, -cyclic-tasks or -interrupts.";

TEST_F(MultitaskingTest, Rules) {
    const Arguments section{"-critical-section-begin", "lock", "-critical-section-end", "unlock"};
    const Arguments routines{"-routine-enable-interrupts", "ei", "-routine-disable-interrupts", "di"};
    const auto with = [](Arguments line, const Arguments& more) {
        line.insert(line.end(), more.begin(), more.end());
        return line;
    };
    const std::vector<RuleCase> cases{
        {{"-critical-section-begin", "lock", "-entry-points", "main"}, sectionBeginNeedsEnd},
        {section, sectionBeginNeedsEnd},
        {with(section, {"-product", "TQ"}), ""},
        {with(section, {"-enable-concurrency-detection"}), ""},
        {with(section, {"-lang", "ADA95"}), ""},
        {with(section, {"-cyclic-tasks", "t"}), ""},
        {with(section, {"-autosar-multitasking", "a.arxml"}), ""},
        // Tasks named on the command line outweigh -disable-concurrency-detection.
        {with(section, {"-interrupts", "it", "-disable-concurrency-detection"}), ""},
        {with(section, {"-osek-multitasking", "auto", "-disable-concurrency-detection"}),
         "-critical-section-begin cannot be used with " + detectionOff},
        {{"-critical-section-end", "unlock"}, "-critical-section-end requires -critical-section-begin."},
        {{"-routine-enable-interrupts", "ei"}, "-routine-enable-interrupts requires -routine-disable-interrupts."},
        {{"-routine-disable-interrupts", "di"}, "-routine-disable-interrupts requires -routine-enable-interrupts."},
        {routines, ""},
        {with(routines, {"-disable-concurrency-detection"}),
         "-routine-enable-interrupts cannot be used with " + detectionOff},
        {with(routines, {"-disable-concurrency-detection", "-entry-points", "main"}), ""},
        {{"-temporal-exclusions-file", "x.txt"},
         "-temporal-exclusions-file requires -lang is ADA83 or ADA95 or -entry-points, -cyclic-tasks or -interrupts or "
         "-autosar-multitasking or -osek-multitasking."},
        {{"-temporal-exclusions-file", "x.txt", "-lang", "ADA83"}, ""},
        {{"-temporal-exclusions-file", "x.txt", "-osek-multitasking", "custom=a.oil"}, ""},
        // A first-product -product is no reason for temporal exclusions.
        {{"-temporal-exclusions-file", "x.txt", "-product", "TQ", "-enable-concurrency-detection"},
         "-temporal-exclusions-file requires -lang is ADA83 or ADA95 or -entry-points, -cyclic-tasks or -interrupts or "
         "-autosar-multitasking or -osek-multitasking."},
        {with(routines, {"-osek-multitasking", "auto"}),
         "-routine-disable-interrupts cannot be used with -osek-multitasking."},
        {with(routines, {"-autosar-multitasking", "a.arxml"}),
         "-routine-disable-interrupts cannot be used with -autosar-multitasking."},
        {{"-osek-multitasking", "auto", "-autosar-multitasking", "a.arxml"},
         "-autosar-multitasking and -osek-multitasking cannot be used together."},
        {{"-osek-multitasking", "auto", "-autosar-multitasking", "a.arxml", "-routine-enable-interrupts", "ei",
          "-routine-disable-interrupts", "di"},
         "-routine-disable-interrupts cannot be used with -autosar-multitasking."},
        // Concurrency detection turned on and off at once is left to the analysis.
        {{"-enable-concurrency-detection", "-disable-concurrency-detection"}, ""},
    };
    for (const auto& rule : cases) {
        EXPECT_EQ(parseError(description, rule.arguments), rule.message) << ::testing::PrintToString(rule.arguments);
    }
}

TEST_F(MultitaskingTest, OsekValueIsTheWordAutoOrCustomFiles) {
    parseCommandLine(description, {"-osek-multitasking", "AUTO"});
    ASSERT_TRUE(multitasking.osek_multitasking);
    EXPECT_TRUE(multitasking.osek_multitasking->holdsEnumeration());
    EXPECT_EQ(canonicalArguments(group), (Arguments{"-osek-multitasking", "auto"}));

    struct Custom {
        const char* text;
        Paths paths;
    };
    for (const auto& custom :
         {Custom{"custom=a.oil, b/c.oil", {"a.oil", "b/c.oil"}}, Custom{"custom=auto", {"auto"}}}) {
        parseCommandLine(description, {"-osek-multitasking", custom.text});
        ASSERT_TRUE(multitasking.osek_multitasking);
        ASSERT_FALSE(multitasking.osek_multitasking->holdsEnumeration()) << custom.text;
        EXPECT_EQ(multitasking.osek_multitasking->alternative().value, custom.paths);
    }
    EXPECT_EQ(canonicalArguments(group), (Arguments{"-osek-multitasking", "custom=auto"}));

    for (const char* refused : {"a.oil", " auto", "auto ", "manual"}) {
        try {
            parseCommandLine(description, {"-osek-multitasking", refused});
            ADD_FAILURE() << refused;
        } catch (const po::invalid_option_value& error) {
            EXPECT_NE(std::string(error.what()).find("Accepted values: auto, custom=..."), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(parseError(description, {"-osek-multitasking", "custom=a,,b"}),
              "-osek-multitasking does not accept 'custom=a,,b': an item is empty. Accepted values: auto, custom=...");
}

TEST_F(MultitaskingTest, ListsSplitAtCommasButAutosarFilesDoNot) {
    parseCommandLine(description,
                     {"-non-preemptable-tasks", "f(int, char),v<a,b>::g", "-entry-points", "t1, t2", "-entry-points",
                      "t3", "-autosar-multitasking", "a,b.arxml", "-critical-section-begin", "lock",
                      "-critical-section-end", "unlock", "-product", "TQ"});
    EXPECT_EQ(multitasking.non_preemptable_tasks, (std::vector<type::FunctionName>{{"f(int, char)"}, {"v<a,b>::g"}}));
    EXPECT_EQ(multitasking.entry_points, (std::vector<std::string>{"t1", "t2", "t3"}));
    ASSERT_EQ(multitasking.autosar_multitasking.size(), 1U);
    EXPECT_EQ(multitasking.autosar_multitasking[0].value, "a,b.arxml");
    EXPECT_EQ(parseError(description, {"-interrupts", "a,,b"}).find("-interrupts"), 0U);
}

TEST_F(MultitaskingTest, AValueThatNamesAnOptionIsMissing) {
    for (const auto& line : {Arguments{"-critical-section-begin", "-entry-points"},
                             Arguments{"-osek-multitasking", "-O2"}, Arguments{"-temporal-exclusions-file", "-lang"}}) {
        EXPECT_THROW(parseCommandLine(description, line), po::invalid_command_line_syntax) << line[0];
    }
}

TEST_F(MultitaskingTest, CanonicalLineRoundTrips) {
    parseCommandLine(description, {"-osek-multitasking", "custom=a.oil,b.oil", "-temporal-exclusions-file", "excl.txt",
                                   "-critical-section-end", "unlock", "-preemptable-interrupts", "isr1,isr2",
                                   "-cyclic-tasks", "tick", "-critical-section-begin", "lock",
                                   "-disable-concurrency-detection", "-non-preemptable-tasks", "bg"});
    const Arguments line = canonicalArguments(group);
    EXPECT_EQ(line, (Arguments{"-cyclic-tasks", "tick", "-non-preemptable-tasks", "bg", "-preemptable-interrupts",
                               "isr1", "-preemptable-interrupts", "isr2", "-critical-section-begin", "lock",
                               "-critical-section-end", "unlock", "-temporal-exclusions-file", "excl.txt",
                               "-disable-concurrency-detection", "-osek-multitasking", "custom=a.oil,b.oil"}));
    const Multitasking first = multitasking;
    parseCommandLine(description, line);
    EXPECT_EQ(canonicalArguments(group), line);
    EXPECT_EQ(multitasking.osek_multitasking, first.osek_multitasking);
    EXPECT_EQ(multitasking.critical_section_begin, first.critical_section_begin);
}

TEST(MultitaskingTexts, OsekHelpAndAcceptedValues) {
    const auto& osek = Multitasking_Factory::instance().osek_multitasking;
    std::ostringstream help;
    osek.displayHelp(help, {});
    EXPECT_EQ(help.str().rfind("[auto|custom=", 0), 0U) << help.str();
    EXPECT_EQ(osek.additionalSyntaxErrorMessage().value_or(""), "Accepted values: auto, custom=...");
}

template <class D>
std::string printed(const D& domain) {
    std::ostringstream out;
    out << domain;
    return out.str();
}

TEST(MultitaskingDomains, OsekKeepsTheWordAndTheCustomFilesApart) {
    const auto& factory = Multitasking_Factory::instance();
    const auto& osek = factory.osek_multitasking;
    const struct {
        Domain domain;
        const char* text;
    } cases[] = {
        {osek.domainOfValue(osek.string2value("Auto")), "CustomDomain ((E), CustomValueDomain:({}))"},
        {osek.isSetDomain(true), "CustomDomain ((E), CustomValueDomain:(E))"},
        {osek.isSetDomain(false), "CustomDomain (({}, #), CustomValueDomain:({}, #))"},
        {osek.strings2domain({"AUTO"}), "CustomDomain ((E), {})"},
        {osek.strings2domain({"%custom"}), "CustomDomain ({}, CustomValueDomain:(E))"},
        {factory.critical_section_begin.isSetDomain(true), "(E)"},
        {factory.critical_section_begin.isSetDomain(false), "({}, #)"},
    };
    for (const auto& c : cases) EXPECT_EQ(printed(c.domain), c.text);
    EXPECT_THROW(osek.strings2domain({"manual"}), std::exception);
    // Custom values order after the word, whatever their files are called.
    EXPECT_EQ(osek.compare(osek.string2value("auto"), osek.string2value("custom=a.oil")), 0);
    EXPECT_EQ(osek.compare(osek.string2value("custom=auto"), osek.string2value("auto")), 2);
}

TEST_F(MultitaskingTest, HelpShowsTheGroupUnderItsName) {
    EXPECT_EQ(helpNames(description, "Multitasking"),
              (std::vector<std::string>{
                  "-entry-points", "-cyclic-tasks", "-non-preemptable-tasks", "-interrupts", "-preemptable-interrupts",
                  "-critical-section-begin", "-critical-section-end", "-routine-enable-interrupts",
                  "-routine-disable-interrupts", "-temporal-exclusions-file", "-enable-concurrency-detection",
                  "-disable-concurrency-detection", "-osek-multitasking", "-autosar-multitasking"}));
}

}  // namespace
}  // namespace orvanta::options
