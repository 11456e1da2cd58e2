#include <orvanta/options/groups/base_group/base_group.hpp>

namespace orvanta::options {

const BaseGroup_Factory& BaseGroup_Factory::instance() {
    static const BaseGroup_Factory factory;
    return factory;
}

BaseGroup_Factory::BaseGroup_Factory()
    : OptionsFactory("BaseGroup", "BASE") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_BASE_GROUP) {}

ORVANTA_DESCRIPTION_CONSTRUCTOR(BaseGroup, ORVANTA_BASE_GROUP)

}  // namespace orvanta::options
