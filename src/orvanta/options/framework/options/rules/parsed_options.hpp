#pragma once

#include <orvanta/options/framework/export.hpp>

#include <boost/any.hpp>
#include <boost/program_options/variables_map.hpp>

namespace orvanta::options {

class OptionDescription_base;
class OptionsDescription;

/// The options parsed from one command line, before they reach the fields. Transformations rewrite them.
class ORVANTA_OPTIONS_EXPORT ParsedOptions {
public:
    explicit ParsedOptions(boost::program_options::variables_map& vm) : vm_(vm) {}

    const boost::program_options::variables_map& variables() const { return vm_; }
    void removeOption(const OptionDescription_base& description);
    /// Adds a value as if it had been given: a list gains its items; a single-valued option that holds
    /// another value has been given twice.
    void addValue(const OptionDescription_base& description, const boost::any& value);

private:
    boost::program_options::variables_map& vm_;
};

}  // namespace orvanta::options
