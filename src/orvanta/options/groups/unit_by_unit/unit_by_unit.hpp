#pragma once

#include <orvanta/options/groups/lang_product/lang_product.hpp>

namespace orvanta::options {

#define ORVANTA_UNIT_BY_UNIT(OPTION, SYNONYM)

struct UnitByUnit {
    ORVANTA_FIELDS(ORVANTA_UNIT_BY_UNIT)
};

class ORVANTA_OPTIONS_EXPORT UnitByUnit_Factory final : public OptionsFactory {
public:
    static const UnitByUnit_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_UNIT_BY_UNIT)

private:
    UnitByUnit_Factory();
};

ORVANTA_DESCRIPTION(UnitByUnit, ORVANTA_UNIT_BY_UNIT)

}  // namespace orvanta::options
