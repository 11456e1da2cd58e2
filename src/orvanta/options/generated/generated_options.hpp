#pragma once

/// The root of the trees: one factory over every group, and one description over a host's values.

#include <orvanta/options/generated/groups.hpp>

namespace orvanta::options {

#define ORVANTA_DETAIL_GROUP_VALUES(Group, member) Group member;

/// The values of every group, owned by the host; each group's description writes into its member.
struct GeneratedOptions_Variable {
    ORVANTA_GROUPS(ORVANTA_DETAIL_GROUP_VALUES)
};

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
