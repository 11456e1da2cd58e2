#pragma once

/// Parsing a command line against a description tree, writing it back, and help.
///
/// Each takes any `OptionsDescription`: the root, one group, or a small group made in a test. An option
/// outside the given tree counts as not given.

#include <orvanta/options/framework/options/canonical.hpp>
#include <orvanta/options/framework/options/options_description.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace orvanta::options {

/// Reads the arguments (without the program name), applies the groups' transformations, writes the
/// fields and checks the rules, group by group in tree order.
///
/// A mistake in the arguments throws one of the errors of errors.hpp, the leftmost one, and leaves every
/// field as it was. A broken rule throws `ConstraintViolation` after the fields hold all that was
/// parsed. Nothing of an earlier command line remains.
ORVANTA_OPTIONS_EXPORT void parseCommandLine(OptionsDescription& description,
                                             const std::vector<std::string>& arguments);

/// The fields as canonical entries: groups in tree order, options in catalogue order, a group's macros
/// last and in the order they were read. Parsing the entries gives them back.
ORVANTA_OPTIONS_EXPORT std::vector<CanonicalCommandLine::Option> canonicalCommandLine(
    const OptionsDescription& description);

/// One section per group key, in tree order; an option stands under its display group.
ORVANTA_OPTIONS_EXPORT void writeHelp(std::ostream& out, const OptionsDescription& description);

}  // namespace orvanta::options
