/*
 * Exercises plain domains over enumerations, truth values, texts, numbers, paths and tuples. The
 * algebra tests send every set form of a small universe through expectAlgebraOver, which compares
 * the results with a set model and looks at how the sets are stored. Table tests then fix the
 * answers to queries, the printed forms and the value texts, and a ranked list fixes the order.
 * The last test mixes domains of different types, which may be compared for equality but must
 * refuse everything else.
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
using Strings = std::vector<std::string>;

// T appears only inside a nested type of Set, from which it cannot be deduced, so callers have to
// name it as in domainOf<std::string>.
template <class T>
Domain domainOf(bool none, typename domain::Set<T>::Ptr set) {
    return Domain(std::make_shared<const Domain_impl<T>>(domain::OptionalSet<T>{none, std::move(set)}));
}

// Builds each set form of the universe with and without the none value and lets the model check
// what the operations make of them.
template <class T>
void expectAlgebraOver(const Universe<T>& universe) {
    std::vector<Operand<T>> operands;
    for (const bool none : {false, true}) {
        for (const auto& [set, members] : setForms(universe, true)) {
            // The domain is asked for the none value even when its type has none, and the model
            // then expects it to be dropped. For bool the true pass therefore yields the same
            // expected members as the false pass.
            operands.push_back({domainOf<T>(none, set), {members, none && universe.hasNone}});
        }
    }
    const std::vector<T> probes = universe.probes();
    // The none value belongs to everything only if the type has one; otherwise the model would
    // expect a member that no domain of the type can hold.
    const Members<T> everything{{probes.begin(), probes.end()}, universe.hasNone};
    expectAlgebraMatchesModel(operands, everything, [&](const Domain& result, const Members<T>& expected) {
        EXPECT_EQ(membersOf(result, probes), expected);
        // Results must keep the implementation type of the operands, since only that type gives
        // access to the stored set. A failed ASSERT_NE returns from this callback before the
        // pointer is used.
        const auto* typed = dynamic_cast<const Domain_impl<T>*>(&result.impl());
        ASSERT_NE(typed, nullptr);
        // Looks at the form of the set too, because membership at the probes cannot tell two
        // spellings of the same set apart.
        expectCanonical(typed->optionalSet().set, expected.values, universe);
    });
}

TEST(DomainAlgebra, AnEnumerationMatchesTheModel) {
    // The unofficial value hidden is part of the universe: leaving it out would make the model
    // take three values for the whole enumeration.
    expectAlgebraOver<Shade>({{Shade::pale, Shade::dark, Shade::hidden, Shade::light}, boost::none});
}

TEST(DomainAlgebra, TruthValuesMatchTheModelAndNeverHoldTheNoneValue) {
    // The final false is hasNone, which switches off the none value in the model.
    expectAlgebraOver<bool>({{false, true}, boost::none, false});
}

// No enumeration bounds the texts, so z serves as a probe outside the three named ones.
TEST(DomainAlgebra, TextsMatchTheModel) { expectAlgebraOver<std::string>({{"a", "b", "c"}, std::string("z")}); }

TEST(DomainQueries, EmptySingletonAndListed) {
    using Texts = Domain_impl<std::string>;
    struct Case {
        const char* name;
        Domain domain;
        bool empty, singleton, listed, none;
    };
    // Listing every value of an enumeration gives its whole domain, so the sole value and both
    // modes are not listed. The none value counts as one member: alone it makes a singleton, and
    // next to the text a it prevents one. Truth values drop it, so asking for none only leaves an
    // empty domain.
    const std::vector<Case> cases{
        {"no text", Domain(Texts::fromValues({})), true, false, false, false},
        {"the none value", Domain(Texts::noneOnly()), false, true, false, true},
        {"one text", Domain(Texts::fromValues({"a"})), false, true, true, false},
        {"one text and none", domainOf<std::string>(true, domain::Set<std::string>::ofValues({"a"})), false, false,
         true, true},
        {"two texts", Domain(Texts::fromValues({"a", "b"})), false, false, true, false},
        {"all texts but one", domainOf<std::string>(false, domain::Set<std::string>::allExcept({"a"})), false, false,
         false, false},
        {"every text and none", Domain(Texts::wholeDomain(true)), false, false, false, true},
        {"the sole value", Domain(Domain_impl<Sole>::wholeDomain(false)), false, true, false, false},
        {"the sole value listed", Domain(Domain_impl<Sole>::fromValues({Sole::only})), false, true, false, false},
        {"the sole value and none", Domain(Domain_impl<Sole>::wholeDomain(true)), false, false, false, true},
        {"every value of two", Domain(Domain_impl<Mode>::fromValues({Mode::on, Mode::off})), false, false, false,
         false},
        {"true", Domain(Domain_impl<bool>::fromValues({true})), false, true, true, false},
        {"truth values asked with none", Domain(Domain_impl<bool>::wholeDomain(true)), false, false, false, false},
        {"truth value none only", Domain(Domain_impl<bool>::noneOnly()), true, false, false, false},
    };
    // The structured binding follows the member order of Case; the four flags share a type, so
    // swapping two of them would still compile.
    for (const auto& [name, domain, empty, singleton, listed, none] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(domain.isEmpty(), empty);
        EXPECT_EQ(domain.isSingleton(), singleton);
        EXPECT_EQ(domain.impl().isListed(), listed);
        EXPECT_EQ(domain.includesNone(), none);
    }
    // A flag that the type ignores must not make two domains unequal, and listing all values must
    // equal asking for the whole.
    EXPECT_TRUE(Domain(Domain_impl<bool>::wholeDomain(true)) == Domain(Domain_impl<bool>::wholeDomain(false)));
    EXPECT_TRUE(Domain(Domain_impl<Shade>::fromValues(Enum<Shade>::whole())) ==
                Domain(Domain_impl<Shade>::wholeDomain(false)));
}

// The second argument says whether the any holds an optional. An empty any or an empty optional
// asks for the none value, so butA accepts both and listed refuses both.
TEST(DomainContains, TestsTheValueTheAnyHoldsAndLeavesTheNoneValueToItsFlag) {
    const Domain butA = domainOf<std::string>(true, domain::Set<std::string>::allExcept({"a"}));
    EXPECT_FALSE(butA.contains(boost::any(std::string("a")), false));
    EXPECT_TRUE(butA.contains(boost::any(std::string("b")), false));
    EXPECT_TRUE(butA.contains(boost::any(boost::optional<std::string>("")), true));
    EXPECT_TRUE(butA.contains(boost::any(), true));
    EXPECT_TRUE(butA.contains(boost::any(boost::optional<std::string>()), true));
    const Domain listed(Domain_impl<std::string>::fromValues({"a"}));
    EXPECT_FALSE(listed.contains(boost::any(), false));
    EXPECT_FALSE(listed.contains(boost::any(boost::optional<std::string>()), true));
    // The held type must match the flag exactly: a bare text with true, an optional with false and
    // a character literal in place of a std::string all throw, although the text a is in the
    // domain.
    EXPECT_THROW(listed.contains(boost::any(std::string("a")), true), boost::bad_any_cast);
    EXPECT_THROW(listed.contains(boost::any(boost::optional<std::string>("a")), false), boost::bad_any_cast);
    EXPECT_THROW(listed.contains(boost::any("a"), false), boost::bad_any_cast);
}

/// Domains of texts in their order: without the none value first, then by kind, then by the values.
std::vector<Domain> ascendingTextDomains() {
    using Texts = domain::Set<std::string>;
    // Each pass adds eight domains: the empty set, three listed sets, three complements and the
    // whole set. The 16 entries stand in their expected order, so the index serves as the rank.
    std::vector<Domain> domains;
    for (const bool none : {false, true}) {
        domains.push_back(domainOf<std::string>(none, Texts::empty()));
        // Value sets compare element by element, so {a} comes before {a, b} because it is a
        // prefix, and {a, b} before {b} because a is less than b.
        for (const Strings& values : {Strings{"a"}, Strings{"a", "b"}, Strings{"b"}}) {
            domains.push_back(domainOf<std::string>(none, Texts::ofValues({values.begin(), values.end()})));
        }
        // Complements are ordered by their excluded values in the same direction as listed sets,
        // not by how much they contain.
        for (const Strings& values : {Strings{"a"}, Strings{"a", "b"}, Strings{"b"}}) {
            domains.push_back(domainOf<std::string>(none, Texts::allExcept({values.begin(), values.end()})));
        }
        domains.push_back(domainOf<std::string>(none, Texts::whole()));
    }
    return domains;
}

// Two separately built lists keep shared objects from hiding a comparison that looks only at
// pointers. Less must hold exactly when the left index is the smaller one.
TEST(DomainOrder, EqualsAndLessAgreeWithTheOrderOfForms) {
    const auto first = ascendingTextDomains();
    const auto second = ascendingTextDomains();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i] < first[i]) << first[i];
        EXPECT_TRUE(first[i] == first[i]) << first[i];
        for (std::size_t j = 0; j < second.size(); ++j) {
            EXPECT_EQ(first[i] == second[j], i == j) << first[i] << " and " << second[j];
            EXPECT_EQ(first[i] < second[j], i < j) << first[i] << " before " << second[j];
        }
    }
}

// Goes through the stream operator, so the tests read the same text that a caller would see in a
// log or message.
std::string printed(const Domain& domain) {
    std::ostringstream out;
    out << domain;
    return out.str();
}

// Covers the text of each value type next to the marks of the set itself: E for every value and #
// for the none value.
TEST(DomainPrint, WritesTheSetAndTheNoneMarkAndListsTheValueTexts) {
    using Texts = domain::Set<std::string>;
    using RulesChoice = type::EnumOrAlternate<Mode, type::File>;
    // The keys 1 and 2 make these two values distinct, yet both have an empty text, so a domain of
    // them still prints two entries.
    type::SharingVariable<type::MacroDefine> one, two;
    one.entries = {{1, {"A", boost::none, boost::none}}};
    two.entries = {{2, {"A", boost::none, boost::none}}};
    struct Case {
        Domain domain;
        std::string text;
        Strings values;
    };
    // Values print in their own order, not in the order given or that of their texts: 2 comes
    // before 10, and pale-grey before light. Values are not escaped in the list, so the texts "a,
    // b" and "c" print like three values and only the value texts keep them apart. Paths are
    // quoted, with & placed before an inner quote or ampersand. For a complement the value texts
    // are the excluded values.
    const std::vector<Case> cases{
        {Domain(Domain_impl<std::string>::fromValues({})), "({})", {}},
        {Domain(Domain_impl<std::string>::noneOnly()), "({}, #)", {}},
        {Domain(Domain_impl<std::string>::wholeDomain(false)), "(E)", {}},
        {Domain(Domain_impl<std::string>::wholeDomain(true)), "(E, #)", {}},
        {Domain(Domain_impl<std::string>::fromValues({"b", "a"})), "({a, b})", {"a", "b"}},
        {domainOf<std::string>(false, Texts::allExcept({"a"})), "((E - {a}))", {"a"}},
        {domainOf<std::string>(true, Texts::allExcept({"a", "b"})), "((E - {a, b}), #)", {"a", "b"}},
        {Domain(Domain_impl<std::string>::fromValues({"c", "a, b"})), "({a, b, c})", {"a, b", "c"}},
        {Domain(Domain_impl<bool>::fromValues({true})), "({true})", {"true"}},
        {Domain(Domain_impl<bool>::fromValues({true, false})), "(E)", {}},
        {Domain(Domain_impl<Shade>::fromValues({Shade::light, Shade::pale})),
         "({pale-grey, light})",
         {"pale-grey", "light"}},
        {Domain(Domain_impl<unsigned int>::fromValues({10, 2})), "({2, 10})", {"2", "10"}},
        {Domain(Domain_impl<int>::fromValues({5, -1})), "({-1, 5})", {"-1", "5"}},
        {Domain(Domain_impl<char>::fromValues({'/', '-'})), "({-, /})", {"-", "/"}},
        {Domain(Domain_impl<type::Directory>::fromValues({type::Directory("/tmp/out")})),
         "({\"/tmp/out\"})",
         {"\"/tmp/out\""}},
        {Domain(Domain_impl<type::File>::fromValues({type::File("a\"b&c")})), "({\"a&\"b&&c\"})", {"\"a&\"b&&c\""}},
        {Domain(Domain_impl<RulesChoice>::fromValues({type::File("x"), Mode::off, Mode::on})),
         "({On, off, \"x\"})",
         {"On", "off", "\"x\""}},
        {Domain(Domain_impl<CustomTargetTuple>::fromValues(
             {CustomTargetTuple(true, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "a", "b", "c", "d"),
              CustomTargetTuple(false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, "", "", "", "")})),
         "({false,0,0,0,0,0,0,0,0,0,0,0,-1,,,,, true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d})",
         {"false,0,0,0,0,0,0,0,0,0,0,0,-1,,,,", "true,1,2,3,4,5,6,7,8,9,10,11,12,a,b,c,d"}},
        {Domain(Domain_impl<type::SharingVariable<type::MacroDefine>>::fromValues({one, two})), "({, })", {"", ""}},
    };
    for (const auto& [domain, text, values] : cases) {
        EXPECT_EQ(printed(domain), text);
        EXPECT_EQ(domain.valuesAsStrings(), values) << text;
    }
}

// Equality between unrelated domains answers false, while ordering and combining them throw
// std::invalid_argument.
TEST(DomainForeignOperands, AreNeverEqualAndCannotBeCombinedOrOrdered) {
    using Feature = type::Feature;
    const Domain ints(Domain_impl<int>::fromValues({1}));
    const Domain texts(Domain_impl<std::string>::fromValues({"1"}));
    const Domain features(Domain_impl<Feature>::wholeDomain(false));
    const Domain customFeatures(CustomValueDomain<Feature>::wholeDomain(false));
    const Domain choices(CustomDomain<Mode, Feature>::wholeDomain(false));
    const Domain otherChoices(CustomDomain<Shade, Feature>::wholeDomain(false));
    // Several pairs appear in both directions because the left operand need not treat the right
    // one alike. Features and custom features differ though both are over Feature, and the two
    // choice domains differ only in their enumeration.
    const std::vector<std::pair<Domain, Domain>> pairs{
        {ints, texts},
        {texts, ints},
        {features, customFeatures},
        {customFeatures, features},
        {choices, customFeatures},
        {customFeatures, choices},
        {choices, otherChoices},
        {choices, ints},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(::testing::Message() << a << " with " << b);
        EXPECT_FALSE(a == b);
        EXPECT_THROW(static_cast<void>(a < b), std::invalid_argument);
        EXPECT_THROW(a & b, std::invalid_argument);
        EXPECT_THROW(a - b, std::invalid_argument);
        EXPECT_THROW(a | b, std::invalid_argument);
        EXPECT_THROW(split(a, b), std::invalid_argument);
        EXPECT_THROW(partition(a, b), std::invalid_argument);
        // A refused |= must leave its target untouched, so the target still points to the very
        // implementation it was copied from.
        Domain target = a;
        EXPECT_THROW(target |= b, std::invalid_argument);
        EXPECT_EQ(target.implPtr(), a.implPtr());
    }
}

}  // namespace
}  // namespace orvanta::options
