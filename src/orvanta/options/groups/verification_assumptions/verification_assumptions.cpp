#include <orvanta/options/groups/verification_assumptions/verification_assumptions.hpp>

namespace orvanta::options {

const VerificationAssumptions_Factory& VerificationAssumptions_Factory::instance() {
    static const VerificationAssumptions_Factory factory;
    return factory;
}

VerificationAssumptions_Factory::VerificationAssumptions_Factory()
    : OptionsFactory("VerificationAssumptions", "VERIFICATION_ASSUMPTIONS") {
    setTitle("Verification Assumptions");
}

}  // namespace orvanta::options
