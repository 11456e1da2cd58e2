// Parsing with every rule against plain Boost.Program_options (its own parser, store and notify) over the same
// option names and no rules.
#include <orvanta/options/options.hpp>

#include <benchmark/benchmark.h>
#include <boost/program_options.hpp>

#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace po = boost::program_options;
using namespace orvanta::options;
using Arguments = std::vector<std::string>;

/// Every name of the root, and whether it takes a value.
std::vector<std::pair<std::string, bool>> vocabulary() {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description root(GeneratedOptions_Factory::instance(), values);
    std::vector<std::pair<std::string, bool>> names;
    const auto collect = [&names](const OptionsDescription& group, const auto& self) -> void {
        for (const OptionDescription_base* option : group.options())
            names.emplace_back(option->name(), option->takesValue());
        for (const OptionsDescription* sub : group.subs()) self(*sub, self);
    };
    collect(root, collect);
    return names;
}

po::options_description boostDescription() {
    po::options_description description;
    for (const auto& [name, takesValue] : vocabulary()) {
        if (takesValue) {
            description.add_options()(name.c_str(), po::value<std::vector<std::string>>());
        } else {
            description.add_options()(name.c_str(), po::value<std::vector<std::string>>()->zero_tokens());
        }
    }
    return description;
}

void boostParse(const po::options_description& description, const Arguments& arguments) {
    po::variables_map vm;
    po::store(po::command_line_parser(arguments)
                  .options(description)
                  .style(po::command_line_style::allow_long | po::command_line_style::allow_long_disguise |
                         po::command_line_style::long_allow_next)
                  .run(),
              vm);
    po::notify(vm);
    benchmark::DoNotOptimize(vm);
}

/// A realistic command line of forty options.
const Arguments& realisticLine() {
    static const Arguments line{
        "-lang",
        "CPP",
        "-product",
        "orvanta-trovex",
        "-report-template",
        "t.rpt",
        "-report-output-format",
        "pdf",
        "-report-output-name",
        "out",
        "-prog",
        "checker",
        "-D",
        "NDEBUG",
        "-D",
        "VERSION=3",
        "-D",
        "MAX(a,b)=b",
        "-U",
        "DEBUG",
        "-D",
        "HAVE_X",
        "-D",
        "LEVEL=2",
        "-U",
        "TRACE",
        "-D",
        "A",
        "-D",
        "B=1",
        "-D",
        "C(x)=x",
        "-D",
        "E=",
        "-D",
        "F",
        "-D",
        "G=7",
        "-D",
        "H",
        "-D",
        "I",
        "-D",
        "J=1",
        "-D",
        "K",
        "-D",
        "L",
        "-D",
        "M",
        "-D",
        "N=2",
        "-D",
        "O",
        "-D",
        "P",
        "-D",
        "Q",
        "-D",
        "R",
        "-D",
        "S",
        "-D",
        "T",
        "-D",
        "V",
        "-D",
        "W",
    };
    return line;
}

Arguments macros(std::size_t count) {
    Arguments arguments;
    for (std::size_t i = 0; i < count; ++i) {
        arguments.push_back("-D");
        arguments.push_back("MACRO_" + std::to_string(i) + "=" + std::to_string(i));
    }
    return arguments;
}

void orvantaParse(const Arguments& arguments, benchmark::State& state) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    parseCommandLine(description, arguments);  // builds the name index before timing
    for (auto _ : state) parseCommandLine(description, arguments);
}

void boostParseLoop(const Arguments& arguments, benchmark::State& state) {
    const po::options_description description = boostDescription();
    for (auto _ : state) boostParse(description, arguments);
}

void Orvanta_RealisticLine(benchmark::State& state) { orvantaParse(realisticLine(), state); }
void Boost_RealisticLine(benchmark::State& state) { boostParseLoop(realisticLine(), state); }
void Orvanta_Macros(benchmark::State& state) { orvantaParse(macros(static_cast<std::size_t>(state.range(0))), state); }
void Boost_Macros(benchmark::State& state) { boostParseLoop(macros(static_cast<std::size_t>(state.range(0))), state); }

BENCHMARK(Orvanta_RealisticLine);
BENCHMARK(Boost_RealisticLine);
BENCHMARK(Orvanta_Macros)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Boost_Macros)->Arg(10000)->Unit(benchmark::kMillisecond);

/// A process's first parse: `--first-parse orvanta` builds the catalogue and the description and parses once;
/// `--first-parse boost` builds a Boost description with the same names and parses once. Prints microseconds.
int firstParse(const std::string& which) {
    const auto start = std::chrono::steady_clock::now();
    if (which == "orvanta") {
        GeneratedOptions_Variable values;
        GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
        parseCommandLine(description, realisticLine());
    } else {
        // The names come from the catalogue, which is not timed for Boost.
        static const auto names = vocabulary();
        const auto boostStart = std::chrono::steady_clock::now();
        po::options_description description;
        for (const auto& [name, takesValue] : names) {
            if (takesValue) {
                description.add_options()(name.c_str(), po::value<std::vector<std::string>>());
            } else {
                description.add_options()(name.c_str(), po::value<std::vector<std::string>>()->zero_tokens());
            }
        }
        boostParse(description, realisticLine());
        std::cout << std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - boostStart).count()
                  << '\n';
        return 0;
    }
    std::cout << std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--first-parse") == 0) return firstParse(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
