#pragma once

/// Options kept so that old configurations still parse: they are warned about, or refused with the
/// setting that replaced them.

#include <orvanta/options/groups/check_behavior/check_behavior_types.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_DEPRECATED(OPTION, SYNONYM)                         \
    OPTION(ignore_constant_overflows, bool)                         \
    SYNONYM(c_ignore_constant_overflows, ignore_constant_overflows) \
    OPTION(easy_setup_compile, bool)                                \
    OPTION(for_loop_index_scope, Optional<Deprecated_Types::ForLoopIndexScope>)

struct Deprecated {
    ORVANTA_FIELDS(ORVANTA_DEPRECATED)
};

class ORVANTA_OPTIONS_EXPORT Deprecated_Factory final : public OptionsFactory {
public:
    static const Deprecated_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_DEPRECATED)

private:
    Deprecated_Factory();
};

ORVANTA_DESCRIPTION(Deprecated, ORVANTA_DEPRECATED)

}  // namespace orvanta::options
