/*
 * Builds the shared scaling group on first use, with entries for its options but no rules between
 * them.
 */
#include <orvanta/options/groups/scaling/scaling.hpp>

namespace orvanta::options {

const Scaling_Factory& Scaling_Factory::instance() {
    static const Scaling_Factory factory;
    return factory;
}

Scaling_Factory::Scaling_Factory() : OptionsFactory("Scaling", "SCALING") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_SCALING) {}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Scaling, ORVANTA_SCALING)

}  // namespace orvanta::options
