#include <orvanta/options/groups/base_group/base_group.hpp>

namespace orvanta::options {

const BaseGroup_Factory& BaseGroup_Factory::instance() {
    static const BaseGroup_Factory factory;
    return factory;
}

BaseGroup_Factory::BaseGroup_Factory() : OptionsFactory("BaseGroup", "BASE") {}

}  // namespace orvanta::options
