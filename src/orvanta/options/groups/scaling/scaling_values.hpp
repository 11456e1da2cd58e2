#pragma once

/// How far the verification abstracts large structures and which functions it inlines.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_SCALING(OPTION, SYNONYM)       \
    OPTION(k_limiting, Optional<unsigned int>) \
    OPTION(inline_, List<std::string>)

ORVANTA_VALUES(Scaling, ORVANTA_SCALING)

}  // namespace orvanta::options
