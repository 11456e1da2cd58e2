#include <orvanta/options/generated/generated_options.hpp>

#include "support/parsing.hpp"

#include <boost/lexical_cast.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options {
namespace {

namespace po = boost::program_options;
using testing::canonicalArguments;
using testing::parseError;
using Args = std::vector<std::string>;

TEST(LangProductCatalogue, TwoOptionsWithoutDefaultsAndAnOptionlessBaseGroup) {
    const auto& group = LangProduct_Factory::instance();
    ASSERT_EQ(group.options().size(), 2u);
    EXPECT_EQ(group.options()[0], &group.lang);
    EXPECT_EQ(group.options()[1], &group.product);
    EXPECT_EQ(&group.edition(), &group.product);
    for (const OptionFactory_base* option : group.options()) {
        EXPECT_TRUE(option->defaultValue().empty()) << option->name();
        EXPECT_EQ(option->flags(), 0u) << option->name();
    }
    EXPECT_TRUE(group.constraints().empty());

    const auto& base = BaseGroup_Factory::instance();
    EXPECT_TRUE(base.options().empty());
    EXPECT_TRUE(base.constraints().empty());
}

class LangProductTest : public ::testing::Test {
protected:
    GeneratedOptions_Variable values;
    GeneratedOptions_Description description{GeneratedOptions_Factory::instance(), values};
};

TEST_F(LangProductTest, WordsAreComparedAsTyped) {
    const Args languages = {"C", "CPP", "C-CPP", "ADA83", "ADA95"};
    const Args products = {"TQ",
                           "orvanta-trovex",
                           "orvanta-trovex-server",
                           "orvanta-trovex-access",
                           "SQ",
                           "orvanta-solvane",
                           "ADA",
                           "orvanta-internal-cxxfe-query"};
    for (const auto& word : languages) {
        EXPECT_EQ(parseError(description, {"-lang", word}), "") << word;
        EXPECT_EQ(canonicalArguments(description.getLangProduct()), (Args{"-lang", word}));
    }
    // Some products need options of other groups; a broken rule still leaves the product in its field.
    for (const auto& word : products) {
        const std::string message = parseError(description, {"-product", word});
        EXPECT_EQ(message.find("Accepted values"), std::string::npos) << word << ": " << message;
        ASSERT_TRUE(values.langProduct.product) << word;
        EXPECT_EQ(boost::lexical_cast<std::string>(*values.langProduct.product), word);
    }
    for (const char* word : {"c", "Cpp", "c-cpp", "Ada95", "tq", "Orvanta-Trovex", "sq", "ada", "Trovex", ""}) {
        for (const char* name : {"-lang", "-product"}) {
            const std::string message = parseError(description, {name, word});
            EXPECT_NE(message.find(name), std::string::npos) << word << ": " << message;
            EXPECT_NE(message.find("Accepted values: "), std::string::npos) << word << ": " << message;
        }
    }
    ASSERT_EQ(parseError(description, {}), "");
    EXPECT_EQ(canonicalArguments(description.getLangProduct()), Args{});
}

struct PredicateCase {
    const char* lang;     // "": not given
    const char* product;  // "": not given
    bool trovex, cpp, mainGeneratorAvailable, sharedVariables, excludesMultitasking, sfrTypesNeedCompiler;
};

TEST(LangProductPredicates, HoldWhereTheirRolesSay) {
    const auto& group = LangProduct_Factory::instance();
    const PredicateCase cases[] = {
        {"", "", false, false, true, false, false, false},
        {"C", "TQ", true, false, true, false, false, true},
        {"CPP", "orvanta-trovex", true, true, true, false, false, true},
        {"C-CPP", "orvanta-trovex-server", true, true, true, false, false, true},
        {"ADA83", "orvanta-trovex-access", true, false, false, true, false, false},
        {"ADA95", "SQ", false, false, false, true, true, false},
        {"", "orvanta-solvane", false, false, true, false, true, false},
        {"C", "ADA", false, false, true, false, false, true},
        {"CPP", "orvanta-internal-cxxfe-query", false, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        po::variables_map vm;
        if (*c.lang != '\0') vm.emplace("lang", po::variable_value(group.lang.string2value(c.lang), false));
        if (*c.product != '\0') vm.emplace("product", po::variable_value(group.product.string2value(c.product), false));
        const std::string shown = std::string("-lang ") + c.lang + " -product " + c.product;
        EXPECT_EQ(Predicate(group.trovexProduct).holds(vm), c.trovex) << shown;
        EXPECT_EQ(Predicate(group.cppLanguage).holds(vm), c.cpp) << shown;
        EXPECT_EQ(Predicate(group.mainGeneratorAvailable).holds(vm), c.mainGeneratorAvailable) << shown;
        EXPECT_EQ(Predicate(group.sharedVariables).holds(vm), c.sharedVariables) << shown;
        EXPECT_EQ(Predicate(group.mainGeneratorExcludesMultitasking).holds(vm), c.excludesMultitasking) << shown;
        EXPECT_EQ(Predicate(group.sfrTypesNeedCompiler).holds(vm), c.sfrTypesNeedCompiler) << shown;
        // A restriction to the Solvane and Ada families for C: both conditions at once.
        const bool solvaneOrAdaForC =
            std::string(c.lang) == "C" && (std::string(c.product) == "ADA" || c.excludesMultitasking);
        EXPECT_EQ(group.within({"SQ", "ADA"}, {"C"}).holds(vm), solvaneOrAdaForC) << shown;
        EXPECT_TRUE(group.within({}, {}).holds(vm)) << shown;
    }
    // Messages show a predicate's text, never its internal name.
    std::ostringstream shown;
    shown << Predicate(group.trovexProduct) << " / " << !Predicate(group.mainGeneratorAvailable) << " / "
          << group.within({"SQ", "ADA"}, {"C", "CPP"});
    EXPECT_EQ(shown.str(),
              "-product is a Trovex product / -lang is ADA83 or ADA95 / -product is of family SQ or ADA and -lang is C "
              "or CPP");
}

}  // namespace
}  // namespace orvanta::options
