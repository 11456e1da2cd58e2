#include <orvanta/options/groups/remote_options/remote_options.hpp>

namespace orvanta::options {

const RemoteOptions_Factory& RemoteOptions_Factory::instance() {
    static const RemoteOptions_Factory factory;
    return factory;
}

RemoteOptions_Factory::RemoteOptions_Factory()
    : OptionsFactory("RemoteOptions", "REMOTE") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_REMOTE_OPTIONS) {
    setTitle("Batch Options");

    // Still in the catalogue so that old command lines get a clear refusal rather than "unknown option".
    abandoned({&add_to_results_repository}, {{"true"}});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(RemoteOptions, ORVANTA_REMOTE_OPTIONS)

}  // namespace orvanta::options
