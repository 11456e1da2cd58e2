#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_REMOTE_OPTIONS(OPTION, SYNONYM)

struct RemoteOptions {
    ORVANTA_FIELDS(ORVANTA_REMOTE_OPTIONS)
};

class ORVANTA_OPTIONS_EXPORT RemoteOptions_Factory final : public OptionsFactory {
public:
    static const RemoteOptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_REMOTE_OPTIONS)

private:
    RemoteOptions_Factory();
};

ORVANTA_DESCRIPTION(RemoteOptions, ORVANTA_REMOTE_OPTIONS)

}  // namespace orvanta::options
