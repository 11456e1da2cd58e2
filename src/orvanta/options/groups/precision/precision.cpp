#include <orvanta/options/groups/precision/precision.hpp>

namespace orvanta::options {

const Precision_Factory& Precision_Factory::instance() {
    static const Precision_Factory factory;
    return factory;
}

Precision_Factory::Precision_Factory() : OptionsFactory("Precision", "PRECISION") {}

}  // namespace orvanta::options
