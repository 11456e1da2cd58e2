#include <orvanta/options/groups/unofficial/unofficial.hpp>

namespace orvanta::options {

const Unofficial_Factory& Unofficial_Factory::instance() {
    static const Unofficial_Factory factory;
    return factory;
}

Unofficial_Factory::Unofficial_Factory() : OptionsFactory("Unofficial", "UNOFFICIAL") { setOfficial(false); }

}  // namespace orvanta::options
