// Threads that race to the first use of what is built lazily: the catalogue, then the name index of one
// description. This file is its own program, so that nothing has built the catalogue before the threads
// start; it runs under ThreadSanitizer in CI.
#include <orvanta/options/options.hpp>

#include <gtest/gtest.h>

#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orvanta::options {
namespace {

/// What each of `threadCount` threads, released together, gives back, in thread order.
template <class Body>
std::vector<std::string> outcomesOfRace(int threadCount, const Body& body) {
    std::latch start(threadCount);
    std::vector<std::string> outcomes(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            outcomes[i] = body(i);
        });
    }
    for (auto& thread : threads) thread.join();
    return outcomes;
}

TEST(FirstUse, ThreadsRaceToTheCatalogueAndParseApart) {
    const auto outcomes = outcomesOfRace(8, [](int i) -> std::string {
        const auto& factory = GeneratedOptions_Factory::instance();
        GeneratedOptions_Variable values;
        GeneratedOptions_Description description(factory, values);
        const std::string name = "MACRO_" + std::to_string(i);
        try {
            parseCommandLine(description, {"-lang", "C", "-D", name, "-report-template", "t" + std::to_string(i)});
            // A broken rule, on the same catalogue, from every thread at once.
            GeneratedOptions_Variable other;
            GeneratedOptions_Description refused(factory, other);
            parseCommandLine(refused, {"-report-output-name", "x"});
            return "accepted a broken rule";
        } catch (const ConstraintViolation& violation) {
            const auto& macros = values.targetCompiler.D.entries;
            return macros.size() == 1 && macros.front().second.name == name &&
                           values.reporting.report_template->value == "t" + std::to_string(i)
                       ? violation.what()
                       : "lost its own values";
        } catch (const std::exception& error) {
            return std::string("refused its line: ") + error.what();
        }
    });
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome, "-report-output-name requires -report-template.");
}

TEST(FirstUse, ThreadsShareTheConstCallsOfOneFreshDescription) {
    const auto& factory = GeneratedOptions_Factory::instance();
    const OptionFactory_base& option = *factory.subs().front()->options().front();
    const auto helpOf = [](const OptionsDescription& description) {
        std::ostringstream out;
        writeHelp(out, description);
        return out.str();
    };
    GeneratedOptions_Variable referenceValues;
    const GeneratedOptions_Description reference(factory, referenceValues);
    const std::string help = helpOf(reference);
    const CanonicalEntries canonical = canonicalCommandLine(reference);

    // No call has touched this description yet: the threads race to build its name index.
    GeneratedOptions_Variable values;
    const GeneratedOptions_Description description(factory, values);
    const auto outcomes = outcomesOfRace(6, [&](int i) -> std::string {
        switch (i % 3) {
            case 0:
                return helpOf(description) == help ? "same" : "help differs";
            case 1:
                return canonicalCommandLine(description) == canonical ? "same" : "canonical line differs";
            default: {
                const auto* found = description.descriptionOf(option);
                return found != nullptr && found->name() == option.name() ? "same" : "lost the option";
            }
        }
    });
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome, "same");
}

}  // namespace
}  // namespace orvanta::options
