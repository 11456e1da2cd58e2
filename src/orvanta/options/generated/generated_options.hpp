#pragma once

/// The root of the trees: one factory over every group, and one description over a host's values.

#include <orvanta/options/generated/generated_values.hpp>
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

namespace orvanta::options {

/// The root catalogue "__Generated__": the groups, in root order.
class ORVANTA_OPTIONS_EXPORT GeneratedOptions_Factory final : public OptionsFactory {
public:
    /// Built on first use, with every group; the only root there is.
    static const GeneratedOptions_Factory& instance();

private:
    GeneratedOptions_Factory();
};

#define ORVANTA_DETAIL_GROUP_GETTER(Group, member) \
    const Group##_Options& get##Group() const { return member##_; }
#define ORVANTA_DETAIL_GROUP_DESCRIPTION(Group, member) Group##_Options member##_;

/// The description of every group over a host's values. The values must outlive it.
class ORVANTA_OPTIONS_EXPORT GeneratedOptions_Description final : public OptionsDescription {
public:
    GeneratedOptions_Description(const GeneratedOptions_Factory& factory, GeneratedOptions_Variable& values);
    ~GeneratedOptions_Description() override;

    ORVANTA_GROUPS(ORVANTA_DETAIL_GROUP_GETTER)

private:
    ORVANTA_GROUPS(ORVANTA_DETAIL_GROUP_DESCRIPTION)
};

}  // namespace orvanta::options
