#pragma once

/// Running the analysis as a batch job on a server, and what happens to its results there.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_REMOTE_OPTIONS(OPTION, SYNONYM) \
    OPTION(no_credentials_check, bool)          \
    OPTION(batch, bool)                         \
    OPTION(scheduler, Optional<std::string>)    \
    OPTION(add_to_results_repository, bool)     \
    OPTION(submit_job_from_previous_compilation_results, bool)

ORVANTA_VALUES(RemoteOptions, ORVANTA_REMOTE_OPTIONS)

}  // namespace orvanta::options
