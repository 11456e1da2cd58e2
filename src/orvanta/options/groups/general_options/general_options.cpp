#include <orvanta/options/groups/general_options/general_options.hpp>

namespace orvanta::options {

const GeneralOptions_Factory& GeneralOptions_Factory::instance() {
    static const GeneralOptions_Factory factory;
    return factory;
}

GeneralOptions_Factory::GeneralOptions_Factory() : OptionsFactory("GeneralOptions", "GENERAL") {
    setTitle("General Options");
}

}  // namespace orvanta::options
