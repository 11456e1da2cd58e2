#pragma once

/// The entries, rules and description of the options listed in `remote_options_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/qmx/qmx.hpp>
#include <orvanta/options/groups/remote_options/remote_options_values.hpp>

namespace orvanta::options {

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
