#pragma once

/// What the verification may assume about the code and the machine it runs on.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/verification_assumptions/verification_assumptions_types.hpp>

namespace orvanta::options {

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

struct VerificationAssumptions {
    ORVANTA_FIELDS(ORVANTA_VERIFICATION_ASSUMPTIONS)
};

class ORVANTA_OPTIONS_EXPORT VerificationAssumptions_Factory final : public OptionsFactory {
public:
    static const VerificationAssumptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_VERIFICATION_ASSUMPTIONS)

private:
    VerificationAssumptions_Factory();
};

ORVANTA_DESCRIPTION(VerificationAssumptions, ORVANTA_VERIFICATION_ASSUMPTIONS)

}  // namespace orvanta::options
