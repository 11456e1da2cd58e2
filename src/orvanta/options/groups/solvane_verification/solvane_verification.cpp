#include <orvanta/options/groups/solvane_verification/solvane_verification.hpp>

namespace orvanta::options {

const SolvaneVerification_Factory& SolvaneVerification_Factory::instance() {
    static const SolvaneVerification_Factory factory;
    return factory;
}

SolvaneVerification_Factory::SolvaneVerification_Factory()
    : OptionsFactory("SolvaneVerification", "SOLVANE_VERIFICATION") {
    setTitle("Solvane Verification");
}

}  // namespace orvanta::options
