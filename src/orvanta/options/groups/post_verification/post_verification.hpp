#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_POST_VERIFICATION(OPTION, SYNONYM)

struct PostVerification {
    ORVANTA_FIELDS(ORVANTA_POST_VERIFICATION)
};

class ORVANTA_OPTIONS_EXPORT PostVerification_Factory final : public OptionsFactory {
public:
    static const PostVerification_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_POST_VERIFICATION)

private:
    PostVerification_Factory();
};

ORVANTA_DESCRIPTION(PostVerification, ORVANTA_POST_VERIFICATION)

}  // namespace orvanta::options
