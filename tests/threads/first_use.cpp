// Threads that race to the catalogue's first use, then parse with descriptions of their own. This file is its
// own program, so that nothing has built the catalogue before the threads start; it runs under
// ThreadSanitizer in CI.
#include <orvanta/options/options.hpp>

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace orvanta::options {
namespace {

TEST(FirstUse, ThreadsRaceToTheCatalogueAndParseApart) {
    constexpr int threadCount = 8;
    std::latch start(threadCount);
    std::vector<std::string> outcomes(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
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
                outcomes[i] = "accepted a broken rule";
            } catch (const ConstraintViolation& violation) {
                const auto& macros = values.targetCompiler.D.values;
                outcomes[i] = macros.size() == 1 && macros.front().second.name == name &&
                                      values.reporting.report_template->value == "t" + std::to_string(i)
                                  ? violation.what()
                                  : "lost its own values";
            } catch (const std::exception& error) {
                outcomes[i] = std::string("refused its line: ") + error.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome, "-report-output-name requires -report-template.");
}

}  // namespace
}  // namespace orvanta::options
