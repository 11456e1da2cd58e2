#pragma once

/// The entries, rules and description of the options listed in `base_group_values.hpp`.

#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/table.hpp>
#include <orvanta/options/groups/base_group/base_group_values.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT BaseGroup_Factory final : public OptionsFactory {
public:
    static const BaseGroup_Factory& instance();

private:
    BaseGroup_Factory();
};

ORVANTA_DESCRIPTION(BaseGroup, ORVANTA_BASE_GROUP)

}  // namespace orvanta::options
