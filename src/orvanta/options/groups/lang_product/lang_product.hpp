#pragma once

/// The entries, rules and description of the options listed in `lang_product_values.hpp`. Every group
/// keeps this catalogue; its options come first in the trees.

#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/table.hpp>
#include <orvanta/options/groups/lang_product/lang_product_values.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT LangProduct_Factory final : public OptionsFactory {
public:
    static const LangProduct_Factory& instance();

    ORVANTA_ENTRIES(ORVANTA_LANG_PRODUCT)

    /// The option that names the edition in force.
    const OptionFactory_base& edition() const { return product; }

    /// Where `-product` belongs to one of the families ("TQ", "SQ", "ADA") and `-lang` is one of the
    /// languages; an empty list stands for any, given or not.
    Predicate within(const std::vector<std::string>& families, const std::vector<std::string>& languages) const;

    const PredicateDefinition trovexProduct{
        "trovex-product",
        within({"TQ"}, {}),
        {{true, "-product is a Trovex product"}, {false, "-product is not a Trovex product"}}};
    const PredicateDefinition cppLanguage{"cpp-language",
                                          hasValueIn(lang, {"CPP", "C-CPP"}),
                                          {{true, "-lang is CPP or C-CPP"}, {false, "-lang is neither CPP nor C-CPP"}}};
    /// Also holds without `-lang`.
    const PredicateDefinition mainGeneratorAvailable{
        "main-generator-available",
        !hasValueIn(lang, {"ADA83", "ADA95"}),
        {{true, "-lang is not an Ada language"}, {false, "-lang is ADA83 or ADA95"}}};
    /// Tasks are part of the language.
    const PredicateDefinition sharedVariables{
        "shared-variables",
        hasValueIn(lang, {"ADA83", "ADA95"}),
        {{true, "-lang is ADA83 or ADA95"}, {false, "-lang is not an Ada language"}}};
    const PredicateDefinition mainGeneratorExcludesMultitasking{
        "main-generator-excludes-multitasking",
        within({"SQ"}, {}),
        {{true, "-product is a Solvane product"}, {false, "-product is not a Solvane product"}}};
    const PredicateDefinition sfrTypesNeedCompiler{
        "sfr-types-need-compiler",
        hasValueIn(lang, {"C", "CPP", "C-CPP"}),
        {{true, "-lang is C, CPP or C-CPP"}, {false, "-lang is not C, CPP or C-CPP"}}};

private:
    LangProduct_Factory();
};

ORVANTA_DESCRIPTION(LangProduct, ORVANTA_LANG_PRODUCT)

}  // namespace orvanta::options
