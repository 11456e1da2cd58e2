#pragma once

/// The entries, rules and description of the options listed in `reporting_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/reporting/reporting_values.hpp>

namespace orvanta::options {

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
