#pragma once

/// The entries, rules and description of the options listed in `verification_assumptions_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/verification_assumptions/verification_assumptions_values.hpp>

namespace orvanta::options {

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
