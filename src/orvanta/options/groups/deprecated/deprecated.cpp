#include <orvanta/options/groups/deprecated/deprecated.hpp>

namespace orvanta::options {

const Deprecated_Factory& Deprecated_Factory::instance() {
    static const Deprecated_Factory factory;
    return factory;
}

Deprecated_Factory::Deprecated_Factory()
    : OptionsFactory("Deprecated", "DEPRECATED") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_DEPRECATED) {
    setOfficial(false);

    warnAbandoned({&easy_setup_compile}, {{"true"}});
    nowDefault({&ignore_constant_overflows}, {"true"});
    // Every value is listed: the option has no effect whatever it is given.
    warnAbandoned({&for_loop_index_scope}, {{"defined-by-dialect"}, {"in"}, {"out"}});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Deprecated, ORVANTA_DEPRECATED)

}  // namespace orvanta::options
