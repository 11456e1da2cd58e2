/*
 * Keeps the group's options in one macro table and expands that table into the group's value
 * struct, so a new option is one new row with its name and field type.
 */
#pragma once

/// What the verification may assume about the code and the machine it runs on.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/verification_assumptions/verification_assumptions_types.hpp>

namespace orvanta::options {

// The caller passes the macros to apply to the rows, so one list can serve several expansions; no
// row here uses SYNONYM. The rounding mode is Optional, so "not given" stays distinct from both of
// its words, which a bool row cannot express.
#define ORVANTA_VERIFICATION_ASSUMPTIONS(OPTION, SYNONYM)                                   \
    OPTION(no_assumption_on_absolute_addresses, bool)                                       \
    OPTION(respect_types_in_globals, bool)                                                  \
    OPTION(respect_types_in_fields, bool)                                                   \
    OPTION(continue_with_in_out_niv, bool)                                                  \
    OPTION(continue_with_all_niv, bool)                                                     \
    OPTION(import_are_not_volatile, bool)                                                   \
    OPTION(export_are_not_volatile, bool)                                                   \
    OPTION(consider_volatile_qualifier_on_fields, bool)                                     \
    OPTION(float_rounding_mode, Optional<VerificationAssumptions_Types::FloatRoundingMode>) \
    OPTION(stubbed_pointers_are_unsafe, bool)

ORVANTA_VALUES(VerificationAssumptions, ORVANTA_VERIFICATION_ASSUMPTIONS)

}  // namespace orvanta::options
