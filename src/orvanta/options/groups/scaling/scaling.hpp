#pragma once

/// How far the verification abstracts large structures and which functions it inlines.

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_SCALING(OPTION, SYNONYM)       \
    OPTION(k_limiting, Optional<unsigned int>) \
    OPTION(inline_, List<std::string>)

struct Scaling {
    ORVANTA_FIELDS(ORVANTA_SCALING)
};

class ORVANTA_OPTIONS_EXPORT Scaling_Factory final : public OptionsFactory {
public:
    static const Scaling_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_SCALING)

private:
    Scaling_Factory();
};

ORVANTA_DESCRIPTION(Scaling, ORVANTA_SCALING, ORVANTA_KEYWORD_GETTER(inline))

}  // namespace orvanta::options
