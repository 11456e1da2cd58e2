#pragma once

/// The entries, rules and description of the options listed in `unofficial_values.hpp`.

#include <orvanta/options/groups/check_behavior/check_behavior.hpp>
#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics.hpp>
#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>
#include <orvanta/options/groups/precision/precision.hpp>
#include <orvanta/options/groups/qmx/qmx.hpp>
#include <orvanta/options/groups/remote_options/remote_options.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>
#include <orvanta/options/groups/unofficial/unofficial_values.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT Unofficial_Factory final : public OptionsFactory {
public:
    static const Unofficial_Factory& instance();

    // Kept in this order so that these groups are built before this one and outlive it; the rules name
    // entries of some of them.
    const TrovexAnalysis_Factory& trovexAnalysis = TrovexAnalysis_Factory::instance();
    const Multitasking_Factory& multitasking = Multitasking_Factory::instance();
    const CheckBehavior_Factory& checkBehavior = CheckBehavior_Factory::instance();
    const CodingStandardsCodeMetrics_Factory& codingStandardsCodeMetrics =
        CodingStandardsCodeMetrics_Factory::instance();
    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const Precision_Factory& precision = Precision_Factory::instance();
    const RemoteOptions_Factory& remoteOptions = RemoteOptions_Factory::instance();
    const TargetCompiler_Factory& targetCompiler = TargetCompiler_Factory::instance();
    const InitOnlyMode_Factory& initOnlyMode = InitOnlyMode_Factory::instance();
    const Qmx_Factory& qmx = Qmx_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_UNOFFICIAL)

private:
    Unofficial_Factory();
};

ORVANTA_DESCRIPTION(Unofficial, ORVANTA_UNOFFICIAL)

}  // namespace orvanta::options
