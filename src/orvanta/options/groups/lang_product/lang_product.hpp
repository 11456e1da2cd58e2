#pragma once

/// The product and the source language in force, which decide which options and values apply. Every
/// group keeps this catalogue; its options come first in the trees.

#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/table.hpp>

#define ORVANTA_LANGUAGES(WORD, ALSO) \
    WORD(C, "C")                      \
    WORD(CPP, "CPP")                  \
    WORD(C_CPP, "C-CPP")              \
    WORD(ADA83, "ADA83")              \
    WORD(ADA95, "ADA95")

#define ORVANTA_PRODUCTS(WORD, ALSO)                     \
    WORD(TQ, "TQ")                                       \
    WORD(orvanta_trovex, "orvanta-trovex")               \
    WORD(orvanta_trovex_server, "orvanta-trovex-server") \
    WORD(orvanta_trovex_access, "orvanta-trovex-access") \
    WORD(SQ, "SQ")                                       \
    WORD(orvanta_solvane, "orvanta-solvane")             \
    WORD(ADA, "ADA")                                     \
    WORD(orvanta_internal_cxxfe_query, "orvanta-internal-cxxfe-query")

namespace LangProduct_Types {
ORVANTA_ENUM(Language, ORVANTA_LANGUAGES)
ORVANTA_ENUM(Product, ORVANTA_PRODUCTS)
}  // namespace LangProduct_Types

namespace orvanta::options {

#define ORVANTA_LANG_PRODUCT(OPTION, SYNONYM)           \
    OPTION(lang, Optional<LangProduct_Types::Language>) \
    OPTION(product, Optional<LangProduct_Types::Product>)

struct LangProduct {
    ORVANTA_FIELDS(ORVANTA_LANG_PRODUCT)
};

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
