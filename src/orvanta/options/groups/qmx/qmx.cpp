#include <orvanta/options/groups/qmx/qmx.hpp>

namespace orvanta::options {

const Qmx_Factory& Qmx_Factory::instance() {
    static const Qmx_Factory factory;
    return factory;
}

Qmx_Factory::Qmx_Factory() : OptionsFactory("Qmx", "QMX") {
    setOfficial(false);

    atMostOneOf({&finalize_remote, &prepare_remote});
}

}  // namespace orvanta::options
