#pragma once

/// A group without options that the root places second in its trees.

#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/table.hpp>

namespace orvanta::options {

#define ORVANTA_BASE_GROUP(OPTION, SYNONYM)

struct BaseGroup {};

class ORVANTA_OPTIONS_EXPORT BaseGroup_Factory final : public OptionsFactory {
public:
    static const BaseGroup_Factory& instance();

private:
    BaseGroup_Factory();
};

ORVANTA_DESCRIPTION(BaseGroup, ORVANTA_BASE_GROUP)

}  // namespace orvanta::options
