/*
 * Edits the referenced variables map by option name, so the caller's map changes directly.
 */
#include <orvanta/options/framework/options/rules/parsed_options.hpp>

#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/framework/options/option_description.hpp>

namespace orvanta::options {

namespace po = boost::program_options;

// Erasing a name that the map does not hold does nothing.
void ParsedOptions::removeOption(const OptionDescription_base& description) { vm_.erase(description.factory().name()); }

void ParsedOptions::addValue(const OptionDescription_base& description, const boost::any& value) {
    const std::string& name = description.factory().name();
    auto found = vm_.find(name);
    // A defaulted value counts as not given, so the new value replaces it.
    boost::any stored = found == vm_.end() || found->second.defaulted() ? boost::any() : found->second.value();
    try {
        description.merge(stored, value);
    } catch (const RepeatedOccurrence&) {
        throw RepeatedOption(name);
    }
    // Erasing comes first because emplace keeps an existing entry.
    vm_.erase(name);
    vm_.emplace(name, po::variable_value(stored, false));
}

}  // namespace orvanta::options
