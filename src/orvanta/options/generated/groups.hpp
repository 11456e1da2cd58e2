#pragma once

/// The groups of the root, in root order: every group comes after the groups its rules name.
/// `GROUP(Group, member)` names the group and its member of `GeneratedOptions_Variable`.

#include <orvanta/options/groups/base_group/base_group.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior.hpp>
#include <orvanta/options/groups/checker_options/checker_options.hpp>
#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics.hpp>
#include <orvanta/options/groups/deprecated/deprecated.hpp>
#include <orvanta/options/groups/general_options/general_options.hpp>
#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>
#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking.hpp>
#include <orvanta/options/groups/post_verification/post_verification.hpp>
#include <orvanta/options/groups/precision/precision.hpp>
#include <orvanta/options/groups/qmx/qmx.hpp>
#include <orvanta/options/groups/remote_options/remote_options.hpp>
#include <orvanta/options/groups/reporting/reporting.hpp>
#include <orvanta/options/groups/scaling/scaling.hpp>
#include <orvanta/options/groups/solvane_verification/solvane_verification.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>
#include <orvanta/options/groups/unofficial/unofficial.hpp>
#include <orvanta/options/groups/verification_assumptions/verification_assumptions.hpp>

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
