#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>

namespace orvanta::options {

const InitOnlyMode_Factory& InitOnlyMode_Factory::instance() {
    static const InitOnlyMode_Factory factory;
    return factory;
}

// The key is never shown: the option is displayed under the check behaviour group.
InitOnlyMode_Factory::InitOnlyMode_Factory()
    : OptionsFactory("InitOnlyMode", "should not be used (because overridden in all options)")
          ORVANTA_ENTRY_INITIALIZERS(ORVANTA_INIT_ONLY_MODE) {
    incompatible(init_only_mode, {&unitByUnit.unit_by_unit});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(InitOnlyMode, ORVANTA_INIT_ONLY_MODE)

}  // namespace orvanta::options
