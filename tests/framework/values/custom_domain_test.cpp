/*
 * Compares domains of custom values, alone and joined to an enumeration, with a plain set model,
 * then pins down their texts, queries and order. The algebra tests pair each operand domain with
 * the members it should hold, pass the pairs to expectAlgebraMatchesModel, and inspect a result
 * twice: by membership at probe values and by the stored form of its sets. The other tests are
 * mostly tables of domains with literal expectations. A joined domain has a none flag in each
 * part, so choiceOperands gives both parts the same one.
 */
#include "framework/values/set_model.hpp"
#include "framework/values/test_enumerations.hpp"

#include <orvanta/options/framework/values/custom_domain.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace orvanta::options {
namespace {

using namespace value_model;
using ValuesTest_Types::Mode;
using ValuesTest_Types::Shade;
using ValuesTest_Types::Sole;
using Feature = type::Feature;
using Custom = type::CustomValue<Feature>;
using Choice = type::EnumOrAlternate<Mode, Custom>;
using Choices = CustomDomain<Mode, Feature>;
using Strings = std::vector<std::string>;

// Both values of Mode are named, so boost::none says that no further value is left to probe.
const Universe<Mode> words{{Mode::on, Mode::off}, boost::none};
// The feature z lies outside the named ones, so a complement such as E - {a} can be tested on a
// value that no listed set of a, b and c mentions.
const Universe<Feature> features{{Feature("a"), Feature("b"), Feature("c")}, Feature("z")};
// The custom parts of enumeration-or-custom domains: their own algebra is checked over `features`.
const Universe<Feature> someFeatures{{Feature("a")}, Feature("z")};

// Builds the enumeration half of a joined domain directly from a set, so that a test can choose
// the form of the set as well as its members.
Domain_impl<Mode>::Ptr wordPart(bool none, domain::Set<Mode>::Ptr set) {
    return std::make_shared<const Domain_impl<Mode>>(domain::OptionalSet<Mode>{none, std::move(set)});
}

// The none flag goes into the inner feature domain; CustomValueDomain is only a wrapper around it
// and is given no flag of its own here.
CustomValueDomain<Feature>::Ptr customPart(bool none, domain::Set<Feature>::Ptr set) {
    return std::make_shared<const CustomValueDomain<Feature>>(
        std::make_shared<const Domain_impl<Feature>>(domain::OptionalSet<Feature>{none, std::move(set)}));
}

// Wraps each feature as a custom value, because the model must hold the same value type as the
// domain under test.
std::set<Custom> customs(const std::set<Feature>& values) {
    std::set<Custom> result;
    for (const auto& value : values) result.insert(Custom{value});
    return result;
}

// Undoes customs: the set stored inside a CustomValueDomain holds bare features, so expected
// members are unwrapped before the two are compared.
std::set<Feature> featuresIn(const std::set<Custom>& values) {
    std::set<Feature> result;
    for (const auto& value : values) result.insert(value.value);
    return result;
}

// Runs the algebra over the custom part alone, with each set form taken once without and once with
// the none value.
TEST(CustomDomainAlgebra, CustomValuesMatchTheModel) {
    std::vector<Operand<Custom>> operands;
    for (const bool none : {false, true}) {
        for (const auto& [set, members] : setForms(features, true)) {
            operands.push_back({Domain(customPart(none, set)), {customs(members), none}});
        }
    }
    // Membership is read only at these values, so two results that differ nowhere among the probes
    // look equal to membersOf.
    std::vector<Custom> probes;
    for (const auto& feature : features.probes()) probes.push_back({feature});
    const Members<Custom> everything{{probes.begin(), probes.end()}, true};
    expectAlgebraMatchesModel(operands, everything, [&](const Domain& result, const Members<Custom>& expected) {
        EXPECT_EQ(membersOf(result, probes), expected);
        // The operations must return the same kind of domain as their operands. ASSERT_NE leaves
        // only this callback on failure, which is enough to keep the null pointer from being used
        // below.
        const auto* custom = dynamic_cast<const CustomValueDomain<Feature>*>(&result.impl());
        ASSERT_NE(custom, nullptr);
        // The same members could be stored in more than one form, which the membership check above
        // cannot tell apart, so the stored set is examined as well.
        expectCanonical(custom->inner().optionalSet().set, featuresIn(expected.values), features);
    });
}

/// Enumeration-or-custom domains in every reachable state: both parts present with the same none flag, or
/// a part absent (as a domain made from value texts may have it) and no none value.
std::vector<Operand<Choice>> choiceOperands() {
    // The two lists are combined below as a full product, taken twice for the none flag, so a
    // longer universe for either part multiplies the number of operands.
    const auto wordForms = setForms(words, false);
    const auto customForms = setForms(someFeatures, true);
    // Merges both kinds of member into one model set. A mode converts to a Choice directly, while
    // a feature has to be wrapped as a Custom first.
    const auto lift = [](const std::set<Mode>& modes, const std::set<Feature>& values) {
        std::set<Choice> members(modes.begin(), modes.end());
        for (const auto& value : values) members.insert(Custom{value});
        return members;
    };
    std::vector<Operand<Choice>> operands;
    // The model has one none flag for the whole pair, so the same loop variable feeds both parts
    // and the expected members; different flags would have no counterpart in the model.
    for (const bool none : {false, true}) {
        for (const auto& [wordSet, modes] : wordForms) {
            for (const auto& [customSet, values] : customForms) {
                operands.push_back(
                    {Domain(std::make_shared<const Choices>(wordPart(none, wordSet), customPart(none, customSet))),
                     {lift(modes, values), none}});
            }
        }
    }
    // The last false tells the model that the custom part is absent, which is a different state
    // from a custom part that is present and empty.
    for (const auto& [wordSet, modes] : wordForms) {
        operands.push_back({Domain(std::make_shared<const Choices>(wordPart(false, wordSet), nullptr)),
                            {lift(modes, {}), false, false}});
    }
    // Here the custom part is present, so its marker is left at the default. The model has no
    // marker for a missing enumeration part.
    for (const auto& [customSet, values] : customForms) {
        operands.push_back({Domain(std::make_shared<const Choices>(nullptr, customPart(false, customSet))),
                            {lift({}, values), false}});
    }
    // With neither part present the domain holds nothing, and the marker for the custom part is
    // again false.
    operands.push_back({Domain(std::make_shared<const Choices>(nullptr, nullptr)), {{}, false, false}});
    return operands;
}

// Also checks which parts a result has: the enumeration part must be there even if both operands
// lacked it, while the custom part may be missing when the model says so.
TEST(CustomDomainAlgebra, EnumerationOrCustomValuesMatchTheModelWithAbsentParts) {
    // The named words are the whole enumeration, whereas the features need probes() to bring in
    // the value outside the named ones.
    std::vector<Choice> probes(words.named.begin(), words.named.end());
    for (const auto& feature : someFeatures.probes()) probes.push_back(Custom{feature});
    const Members<Choice> everything{{probes.begin(), probes.end()}, true};
    expectAlgebraMatchesModel(choiceOperands(), everything, [&](const Domain& result, const Members<Choice>& expected) {
        const auto* choices = dynamic_cast<const Choices*>(&result.impl());
        ASSERT_NE(choices, nullptr);
        // Membership gives the same answers for an absent custom part and an empty one, so the
        // marker is filled in from the result itself before the comparison.
        Members<Choice> read = membersOf(result, probes);
        read.customPart = choices->customPart() != nullptr;
        EXPECT_EQ(read, expected);
        std::set<Mode> modes;
        std::set<Feature> values;
        // Sorts the expected members back into their two kinds, since the parts of the result
        // store modes and features in separate sets.
        for (const auto& member : expected.values) {
            if (member.holdsEnumeration()) {
                modes.insert(member.enumeration());
            } else {
                values.insert(member.alternative().value);
            }
        }
        ASSERT_NE(choices->enumPart(), nullptr);
        EXPECT_EQ(choices->enumPart()->includesNone(), expected.none);
        expectCanonical(choices->enumPart()->optionalSet().set, modes, words);
        // A missing part needs no failure here, because the comparison of read with expected has
        // already checked whether it should be present.
        if (choices->customPart()) {
            EXPECT_EQ(choices->customPart()->includesNone(), expected.none);
            expectCanonical(choices->customPart()->inner().optionalSet().set, values, someFeatures);
        }
    });
}

std::string printed(const Domain& domain) {
    std::ostringstream out;
    out << domain;
    return out.str();
}

// Uses two spellings of a path that compare equal, so the operations are free to keep either one;
// the test requires the spelling from the left operand in every result that shows the path.
TEST(CustomDomainAlgebra, ResultsKeepTheFirstOperandsWritingOfAnEqualCustomValue) {
    using Paths = CustomDomain<Mode, type::File>;
    using PathSet = domain::Set<type::File>;
    // Puts the path either into a listed set or into the exceptions of a complement, since a
    // result can take its spelling from both kinds of set.
    const auto part = [](bool listed, const char* path) {
        const std::set<type::File> values{type::File(path)};
        return std::make_shared<const CustomValueDomain<type::File>>(std::make_shared<const Domain_impl<type::File>>(
            domain::OptionalSet<type::File>{false, listed ? PathSet::ofValues(values) : PathSet::allExcept(values)}));
    };
    // The four combinations reach different set operations. For two listed sets a - b has no path
    // left and a & b keeps it; for a listed set and a complement it is the other way round.
    for (const bool firstListed : {true, false}) {
        for (const bool secondListed : {true, false}) {
            // One path written two ways.
            const Domain a(std::make_shared<const Paths>(wordPart(false, domain::Set<Mode>::ofValues({Mode::on})),
                                                         part(firstListed, "inc/a.h")));
            const Domain b(std::make_shared<const Paths>(wordPart(false, domain::Set<Mode>::ofValues({Mode::off})),
                                                         part(secondListed, "inc//a.h")));
            SCOPED_TRACE(printed(a) + " with " + printed(b));
            const auto [splitCommon, splitRest] = split(a, b);
            const auto [partCommon, partA, partB] = partition(a, b);
            // Some of the eight results hold no path, so their texts are joined and searched
            // together. Neither spelling contains the other, so a hit is unambiguous.
            std::string results;
            for (const Domain& result : {a & b, a - b, a | b, splitCommon, splitRest, partCommon, partA, partB}) {
                results += printed(result) + '\n';
            }
            EXPECT_NE(results.find("inc/a.h"), std::string::npos) << results;
            EXPECT_EQ(results.find("inc//a.h"), std::string::npos) << results;
        }
    }
}

// The custom= prefix belongs to the value texts only; the printed form shows the bare inner values
// behind a CustomValueDomain label.
TEST(CustomDomainValues, TextsCarryThePrefixAndPrintingLabelsTheInnerDomain) {
    using Functions = std::vector<type::FunctionName>;
    using CustomFunctions = CustomValueDomain<Functions>;
    struct Case {
        Domain domain;
        std::string text;
        Strings values;
    };
    // An empty list of functions is a real value: it sorts before f,g, prints as nothing before
    // the comma and gives the text custom=. For the complement E - {a} the value texts name the
    // excluded a, and a whole domain gives none.
    const std::vector<Case> cases{
        {Domain(CustomFunctions::wholeDomain(false)), "CustomValueDomain:(E)", {}},
        {Domain(CustomFunctions::noneOnly()), "CustomValueDomain:({}, #)", {}},
        {Domain(CustomFunctions::fromValues({{Functions{{"f"}, {"g"}}}, {Functions{}}})),
         "CustomValueDomain:({, f,g})",
         {"custom=", "custom=f,g"}},
        {Domain(customPart(true, domain::Set<Feature>::allExcept({Feature("a")}))),
         "CustomValueDomain:((E - {a}), #)",
         {"custom=a"}},
    };
    for (const auto& [domain, text, values] : cases) {
        EXPECT_EQ(printed(domain), text);
        EXPECT_EQ(domain.valuesAsStrings(), values) << text;
    }
}

// The flag passed to contains states what the any holds: true for a boost::optional of the value
// type, false for the bare value. A bare Feature is not a Custom, so it throws instead of
// answering false.
TEST(CustomDomainValues, ASingleCustomValueIsASingletonAndAPlainValueIsNoCustomValue) {
    const Domain one(CustomValueDomain<Feature>::fromValues({Custom{Feature("a")}}));
    EXPECT_TRUE(one.isSingleton());
    EXPECT_TRUE(one.impl().isListed());
    EXPECT_FALSE(Domain(CustomValueDomain<Feature>::wholeDomain(false)).isSingleton());
    EXPECT_TRUE(one.contains(boost::any(Custom{Feature("a")}), false));
    EXPECT_FALSE(one.contains(boost::any(boost::optional<Custom>()), true));
    EXPECT_THROW(one.contains(boost::any(Feature("a")), false), boost::bad_any_cast);
    // The second domain is built separately, so equality has to come from the contents and not
    // from a shared object.
    EXPECT_TRUE(one == Domain(CustomValueDomain<Feature>::fromValues({Custom{Feature("a")}})));
    EXPECT_FALSE(one < one);
}

// Checks how the answers of the two parts combine, including domains in which one or both are
// absent.
TEST(CustomDomainQueries, PartByPart) {
    using Selections = CustomDomain<Shade, std::vector<type::FunctionName>>;
    using Selection = Selections::Value;
    // The outer braces make the custom value, the next ones its list, and the innermost the single
    // function name f.
    const type::CustomValue<std::vector<type::FunctionName>> f{{{"f"}}};
    const auto shades = [](std::set<Shade> values) { return Domain_impl<Shade>::fromValues(std::move(values)); };
    struct Case {
        const char* name;
        Domain domain;
        bool empty, singleton, listed;
        Strings values;
        std::string text;
    };
    // A pair is expected to be a singleton when one part holds a single value and the other is
    // empty or absent, and listed only when both parts are listed. Dark with custom=f is therefore
    // listed but no singleton, and Dark alone is the reverse. The none value alone is no singleton
    // here, as both parts carry its flag. The sole word fills its enumeration, so it prints as E
    // and adds no value text.
    const std::vector<Case> cases{
        {"no value",
         Domain(Selections::fromValues({})),
         true,
         false,
         false,
         {},
         "CustomDomain (({}), CustomValueDomain:({}))"},
        {"one word",
         Domain(Selections::fromValues({Shade::dark})),
         false,
         true,
         false,
         {"Dark"},
         "CustomDomain (({Dark}), CustomValueDomain:({}))"},
        {"one custom value",
         Domain(Selections::fromValues({f})),
         false,
         true,
         false,
         {"custom=f"},
         "CustomDomain (({}), CustomValueDomain:({f}))"},
        {"a word and a custom value",
         Domain(Selections::fromValues({f, Shade::dark})),
         false,
         false,
         true,
         {"Dark", "custom=f"},
         "CustomDomain (({Dark}), CustomValueDomain:({f}))"},
        {"the none value",
         Domain(Selections::noneOnly()),
         false,
         false,
         false,
         {},
         "CustomDomain (({}, #), CustomValueDomain:({}, #))"},
        {"everything",
         Domain(Selections::wholeDomain(false)),
         false,
         false,
         false,
         {},
         "CustomDomain ((E), CustomValueDomain:(E))"},
        {"no part",
         Domain(std::make_shared<const Selections>(nullptr, nullptr)),
         true,
         false,
         false,
         {},
         "CustomDomain ({}, {})"},
        {"a word, no custom part",
         Domain(std::make_shared<const Selections>(shades({Shade::dark}), nullptr)),
         false,
         true,
         false,
         {"Dark"},
         "CustomDomain (({Dark}), {})"},
        {"every custom value, no word part",
         Domain(std::make_shared<const Selections>(
             nullptr, CustomValueDomain<std::vector<type::FunctionName>>::wholeDomain(false))),
         false,
         false,
         false,
         {},
         "CustomDomain ({}, CustomValueDomain:(E))"},
        {"the sole word and a custom value",
         Domain(CustomDomain<Sole, Feature>::fromValues({Sole::only, Custom{Feature("a")}})),
         false,
         false,
         false,
         {"custom=a"},
         "CustomDomain ((E), CustomValueDomain:({a}))"},
        {"every sole word and custom value",
         Domain(CustomDomain<Sole, Feature>::wholeDomain(false)),
         false,
         false,
         false,
         {},
         "CustomDomain ((E), CustomValueDomain:(E))"},
    };
    for (const auto& [name, domain, empty, singleton, listed, values, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(domain.isEmpty(), empty);
        EXPECT_EQ(domain.isSingleton(), singleton);
        EXPECT_EQ(domain.impl().isListed(), listed);
        EXPECT_EQ(domain.valuesAsStrings(), values);
        EXPECT_EQ(printed(domain), text);
    }
    // An absent part answers false for values of its kind, and a domain without the none flag
    // answers false for an empty optional.
    const Domain word(std::make_shared<const Selections>(shades({Shade::dark}), nullptr));
    EXPECT_TRUE(word.contains(boost::any(boost::optional<Selection>(Shade::dark)), true));
    EXPECT_FALSE(word.contains(boost::any(boost::optional<Selection>(f)), true));
    EXPECT_FALSE(word.contains(boost::any(boost::optional<Selection>()), true));
    const Domain custom(std::make_shared<const Selections>(
        nullptr, CustomValueDomain<std::vector<type::FunctionName>>::wholeDomain(false)));
    EXPECT_FALSE(custom.contains(boost::any(Selection(Shade::dark)), false));
    EXPECT_TRUE(custom.contains(boost::any(Selection(f)), false));
    // The value f is a member, but the flag promises an optional and the any holds a bare
    // Selection, so the cast throws.
    EXPECT_THROW(custom.contains(boost::any(Selection(f)), true), boost::bad_any_cast);
    EXPECT_TRUE(Domain(Selections::noneOnly()).contains(boost::any(boost::optional<Selection>()), true));
}

/// An absent part orders before a present one, and the enumeration parts decide before the custom parts.
std::vector<Domain> ascendingChoices() {
    // These short forms build one part at a time; a null pointer passed to make stands for an
    // absent part.
    const auto present = [](std::set<Mode> modes) { return Domain_impl<Mode>::fromValues(std::move(modes)); };
    const auto customOf = [](std::set<Custom> values) { return CustomValueDomain<Feature>::fromValues(values); };
    const auto make = [](Domain_impl<Mode>::Ptr e, CustomValueDomain<Feature>::Ptr c) {
        return Domain(std::make_shared<const Choices>(std::move(e), std::move(c)));
    };
    // The position in this list is the expected rank, so a new entry must go where it sorts. Every
    // custom value without a word part still comes before an empty word part with no custom part,
    // because the word parts are compared first. The whole domain with the none value closes the
    // list.
    return {
        make(nullptr, nullptr),
        make(nullptr, customOf({})),
        make(nullptr, customOf({Custom{Feature("a")}})),
        make(nullptr, CustomValueDomain<Feature>::wholeDomain(false)),
        make(present({}), nullptr),
        make(present({}), customOf({})),
        make(present({Mode::on}), nullptr),
        make(present({Mode::on}), customOf({})),
        make(present({Mode::on}), customOf({Custom{Feature("a")}})),
        make(present({Mode::off}), nullptr),
        Domain(Choices::wholeDomain(false)),
        Domain(Choices::wholeDomain(true)),
    };
}

// Compares each of the 12 domains with a separately built copy of the list, so equal entries
// cannot match merely by sharing an object. Exactly one of less, equal and greater must hold for
// every pair of positions.
TEST(CustomDomainOrder, EqualsAndLessGoPartByPart) {
    const auto first = ascendingChoices();
    const auto second = ascendingChoices();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i] < first[i]) << first[i];
        for (std::size_t j = 0; j < second.size(); ++j) {
            EXPECT_EQ(first[i] == second[j], i == j) << first[i] << " and " << second[j];
            EXPECT_EQ(first[i] < second[j], i < j) << first[i] << " before " << second[j];
        }
    }
}

}  // namespace
}  // namespace orvanta::options
