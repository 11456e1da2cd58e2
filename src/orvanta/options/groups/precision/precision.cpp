#include <orvanta/options/groups/precision/precision.hpp>

namespace orvanta::options {

const Precision_Factory& Precision_Factory::instance() {
    static const Precision_Factory factory;
    return factory;
}

Precision_Factory::Precision_Factory()
    : OptionsFactory("Precision", "PRECISION") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_PRECISION) {
    require(variables_to_expand, isSet(variable_expansion_depth));
    require(variable_expansion_depth, isSet(variables_to_expand));
    // Shared variables exist only where there are tasks: from the language, the command line or a file.
    require(shared_variables_mode, Predicate(langProduct.sharedVariables) |
                                       Predicate(multitasking.hasManualConcurrencyDefinition) |
                                       Predicate(multitasking.hasConcurrencyDefinitionFromFile) |
                                       isSet(multitasking.enable_concurrency_detection));
    atMostOneOf({&O0, &O1, &O2, &O3});
    atMostOneOf({&context_sensitivity, &context_sensitivity_auto});
    incompatible(Incompatible_helper(&shared_variables_mode)(initOnlyMode.init_only_mode));
    abandoned({&automatic_zelkor_tester}, {{"true"}});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Precision, ORVANTA_PRECISION)

}  // namespace orvanta::options
