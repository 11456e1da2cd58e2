#pragma once

/// The report to be produced: its template, format and name.

#include <orvanta/options/groups/lang_product/lang_product.hpp>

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

struct Reporting {
    ORVANTA_FIELDS(ORVANTA_REPORTING)
};

class ORVANTA_OPTIONS_EXPORT Reporting_Factory final : public OptionsFactory {
public:
    static const Reporting_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_REPORTING)

private:
    Reporting_Factory();
};

ORVANTA_DESCRIPTION(Reporting, ORVANTA_REPORTING)

}  // namespace orvanta::options
