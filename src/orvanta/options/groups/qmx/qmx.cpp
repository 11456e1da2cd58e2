/*
 * Builds the one shared group on first use and rules out preparing and finalizing a remote run in
 * the same command.
 */
#include <orvanta/options/groups/qmx/qmx.hpp>

namespace orvanta::options {

const Qmx_Factory& Qmx_Factory::instance() {
    static const Qmx_Factory factory;
    return factory;
}

Qmx_Factory::Qmx_Factory() : OptionsFactory("Qmx", "QMX") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_QMX) {
    setOfficial(false);

    atMostOneOf({&finalize_remote, &prepare_remote});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Qmx, ORVANTA_QMX)

}  // namespace orvanta::options
