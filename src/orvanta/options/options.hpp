#pragma once

/// Orvanta options: the command-line vocabulary of the analyser.
///
///     #include <orvanta/options/options.hpp>
///     using namespace orvanta::options;
///
///     GeneratedOptions_Variable values;
///     GeneratedOptions_Description description(GeneratedOptions_Factory::instance(), values);
///     parseCommandLine(description, arguments);   // the arguments without the program name
///     if (values.reporting.report_output_format) { /* ... */ }
///
/// A mistake in the arguments throws a Boost.Program_options error (errors.hpp) and leaves the values as
/// they were; a broken rule throws `ConstraintViolation`. `canonicalCommandLine` writes the values back
/// and `writeHelp` lists the options.

#include <orvanta/options/framework/command_line/command_line.hpp>
#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/generated/generated_options.hpp>
