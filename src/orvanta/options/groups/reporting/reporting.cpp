/*
 * Builds the shared report group on first use; its rules accept a format or a name only beside a
 * template.
 */
#include <orvanta/options/groups/reporting/reporting.hpp>

namespace Reporting_Types {
// Case is ignored when a word is matched, so `pdf` selects `PDF`.
ORVANTA_ENUM_WORDS(ReportOutputFormat, ORVANTA_REPORT_FORMATS, anyCase)
}  // namespace Reporting_Types

namespace orvanta::options {

const Reporting_Factory& Reporting_Factory::instance() {
    static const Reporting_Factory factory;
    return factory;
}

Reporting_Factory::Reporting_Factory()
    : OptionsFactory("Reporting", "REPORTING") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_REPORTING) {
    require(report_output_format, isSet(report_template));
    require(report_output_name, isSet(report_template));
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Reporting, ORVANTA_REPORTING)

}  // namespace orvanta::options
