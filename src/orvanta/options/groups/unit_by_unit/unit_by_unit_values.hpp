#pragma once

/// Whether each unit is verified on its own rather than the application as a whole.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_UNIT_BY_UNIT(OPTION, SYNONYM) OPTION(unit_by_unit, bool, .displayGroup = "SOLVANE_VERIFICATION")

ORVANTA_VALUES(UnitByUnit, ORVANTA_UNIT_BY_UNIT)

}  // namespace orvanta::options
