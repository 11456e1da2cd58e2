#include <orvanta/options/groups/general_options/general_options.hpp>

namespace orvanta::options {

const GeneralOptions_Factory& GeneralOptions_Factory::instance() {
    static const GeneralOptions_Factory factory;
    return factory;
}

GeneralOptions_Factory::GeneralOptions_Factory()
    : OptionsFactory("GeneralOptions", "GENERAL") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_GENERAL_OPTIONS) {
    setTitle("General Options");

    // Comments come either from the folder named here or from the baseline; the baseline alone with its
    // comments left out is fine.
    incompatible(
        Incompatible_helper(&import_comments)(trovexAnalysis.baseline_folder)(trovexAnalysis.do_not_import_comments));
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(GeneralOptions, ORVANTA_GENERAL_OPTIONS)

}  // namespace orvanta::options
