#pragma once

/// The product and the source language in force, which decide which options and values apply.

#include <orvanta/options/framework/values/enumeration.hpp>
#include <orvanta/options/framework/values/fields.hpp>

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

ORVANTA_VALUES(LangProduct, ORVANTA_LANG_PRODUCT)

}  // namespace orvanta::options
