#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_CODING_STANDARDS_CODE_METRICS(OPTION, SYNONYM)

struct CodingStandardsCodeMetrics {
    ORVANTA_FIELDS(ORVANTA_CODING_STANDARDS_CODE_METRICS)
};

class ORVANTA_OPTIONS_EXPORT CodingStandardsCodeMetrics_Factory final : public OptionsFactory {
public:
    static const CodingStandardsCodeMetrics_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_CODING_STANDARDS_CODE_METRICS)

private:
    CodingStandardsCodeMetrics_Factory();
};

ORVANTA_DESCRIPTION(CodingStandardsCodeMetrics, ORVANTA_CODING_STANDARDS_CODE_METRICS)

}  // namespace orvanta::options
