#pragma once

/// The entries, rules and description of the options listed in `coding_standards_code_metrics_values.hpp`.

#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics_values.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT CodingStandardsCodeMetrics_Factory final : public OptionsFactory {
public:
    static const CodingStandardsCodeMetrics_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    /// Kept so that the compiler group is built first; no rule here names its options.
    const TargetCompiler_Factory& targetCompiler = TargetCompiler_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_CODING_STANDARDS_CODE_METRICS)

    /// Where the checkers of the coding standards may be chosen one by one.
    const PredicateDefinition tqOrTqInSq{
        "tq-or-tq_in_sq",
        isSet(full_misra) | Predicate(langProduct.trovexProduct),
        {{true, "-full-misra or a Trovex -product"}, {false, "neither -full-misra nor a Trovex -product"}}};

private:
    CodingStandardsCodeMetrics_Factory();
};

ORVANTA_DESCRIPTION(CodingStandardsCodeMetrics, ORVANTA_CODING_STANDARDS_CODE_METRICS)

}  // namespace orvanta::options
