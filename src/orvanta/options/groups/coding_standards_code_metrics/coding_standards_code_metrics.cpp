#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics.hpp>

namespace orvanta::options {

const CodingStandardsCodeMetrics_Factory& CodingStandardsCodeMetrics_Factory::instance() {
    static const CodingStandardsCodeMetrics_Factory factory;
    return factory;
}

CodingStandardsCodeMetrics_Factory::CodingStandardsCodeMetrics_Factory()
    : OptionsFactory("CodingStandardsCodeMetrics", "CODING_RULES") {
    setTitle("Coding Rules");
}

}  // namespace orvanta::options
