#include <orvanta/options/groups/check_behavior/check_behavior.hpp>

namespace orvanta::options {

const CheckBehavior_Factory& CheckBehavior_Factory::instance() {
    static const CheckBehavior_Factory factory;
    return factory;
}

CheckBehavior_Factory::CheckBehavior_Factory() : OptionsFactory("CheckBehavior", "CHECK_BEHAVIOR") {
    setTitle("Check Behavior");
}

}  // namespace orvanta::options
