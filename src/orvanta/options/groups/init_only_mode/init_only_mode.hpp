#pragma once

/// The entries, rules and description of the options listed in `init_only_mode_values.hpp`.

#include <orvanta/options/groups/init_only_mode/init_only_mode_values.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT InitOnlyMode_Factory final : public OptionsFactory {
public:
    static const InitOnlyMode_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const UnitByUnit_Factory& unitByUnit = UnitByUnit_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_INIT_ONLY_MODE)

    /// Holds where `-init-only-mode` is given.
    const PredicateDefinition initOnlyModeDefinition{"init-only-mode", isSet(init_only_mode)};

private:
    InitOnlyMode_Factory();
};

ORVANTA_DESCRIPTION(InitOnlyMode, ORVANTA_INIT_ONLY_MODE)

}  // namespace orvanta::options
