#pragma once

/// A group without options that the root places second in its trees.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_BASE_GROUP(OPTION, SYNONYM)

ORVANTA_VALUES(BaseGroup, ORVANTA_BASE_GROUP)

}  // namespace orvanta::options
