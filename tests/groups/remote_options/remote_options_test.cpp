/*
 * Checks the remote options in two ways. Whole lines are parsed to test the refusal of an
 * unsupported flag and the round trip of the canonical line. The client-server condition is tested
 * without any command line: parsedMap builds the map a rule would see, and a Predicate made from
 * the factory's definition is evaluated on it.
 */
#include <orvanta/options/options.hpp>

#include "support/parsing.hpp"

#include <boost/program_options/variables_map.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

class RemoteOptionsTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
    const RemoteOptions& remote = values.remoteOptions;
};

TEST_F(RemoteOptionsTest, AddingToTheResultsRepositoryIsRefused) {
    EXPECT_EQ(parseError(description, {"-batch", "-add-to-results-repository"}),
              "-add-to-results-repository is no longer supported; remove it.");
    // The refusal comes after the values are stored, so the flag is set even though the line was
    // refused. The next parse must clear it.
    EXPECT_TRUE(remote.add_to_results_repository);
    EXPECT_EQ(
        parseError(description, {"-batch", "-no-credentials-check", "-submit-job-from-previous-compilation-results"}),
        "");
    EXPECT_FALSE(remote.add_to_results_repository);
}

TEST_F(RemoteOptionsTest, CanonicalLineRoundTrips) {
    // An empty text, one with spaces, and one with a leading dash that names no option must each
    // come through as the scheduler's value.
    for (const char* scheduler : {"", "host:8080 -q", "-x"}) {
        parseCommandLine(description, {"-scheduler", scheduler, "-batch", "-no-credentials-check",
                                       "-submit-job-from-previous-compilation-results"});
        EXPECT_EQ(remote.scheduler, std::string(scheduler));
        const Args line = canonicalArguments(description);
        // The order is the group's own, which is why -scheduler stands between -batch and the last
        // flag although it was typed first.
        const Args entries{"-no-credentials-check", "-batch", "-scheduler", scheduler,
                           "-submit-job-from-previous-compilation-results"};
        EXPECT_NE(std::search(line.begin(), line.end(), entries.begin(), entries.end()), line.end()) << scheduler;

        GeneratedOptions_Variable again;
        GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
        parseCommandLine(reread, line);
        EXPECT_EQ(canonicalArguments(reread), line);
    }
}

/// A parsed map holding the given options, each read from its text as a rule would read it.
po::variables_map parsedMap(const std::vector<std::pair<const OptionFactory_base*, std::string>>& given) {
    // The false marks a value as given rather than defaulted. A name listed twice would keep its
    // first value, because emplace does not overwrite.
    po::variables_map vm;
    for (const auto& [option, text] : given)
        vm.emplace(option->name(), po::variable_value(option->string2value(text), false));
    return vm;
}

TEST(RemoteOptionsClientServerMode, HoldsForAdaAndForCSourcesSentAway) {
    const auto& factory = RemoteOptions_Factory::instance();
    const auto* lang = &factory.langProduct.lang;
    const auto* batch = &factory.batch;
    const auto* prepare = &factory.qmx.prepare_remote;
    const Predicate clientServer(factory.clientServerModeDefinition);
    // A flag present with the value false counts as not set, so C-CPP with both flags false fails.
    // Without -lang the condition fails even when both flags are true.
    const std::pair<std::vector<std::pair<const OptionFactory_base*, std::string>>, bool> cases[] = {
        {{{lang, "ADA83"}}, true},
        {{{lang, "ADA95"}, {batch, "false"}}, true},
        {{{lang, "C"}}, false},
        {{{lang, "C"}, {batch, "true"}}, true},
        {{{lang, "CPP"}, {prepare, "true"}}, true},
        {{{lang, "C-CPP"}, {batch, "false"}, {prepare, "false"}}, false},
        {{{batch, "true"}, {prepare, "true"}}, false},
    };
    for (const auto& [given, holds] : cases) {
        EXPECT_EQ(clientServer.holds(parsedMap(given)), holds) << given.size() << " " << given.front().second;
    }
    std::ostringstream text;
    text << clientServer;
    // The condition must be shown by its parts, not by the name of its definition.
    EXPECT_EQ(text.str().find("client-server-mode"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace orvanta::options
