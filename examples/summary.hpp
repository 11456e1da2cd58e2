#pragma once

// What a file that only reads the values includes: values.hpp, not options.hpp.
#include <orvanta/options/values.hpp>

#include <iosfwd>

/// Writes a few of the values, one a line: the language and its words, the macros in the order they
/// were given, the custom target, how often -debug-db was given, and the checkers.
void writeSummary(std::ostream& out, const orvanta::options::GeneratedOptions_Variable& values);
