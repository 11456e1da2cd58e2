#pragma once

/// The entries, rules and description of the options listed in `unit_by_unit_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit_values.hpp>

namespace orvanta::options {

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
