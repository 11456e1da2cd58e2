#pragma once

/// The groups of the root, in root order: every group comes after the groups its rules name.
/// `GROUP(Group, member)` names the group and its member of `GeneratedOptions_Variable`.

#include <orvanta/options/groups/base_group/base_group.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/reporting/reporting.hpp>

#define ORVANTA_GROUPS(GROUP)       \
    GROUP(LangProduct, langProduct) \
    GROUP(BaseGroup, baseGroup)     \
    GROUP(Reporting, reporting)
