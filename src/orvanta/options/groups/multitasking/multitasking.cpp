#include <orvanta/options/groups/multitasking/multitasking.hpp>

namespace orvanta::options {

const Multitasking_Factory& Multitasking_Factory::instance() {
    static const Multitasking_Factory factory;
    return factory;
}

Multitasking_Factory::Multitasking_Factory()
    : OptionsFactory("Multitasking", "MULTITASKING") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_MULTITASKING) {
    const Predicate sharedVariables(langProduct.sharedVariables);
    const Predicate manualTasks(hasManualConcurrencyDefinition);
    const Predicate tasksFromFile(hasConcurrencyDefinitionFromFile);
    const Predicate detectionDisabled(concurrencyDetectionDisabled);

    // A critical section means something only where there is concurrency to protect against.
    require(critical_section_begin,
            isSet(critical_section_end) & (Predicate(langProduct.trovexProduct) | isSet(enable_concurrency_detection) |
                                           sharedVariables | manualTasks | tasksFromFile));
    forbid(critical_section_begin, detectionDisabled);
    require(critical_section_end, isSet(critical_section_begin));
    require(routine_enable_interrupts, isSet(routine_disable_interrupts));
    forbid(routine_enable_interrupts, detectionDisabled);
    require(routine_disable_interrupts, isSet(routine_enable_interrupts));
    require(temporal_exclusions_file, sharedVariables | manualTasks | tasksFromFile);
    incompatible(Incompatible_helper(&routine_disable_interrupts)(autosar_multitasking)(osek_multitasking));
    atMostOneOf({&autosar_multitasking, &osek_multitasking, &routine_enable_interrupts});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Multitasking, ORVANTA_MULTITASKING)

}  // namespace orvanta::options
