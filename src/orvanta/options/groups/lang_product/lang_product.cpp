#include <orvanta/options/groups/lang_product/lang_product.hpp>

#include <map>
#include <stdexcept>

namespace LangProduct_Types {
ORVANTA_ENUM_WORDS(Language, ORVANTA_LANGUAGES, exactCase)
ORVANTA_ENUM_WORDS(Product, ORVANTA_PRODUCTS, exactCase)
}  // namespace LangProduct_Types

namespace orvanta::options {

namespace {

const std::map<std::string, std::vector<std::string>>& productFamilies() {
    static const std::map<std::string, std::vector<std::string>> families{
        {"TQ", {"TQ", "orvanta-trovex", "orvanta-trovex-server", "orvanta-trovex-access"}},
        {"SQ", {"SQ", "orvanta-solvane"}},
        {"ADA", {"ADA"}},
    };
    return families;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i != 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace

const LangProduct_Factory& LangProduct_Factory::instance() {
    static const LangProduct_Factory factory;
    return factory;
}

LangProduct_Factory::LangProduct_Factory()
    : OptionsFactory("LangProduct", "LANG_PRODUCT") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_LANG_PRODUCT) {
    setTitle("Product & Language");
}

Predicate LangProduct_Factory::within(const std::vector<std::string>& families,
                                      const std::vector<std::string>& languages) const {
    OptionsDomain domain;
    std::string text;
    if (!families.empty()) {
        std::vector<std::string> products;
        for (const auto& family : families) {
            const auto& members = productFamilies().at(family);
            products.insert(products.end(), members.begin(), members.end());
        }
        domain &= hasValueIn(product, products).domain();
        text = "-product is of family " + joined(families);
    }
    if (!languages.empty()) {
        domain &= hasValueIn(lang, languages).domain();
        text += (text.empty() ? "" : " and ") + std::string("-lang is ") + joined(languages);
    }
    if (text.empty()) text = "any product and language";
    return predicate::Within(std::move(domain), std::move(text));
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(LangProduct, ORVANTA_LANG_PRODUCT)

}  // namespace orvanta::options
