// Arguments separated by NUL bytes, parsed against the root. A line is either accepted and survives the
// canonical round trip, or refused with one of the documented errors, whose message returns.
#include <orvanta/options/options.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace orvanta::options;

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    return arguments;
}

std::vector<std::string> flattened(const std::vector<CanonicalCommandLine::Option>& entries) {
    std::vector<std::string> arguments;
    for (const auto& entry : entries) {
        arguments.push_back(entry.name);
        if (entry.value) arguments.push_back(*entry.value);
    }
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
    try {
        parseCommandLine(description, argumentsOf(data, size));
    } catch (const boost::program_options::error& error) {
        if (std::string(error.what()).empty()) std::abort();
        return 0;
    } catch (const ConstraintViolation& violation) {
        if (std::string(violation.what()).empty()) std::abort();
        return 0;
    }
    const auto canonical = canonicalCommandLine(description);
    GeneratedOptions_Variable again;
    GeneratedOptions_Description reread(GeneratedOptions_Factory::instance(), again);
    parseCommandLine(reread, flattened(canonical));  // an accepted line reads back without error
    if (!(canonicalCommandLine(reread) == canonical)) std::abort();
    return 0;
}
