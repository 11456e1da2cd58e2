#include <orvanta/options/groups/checker_options/checker_options.hpp>

namespace orvanta::options {

const CheckerOptions_Factory& CheckerOptions_Factory::instance() {
    static const CheckerOptions_Factory factory;
    return factory;
}

CheckerOptions_Factory::CheckerOptions_Factory()
    : OptionsFactory("CheckerOptions", "CHECKER_BEHAVIOR ExtChecker.BAD_FLOAT_OP")
          ORVANTA_ENTRY_INITIALIZERS(ORVANTA_CHECKER_OPTIONS) {
    setTitle("Trovex Checker Behavior");
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(CheckerOptions, ORVANTA_CHECKER_OPTIONS)

}  // namespace orvanta::options
