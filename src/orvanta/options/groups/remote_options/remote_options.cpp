#include <orvanta/options/groups/remote_options/remote_options.hpp>

namespace orvanta::options {

const RemoteOptions_Factory& RemoteOptions_Factory::instance() {
    static const RemoteOptions_Factory factory;
    return factory;
}

RemoteOptions_Factory::RemoteOptions_Factory() : OptionsFactory("RemoteOptions", "REMOTE") {
    setTitle("Batch Options");
}

}  // namespace orvanta::options
