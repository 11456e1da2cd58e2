// Parsing with every rule against plain Boost.Program_options (its own parser, store and notify) over the same
// option names and no rules, and how parsing grows with the number of macros, list items and list occurrences.
//
//     orvanta_benchmark [Google Benchmark flags]   the timed comparisons
//     orvanta_benchmark --first-parse orvanta|boost
//                                                  a process's first parse, catalogue and description included;
//                                                  prints microseconds
//     orvanta_benchmark --scale macros|items|occurrences COUNT
//                                                  one parse of COUNT macros, list items or list occurrences;
//                                                  prints its milliseconds and the most heap it held, in bytes
#include <orvanta/options/options.hpp>

#include <benchmark/benchmark.h>
#include <boost/program_options.hpp>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

// The heap a parse holds at most, counted only while `counting` is set: every allocation of the process,
// the library's and Boost's included, goes through these two.
namespace {
std::atomic<bool> counting{false};
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed)) {
        const long long live = liveBytes += static_cast<long long>(malloc_usable_size(block));
        long long peak = peakBytes.load(std::memory_order_relaxed);
        while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
        }
    }
    return block;
}
void operator delete(void* block) noexcept {
    if (block != nullptr && counting.load(std::memory_order_relaxed))
        liveBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }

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

/// Every name of the root as a Boost option: a flag takes no token, any other option one text per occurrence.
po::options_description boostDescription(const std::vector<std::pair<std::string, bool>>& names) {
    po::options_description description;
    for (const auto& [name, takesValue] : names) {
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

/// A realistic command line: forty options of eleven groups (product and language, general, input,
/// target, coding rules, precision, check behaviour, verification, reporting, scaling, assumptions):
/// six flags, 23 single values (numbers, texts, paths, words), seven lists and four macros. It breaks no rule.
const Arguments& realisticLine() {
    // clang-format off
    static const Arguments line{
        "-lang", "CPP",
        "-product", "orvanta-solvane",
        "-prog", "checker",
        "-author", "alice",
        "-results-dir", "results",
        "-tmp-dir-in-results-dir",
        "-max-processes", "4",
        "-data-range-specifications", "ranges.xml",
        "-functions-to-stub", "malloc,free",
        "-generate-results-for", "source-headers",
        "-cpp-version", "cpp14",
        "-compiler", "gnu12.x",
        "-target", "x86_64",
        "-include", "prelude.h",
        "-D", "NDEBUG",
        "-D", "VERSION=3",
        "-D", "MAX(a,b)=b",
        "-U", "DEBUG",
        "-misra-cpp", "required-rules",
        "-code-metrics",
        "-boolean-types", "bool_t,BOOL",
        "-allowed-pragmas", "pack,once",
        "-O2",
        "-to", "pass4",
        "-timeout", "3600",
        "-context-sensitivity", "parse,eval",
        "-array-expansion-size", "8",
        "-uncalled-function-checks", "all",
        "-allow-non-finite-floats",
        "-check-nan", "forbid",
        "-signed-integer-overflows", "warn-with-wrap-around",
        "-main-generator",
        "-main-generator-calls", "unused",
        "-functions-called-before-main", "init",
        "-report-template", "summary.rpt",
        "-report-output-format", "PDF",
        "-k-limiting", "3",
        "-inline", "min,max",
        "-float-rounding-mode", "to-nearest",
        "-stubbed-pointers-are-unsafe",
    };
    // clang-format on
    return line;
}

/// `-D NAME=value` `count` times.
Arguments macros(std::size_t count) {
    Arguments arguments;
    for (std::size_t i = 0; i < count; ++i) {
        arguments.push_back("-D");
        arguments.push_back("MACRO_" + std::to_string(i) + "=" + std::to_string(i));
    }
    return arguments;
}

/// One occurrence of a list with `count` comma-separated items.
Arguments listItems(std::size_t count) {
    std::string items;
    for (std::size_t i = 0; i < count; ++i) items += (i == 0 ? "f_" : ",f_") + std::to_string(i);
    return {"-functions-to-stub", items};
}

/// `count` occurrences of a list, one item each.
Arguments listOccurrences(std::size_t count) {
    Arguments arguments;
    for (std::size_t i = 0; i < count; ++i) {
        arguments.push_back("-functions-to-stub");
        arguments.push_back("f_" + std::to_string(i));
    }
    return arguments;
}

/// Parses with a description whose name index is built before timing, as a host that parses twice has it.
void orvantaParse(const Arguments& arguments, benchmark::State& state) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    try {
        parseCommandLine(description, arguments);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    for (auto _ : state) parseCommandLine(description, arguments);
}

void boostParseLoop(const Arguments& arguments, benchmark::State& state) {
    const po::options_description description = boostDescription(vocabulary());
    for (auto _ : state) boostParse(description, arguments);
}

std::size_t countOf(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

void Orvanta_RealisticLine(benchmark::State& state) { orvantaParse(realisticLine(), state); }
void Boost_RealisticLine(benchmark::State& state) { boostParseLoop(realisticLine(), state); }
void Orvanta_Macros(benchmark::State& state) { orvantaParse(macros(countOf(state)), state); }
void Boost_Macros(benchmark::State& state) { boostParseLoop(macros(countOf(state)), state); }
void Orvanta_ListItems(benchmark::State& state) { orvantaParse(listItems(countOf(state)), state); }
void Orvanta_ListOccurrences(benchmark::State& state) { orvantaParse(listOccurrences(countOf(state)), state); }

BENCHMARK(Orvanta_RealisticLine);
BENCHMARK(Boost_RealisticLine);
BENCHMARK(Orvanta_Macros)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Boost's parser takes time quadratic in the number of arguments: 100,000 macros would take minutes.
BENCHMARK(Boost_Macros)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Orvanta_ListItems)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Orvanta_ListOccurrences)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

double microsecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

int firstParse(const std::string& which) {
    if (which == "orvanta") {
        const auto start = std::chrono::steady_clock::now();
        GeneratedOptions_Variable values;
        GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
        parseCommandLine(description, realisticLine());
        std::cout << microsecondsSince(start) << '\n';
    } else if (which == "boost") {
        // The names come from the catalogue, which is not timed for Boost.
        const auto names = vocabulary();
        const auto start = std::chrono::steady_clock::now();
        boostParse(boostDescription(names), realisticLine());
        std::cout << microsecondsSince(start) << '\n';
    } else {
        std::cerr << "--first-parse takes orvanta or boost\n";
        return 2;
    }
    return 0;
}

int scale(const std::string& kind, std::size_t count) {
    const Arguments arguments = kind == "macros"        ? macros(count)
                                : kind == "items"       ? listItems(count)
                                : kind == "occurrences" ? listOccurrences(count)
                                                        : Arguments{};
    if (arguments.empty()) {
        std::cerr << "--scale takes macros, items or occurrences and a count\n";
        return 2;
    }
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    description.names();
    counting = true;
    const auto start = std::chrono::steady_clock::now();
    parseCommandLine(description, arguments);
    const double milliseconds = microsecondsSince(start) / 1000;
    counting = false;
    std::cout << milliseconds << ' ' << peakBytes.load() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--first-parse") == 0) return firstParse(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--scale") == 0) return scale(argv[2], std::strtoul(argv[3], nullptr, 10));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
