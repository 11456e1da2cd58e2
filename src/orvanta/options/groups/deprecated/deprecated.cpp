#include <orvanta/options/groups/deprecated/deprecated.hpp>

namespace orvanta::options {

const Deprecated_Factory& Deprecated_Factory::instance() {
    static const Deprecated_Factory factory;
    return factory;
}

Deprecated_Factory::Deprecated_Factory() : OptionsFactory("Deprecated", "DEPRECATED") { setOfficial(false); }

}  // namespace orvanta::options
