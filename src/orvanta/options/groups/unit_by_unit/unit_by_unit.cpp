#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

const UnitByUnit_Factory& UnitByUnit_Factory::instance() {
    static const UnitByUnit_Factory factory;
    return factory;
}

// The key is never shown: the option is displayed under the Solvane verification group.
UnitByUnit_Factory::UnitByUnit_Factory()
    : OptionsFactory("UnitByUnit", "should not be used (because overridden in all options)")
          ORVANTA_ENTRY_INITIALIZERS(ORVANTA_UNIT_BY_UNIT) {}

ORVANTA_DESCRIPTION_CONSTRUCTOR(UnitByUnit, ORVANTA_UNIT_BY_UNIT)

}  // namespace orvanta::options
