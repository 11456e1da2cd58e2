#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing.hpp>

namespace orvanta::options {

const InputAndStubbing_Factory& InputAndStubbing_Factory::instance() {
    static const InputAndStubbing_Factory factory;
    return factory;
}

InputAndStubbing_Factory::InputAndStubbing_Factory()
    : OptionsFactory("InputAndStubbing", "INPUT_AND_STUBBING") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_INPUT_AND_STUBBING) {
    setTitle("Input & Stubbing");

    atMostOneOf({&init_stubbing_vars_random, &init_stubbing_vars_zero_or_random});
    // Code behaviour specifications replace function behaviour specifications.
    excludeReplaced({&function_behavior_specifications}, {&code_behavior_specifications});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(InputAndStubbing, ORVANTA_INPUT_AND_STUBBING)

}  // namespace orvanta::options
