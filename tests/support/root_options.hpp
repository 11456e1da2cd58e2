#pragma once

/// Every option of the root, by its entry: the values a test gives it, the states that a rule's options
/// take on generated command lines, and its field in the values. Built from the groups' tables, so that a
/// row added to a table is covered without a change here.

#include "support/samples.hpp"

#include <orvanta/options/options.hpp>

#include <set>
#include <string>
#include <vector>

namespace orvanta::options::testing {

using Arguments = std::vector<std::string>;
/// Command lines that give one option each of a few values; the first is the option not given.
using States = std::vector<Arguments>;

/// The samples of an option of the root.
const std::vector<ValueSample>& rootSamples(const OptionFactory_base& entry);

/// Not given, every word of an enumeration, the values that the domains name (listed, or left out of a
/// complement) and the option's samples. A domain holds whole lists, so a list that holds another of
/// these lists without being it is left out: there the domain cannot see it.
States statesOf(const OptionFactory_base& entry, const std::vector<Domain>& domains);

/// Whether the field of the entry holds the value, a value of the entry's type.
bool fieldHolds(const GeneratedOptions_Variable& values, const OptionFactory_base& entry, const boost::any& value);

/// The names of the options whose fields differ in two values.
std::set<std::string> differingFields(const GeneratedOptions_Variable& a, const GeneratedOptions_Variable& b);

}  // namespace orvanta::options::testing
