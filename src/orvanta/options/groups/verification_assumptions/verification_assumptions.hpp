#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_VERIFICATION_ASSUMPTIONS(OPTION, SYNONYM)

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
