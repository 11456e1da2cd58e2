#include <orvanta/options/groups/input_and_stubbing/input_and_stubbing.hpp>

namespace orvanta::options {

const InputAndStubbing_Factory& InputAndStubbing_Factory::instance() {
    static const InputAndStubbing_Factory factory;
    return factory;
}

InputAndStubbing_Factory::InputAndStubbing_Factory() : OptionsFactory("InputAndStubbing", "INPUT_AND_STUBBING") {
    setTitle("Input & Stubbing");
}

}  // namespace orvanta::options
