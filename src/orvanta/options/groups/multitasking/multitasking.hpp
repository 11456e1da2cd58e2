#pragma once

/// The entries, rules and description of the options listed in `multitasking_values.hpp`.

#include <orvanta/options/groups/init_only_mode/init_only_mode.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/multitasking/multitasking_values.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>
#include <orvanta/options/groups/unit_by_unit/unit_by_unit.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT Multitasking_Factory final : public OptionsFactory {
public:
    static const Multitasking_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const UnitByUnit_Factory& unitByUnit = UnitByUnit_Factory::instance();
    const InitOnlyMode_Factory& initOnlyMode = InitOnlyMode_Factory::instance();
    const TrovexAnalysis_Factory& trovexAnalysis = TrovexAnalysis_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_MULTITASKING)

    /// The tasks are named on the command line.
    const PredicateDefinition hasManualConcurrencyDefinition{
        "has-manual-concurrency-definition",
        isSet(entry_points) | isSet(cyclic_tasks) | isSet(interrupts),
        {{true, "-entry-points, -cyclic-tasks or -interrupts"},
         {false, "none of -entry-points, -cyclic-tasks and -interrupts"}}};
    /// Concurrency detection is turned off and nothing else tells the tasks.
    const PredicateDefinition concurrencyDetectionDisabled{
        "concurrency-detection-disabled",
        isSet(disable_concurrency_detection) & !Predicate(hasManualConcurrencyDefinition),
        {{true, "-disable-concurrency-detection without -entry-points, -cyclic-tasks or -interrupts"},
         {false, "-entry-points, -cyclic-tasks or -interrupts, or without -disable-concurrency-detection"}}};
    /// The tasks are read from an AUTOSAR or OSEK description.
    const PredicateDefinition hasConcurrencyDefinitionFromFile{
        "has-concurrency-definition-from-file",
        isSet(autosar_multitasking) | isSet(osek_multitasking),
        {{true, "-autosar-multitasking or -osek-multitasking"},
         {false, "neither -autosar-multitasking nor -osek-multitasking"}}};

private:
    Multitasking_Factory();
};

ORVANTA_DESCRIPTION(Multitasking, ORVANTA_MULTITASKING)

}  // namespace orvanta::options
