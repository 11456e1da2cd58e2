#pragma once

/// Whether only the initialisation of the application is verified.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_INIT_ONLY_MODE(OPTION, SYNONYM) OPTION(init_only_mode, bool, .displayGroup = "CHECK_BEHAVIOR")

ORVANTA_VALUES(InitOnlyMode, ORVANTA_INIT_ONLY_MODE)

}  // namespace orvanta::options
