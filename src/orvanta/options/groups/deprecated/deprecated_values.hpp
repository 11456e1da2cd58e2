#pragma once

/// Options kept so that old configurations still parse: they are warned about, or refused with the
/// setting that replaced them.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/check_behavior/check_behavior_types.hpp>

namespace orvanta::options {

#define ORVANTA_DEPRECATED(OPTION, SYNONYM)                         \
    OPTION(ignore_constant_overflows, bool)                         \
    SYNONYM(c_ignore_constant_overflows, ignore_constant_overflows) \
    OPTION(easy_setup_compile, bool)                                \
    OPTION(for_loop_index_scope, Optional<Deprecated_Types::ForLoopIndexScope>)

ORVANTA_VALUES(Deprecated, ORVANTA_DEPRECATED)

}  // namespace orvanta::options
