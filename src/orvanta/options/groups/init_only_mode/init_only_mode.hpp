#pragma once

/// Whether only the initialisation of the application is verified.

#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

#define ORVANTA_INIT_ONLY_MODE(OPTION, SYNONYM) OPTION(init_only_mode, bool, .displayGroup = "CHECK_BEHAVIOR")

struct InitOnlyMode {
    ORVANTA_FIELDS(ORVANTA_INIT_ONLY_MODE)
};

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
