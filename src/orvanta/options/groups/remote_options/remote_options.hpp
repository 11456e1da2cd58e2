#pragma once

/// Running the analysis as a batch job on a server, and what happens to its results there.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/qmx/qmx.hpp>

namespace orvanta::options {

#define ORVANTA_REMOTE_OPTIONS(OPTION, SYNONYM) \
    OPTION(no_credentials_check, bool)          \
    OPTION(batch, bool)                         \
    OPTION(scheduler, Optional<std::string>)    \
    OPTION(add_to_results_repository, bool)     \
    OPTION(submit_job_from_previous_compilation_results, bool)

struct RemoteOptions {
    ORVANTA_FIELDS(ORVANTA_REMOTE_OPTIONS)
};

class ORVANTA_OPTIONS_EXPORT RemoteOptions_Factory final : public OptionsFactory {
public:
    static const RemoteOptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const Qmx_Factory& qmx = Qmx_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_REMOTE_OPTIONS)

    /// Holds where the analysis runs apart from the client: always for Ada sources; for C and C++ sources
    /// when the job is sent as a batch or prepared for a remote run. Without `-lang` it does not hold.
    const PredicateDefinition clientServerModeDefinition{
        "client-server-mode",
        (hasValueIn(langProduct.lang, {"C", "CPP", "C-CPP"}) & (isSet(batch) | isSet(qmx.prepare_remote))) |
            hasValueIn(langProduct.lang, {"ADA83", "ADA95"})};

private:
    RemoteOptions_Factory();
};

ORVANTA_DESCRIPTION(RemoteOptions, ORVANTA_REMOTE_OPTIONS)

}  // namespace orvanta::options
