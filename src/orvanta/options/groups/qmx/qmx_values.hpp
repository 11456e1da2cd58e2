#pragma once

/// Options a desktop host passes on: its set-up, the preparation and completion of remote runs, and
/// options that apply to particular sources.

#include <orvanta/options/framework/values/fields.hpp>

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

ORVANTA_VALUES(Qmx, ORVANTA_QMX)

}  // namespace orvanta::options
