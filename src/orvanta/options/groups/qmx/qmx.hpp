#pragma once

/// Options a desktop host passes on: its set-up, the preparation and completion of remote runs, and
/// options that apply to particular sources.

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_QMX(OPTION, SYNONYM)                                                                 \
    OPTION(continue_after_easy_setup, bool)                                                          \
    OPTION(auto_add_specs, bool)                                                                     \
    OPTION(desktop, bool)                                                                            \
    SYNONYM(unit, desktop)                                                                           \
    OPTION(follow_progress_on_log, bool, .flags = recordedFlag8)                                     \
    OPTION(prepare_remote, bool)                                                                     \
    OPTION(finalize_remote, bool)                                                                    \
    OPTION(options_for_sources, type::OptionsForSources, .policy = MultiOccurrencePolicy::perSource) \
    OPTION(options_for_sources_delimiter, Optional<char>)

struct Qmx {
    ORVANTA_FIELDS(ORVANTA_QMX)
};

class ORVANTA_OPTIONS_EXPORT Qmx_Factory final : public OptionsFactory {
public:
    static const Qmx_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_QMX)

private:
    Qmx_Factory();
};

ORVANTA_DESCRIPTION(Qmx, ORVANTA_QMX)

}  // namespace orvanta::options
