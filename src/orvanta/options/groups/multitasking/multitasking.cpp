#include <orvanta/options/groups/multitasking/multitasking.hpp>

namespace orvanta::options {

const Multitasking_Factory& Multitasking_Factory::instance() {
    static const Multitasking_Factory factory;
    return factory;
}

Multitasking_Factory::Multitasking_Factory() : OptionsFactory("Multitasking", "MULTITASKING") {}

}  // namespace orvanta::options
