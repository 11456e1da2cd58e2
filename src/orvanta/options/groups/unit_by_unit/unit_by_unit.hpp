#pragma once

/// Whether each unit is verified on its own rather than the application as a whole.

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_UNIT_BY_UNIT(OPTION, SYNONYM) OPTION(unit_by_unit, bool, .displayGroup = "SOLVANE_VERIFICATION")

struct UnitByUnit {
    ORVANTA_FIELDS(ORVANTA_UNIT_BY_UNIT)
};

class ORVANTA_OPTIONS_EXPORT UnitByUnit_Factory final : public OptionsFactory {
public:
    static const UnitByUnit_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_UNIT_BY_UNIT)

    /// Holds where `-unit-by-unit` is given.
    const PredicateDefinition unitByUnitDefinition{"unit-by-unit", isSet(unit_by_unit)};

private:
    UnitByUnit_Factory();
};

ORVANTA_DESCRIPTION(UnitByUnit, ORVANTA_UNIT_BY_UNIT)

}  // namespace orvanta::options
