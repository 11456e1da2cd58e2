#pragma once

/// The tasks, interrupts and critical sections of a multitasking application, given one by one or read
/// from an OSEK or AUTOSAR description.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/multitasking/multitasking_types.hpp>

namespace orvanta::options {

/// `auto`, or `custom=` and the OIL files to read, separated by commas.
using OsekMultitasking =
    type::EnumOrAlternate<Multitasking_Types::AutoEnum, type::CustomValue<std::vector<boost::filesystem::path>>>;

#define ORVANTA_MULTITASKING(OPTION, SYNONYM)                   \
    OPTION(entry_points, List<std::string>)                     \
    OPTION(cyclic_tasks, List<std::string>)                     \
    OPTION(non_preemptable_tasks, List<type::FunctionName>)     \
    OPTION(interrupts, List<std::string>)                       \
    OPTION(preemptable_interrupts, List<type::FunctionName>)    \
    OPTION(critical_section_begin, List<type::CriticalSection>) \
    OPTION(critical_section_end, List<type::CriticalSection>)   \
    OPTION(routine_enable_interrupts, Optional<std::string>)    \
    OPTION(routine_disable_interrupts, Optional<std::string>)   \
    OPTION(temporal_exclusions_file, Optional<type::File>)      \
    OPTION(enable_concurrency_detection, bool)                  \
    OPTION(disable_concurrency_detection, bool)                 \
    OPTION(osek_multitasking, Optional<OsekMultitasking>)       \
    OPTION(autosar_multitasking, List<type::File>)

ORVANTA_VALUES(Multitasking, ORVANTA_MULTITASKING)

}  // namespace orvanta::options
