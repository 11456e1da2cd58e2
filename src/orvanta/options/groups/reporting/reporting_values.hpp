/*
 * Lists the report options and the format words as macros that take other macros, so that each
 * list is written once and expanded wherever declarations, words or entries are needed.
 */
#pragma once

/// The report to be produced: its template, format and name.

#include <orvanta/options/framework/values/enumeration.hpp>
#include <orvanta/options/framework/values/fields.hpp>

// A format added here reaches both the enumeration and its word table.
#define ORVANTA_REPORT_FORMATS(WORD, ALSO) \
    WORD(HTML, "HTML")                     \
    WORD(PDF, "PDF")                       \
    WORD(Word, "Word")

namespace Reporting_Types {
ORVANTA_ENUM(ReportOutputFormat, ORVANTA_REPORT_FORMATS)
}  // namespace Reporting_Types

namespace orvanta::options {

#define ORVANTA_REPORTING(OPTION, SYNONYM)                                      \
    OPTION(report_template, Optional<type::File>)                               \
    OPTION(report_output_format, Optional<Reporting_Types::ReportOutputFormat>) \
    OPTION(report_output_name, Optional<std::string>)

ORVANTA_VALUES(Reporting, ORVANTA_REPORTING)

}  // namespace orvanta::options
