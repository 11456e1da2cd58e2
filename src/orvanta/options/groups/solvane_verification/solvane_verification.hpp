#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_SOLVANE_VERIFICATION(OPTION, SYNONYM)

struct SolvaneVerification {
    ORVANTA_FIELDS(ORVANTA_SOLVANE_VERIFICATION)
};

class ORVANTA_OPTIONS_EXPORT SolvaneVerification_Factory final : public OptionsFactory {
public:
    static const SolvaneVerification_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_SOLVANE_VERIFICATION)

private:
    SolvaneVerification_Factory();
};

ORVANTA_DESCRIPTION(SolvaneVerification, ORVANTA_SOLVANE_VERIFICATION)

}  // namespace orvanta::options
