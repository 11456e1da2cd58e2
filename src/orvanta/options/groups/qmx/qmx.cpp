#include <orvanta/options/groups/qmx/qmx.hpp>

namespace orvanta::options {

const Qmx_Factory& Qmx_Factory::instance() {
    static const Qmx_Factory factory;
    return factory;
}

Qmx_Factory::Qmx_Factory() : OptionsFactory("Qmx", "QMX") { setOfficial(false); }

}  // namespace orvanta::options
