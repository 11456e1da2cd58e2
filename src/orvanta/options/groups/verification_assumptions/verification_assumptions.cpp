#include <orvanta/options/groups/verification_assumptions/verification_assumptions.hpp>

namespace orvanta::options {

const VerificationAssumptions_Factory& VerificationAssumptions_Factory::instance() {
    static const VerificationAssumptions_Factory factory;
    return factory;
}

VerificationAssumptions_Factory::VerificationAssumptions_Factory()
    : OptionsFactory("VerificationAssumptions", "VERIFICATION_ASSUMPTIONS")
          ORVANTA_ENTRY_INITIALIZERS(ORVANTA_VERIFICATION_ASSUMPTIONS) {
    setTitle("Verification Assumptions");
    atMostOneOf({&continue_with_all_niv, &continue_with_in_out_niv});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(VerificationAssumptions, ORVANTA_VERIFICATION_ASSUMPTIONS)

}  // namespace orvanta::options
