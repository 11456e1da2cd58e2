#pragma once

/// The values of every group, which a host owns and a parse writes.
///
/// `ORVANTA_GROUPS(GROUP)` lists the groups of the root in root order, every group after the groups its
/// rules name; `GROUP(Group, member)` names the group and its member of `GeneratedOptions_Variable`.

#include <orvanta/options/groups/base_group/base_group_values.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior_values.hpp>
#include <orvanta/options/groups/checker_options/checker_options_values.hpp>
#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics_values.hpp>
#include <orvanta/options/groups/deprecated/deprecated_values.hpp>
#include <orvanta/options/groups/general_options/general_options_values.hpp>
#include <orvanta/options/groups/init_only_mode/init_only_mode_values.hpp>
#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing_values.hpp>
#include <orvanta/options/groups/lang_product/lang_product_values.hpp>
#include <orvanta/options/groups/multitasking/multitasking_values.hpp>
#include <orvanta/options/groups/post_verification/post_verification_values.hpp>
#include <orvanta/options/groups/precision/precision_values.hpp>
#include <orvanta/options/groups/qmx/qmx_values.hpp>
#include <orvanta/options/groups/remote_options/remote_options_values.hpp>
#include <orvanta/options/groups/reporting/reporting_values.hpp>
#include <orvanta/options/groups/scaling/scaling_values.hpp>
#include <orvanta/options/groups/solvane_verification/solvane_verification_values.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler_values.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis_values.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit_values.hpp>
#include <orvanta/options/groups/unofficial/unofficial_values.hpp>
#include <orvanta/options/groups/verification_assumptions/verification_assumptions_values.hpp>

#define ORVANTA_GROUPS(GROUP)                                     \
    GROUP(LangProduct, langProduct)                               \
    GROUP(BaseGroup, baseGroup)                                   \
    GROUP(TrovexAnalysis, trovexAnalysis)                         \
    GROUP(UnitByUnit, unitByUnit)                                 \
    GROUP(InitOnlyMode, initOnlyMode)                             \
    GROUP(GeneralOptions, generalOptions)                         \
    GROUP(InputAndStubbing, inputAndStubbing)                     \
    GROUP(TargetCompiler, targetCompiler)                         \
    GROUP(CodingStandardsCodeMetrics, codingStandardsCodeMetrics) \
    GROUP(Multitasking, multitasking)                             \
    GROUP(Qmx, qmx)                                               \
    GROUP(Precision, precision)                                   \
    GROUP(CheckBehavior, checkBehavior)                           \
    GROUP(CheckerOptions, checkerOptions)                         \
    GROUP(SolvaneVerification, solvaneVerification)               \
    GROUP(Deprecated, deprecated)                                 \
    GROUP(PostVerification, postVerification)                     \
    GROUP(RemoteOptions, remoteOptions)                           \
    GROUP(Reporting, reporting)                                   \
    GROUP(Scaling, scaling)                                       \
    GROUP(Unofficial, unofficial)                                 \
    GROUP(VerificationAssumptions, verificationAssumptions)

namespace orvanta::options {

#define ORVANTA_DETAIL_GROUP_VALUES(Group, member) Group member;

/// The values of every group, owned by the host; each group's description writes into its member.
struct GeneratedOptions_Variable {
    ORVANTA_GROUPS(ORVANTA_DETAIL_GROUP_VALUES)
};

}  // namespace orvanta::options
