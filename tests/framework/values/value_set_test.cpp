/*
 * Checks how value sets are built, combined and printed. The early tests pin the form a set takes
 * when made from listed or excluded values, comparing pointers where one shared object is expected
 * and kind plus values elsewhere. The sharing test also compares pointers, to show that trivial
 * operands yield an existing set. The last test compares printed text, because two spellings of an
 * equal value would pass a comparison of values.
 */
#include "framework/values/test_enumerations.hpp"

#include <orvanta/options/framework/values/value_set.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace orvanta::options::domain {
namespace {

using ValuesTest_Types::Mode;
using ValuesTest_Types::Shade;
using Texts = Set<std::string>;

// Checks the stored form as well as the values: a complement fails here whatever it excludes.
// Calls name T because it can't be deduced from the nested pointer type or from a braced list.
template <class T>
bool isListed(const typename Set<T>::Ptr& set, const std::set<T>& values) {
    return set->kind() == Kind::Listed && set->values() == values;
}

TEST(ValueSetCanonical, NothingAndEverythingAreTheSingletons) {
    EXPECT_EQ(Texts::ofValues({}), Texts::empty());
    EXPECT_EQ(Texts::allExcept({}), Texts::whole());
    EXPECT_EQ(Set<Shade>::ofValues({}), Set<Shade>::empty());
    // Listing every value of an enumeration must give the same object as whole(), and excluding
    // every value the same object as empty(). Without this, pointer comparison would tell equal
    // sets apart.
    EXPECT_EQ(Set<Shade>::ofValues(Enum<Shade>::whole()), Set<Shade>::whole());
    EXPECT_EQ(Set<Shade>::allExcept(Enum<Shade>::whole()), Set<Shade>::empty());
    EXPECT_EQ(Set<bool>::ofValues({false, true}), Set<bool>::whole());
    EXPECT_EQ(Set<bool>::allExcept({false, true}), Set<bool>::empty());
    EXPECT_EQ(Set<Shade>::whole(), Set<Shade>::whole());
}

// When the remaining values can be enumerated, a complement is stored as their list: excluding
// true from bool gives the listed set {false}.
TEST(ValueSetCanonical, AnEnumerationLikeComplementIsTheListOfTheRest) {
    EXPECT_TRUE(isListed<bool>(Set<bool>::allExcept({true}), {false}));
    EXPECT_TRUE(isListed<Shade>(Set<Shade>::allExcept({Shade::dark}), {Shade::pale, Shade::hidden, Shade::light}));
    EXPECT_TRUE(isListed<Mode>(Set<Mode>::allExcept({Mode::off}), {Mode::on}));
}

TEST(ValueSetCanonical, AnOpenTypeKeepsItsComplementAndIsNeverWholeByListing) {
    const auto complement = Texts::allExcept({"a"});
    // For a complement, values() holds what is excluded, so "a" is the one text that isn't a
    // member.
    EXPECT_TRUE(complement->kind() == Kind::Complement && complement->values() == std::set<std::string>{"a"});
    EXPECT_TRUE(isListed<std::string>(Texts::ofValues({"c", "a", "b"}), {"a", "b", "c"}));
    using RulesChoice = type::EnumOrAlternate<Mode, type::File>;
    // These are both values of Mode, but the alternative File type leaves the choice open. Listing
    // them therefore stays a list, and excluding them stays a complement instead of becoming
    // empty.
    const std::set<RulesChoice> words{Mode::on, Mode::off};
    const auto rest = Set<RulesChoice>::allExcept(words);
    EXPECT_TRUE(rest->kind() == Kind::Complement && rest->values() == words);
    EXPECT_TRUE(isListed<RulesChoice>(Set<RulesChoice>::ofValues(words), words));
}

TEST(ValueSetSharing, AnEmptyOrWholeOperandHandsBackAnOperandsSetOrASingleton) {
    const auto listed = Texts::ofValues({"a"});
    const auto complement = Texts::allExcept({"b"});
    const auto& empty = Texts::empty();
    const auto& whole = Texts::whole();
    struct Case {
        const char* cell;
        Texts::Ptr result;
        Texts::Ptr expected;
    };
    // split yields the common part and the rest of the first operand; partition also yields what
    // only the second operand has.
    const auto [splitEmptyCommon, splitEmptyRest] = Texts::split(empty, listed);
    const auto [splitCommon, splitRest] = Texts::split(listed, empty);
    const auto [emptyCommon, emptyOnlyA, emptyOnlyB] = Texts::partition(empty, complement);
    const auto [wholeCommon, wholeOnlyA, wholeOnlyB] = Texts::partition(whole, empty);
    const auto [bothCommon, bothOnlyA, bothOnlyB] = Texts::partition(whole, whole);
    const auto [listedCommon, listedOnlyA, listedOnlyB] = Texts::partition(listed, whole);
    const std::vector<Case> cases{
        {"listed & whole", Texts::intersect(listed, whole), listed},
        {"whole & complement", Texts::intersect(whole, complement), complement},
        {"empty & listed", Texts::intersect(empty, listed), empty},
        {"complement | whole", Texts::unite(complement, whole), whole},
        {"empty | complement", Texts::unite(empty, complement), complement},
        {"listed - empty", Texts::subtract(listed, empty), listed},
        {"complement - whole", Texts::subtract(complement, whole), empty},
        {"split(empty, listed) common", splitEmptyCommon, empty},
        {"split(empty, listed) rest", splitEmptyRest, empty},
        {"split(listed, empty) common", splitCommon, empty},
        {"split(listed, empty) rest", splitRest, listed},
        {"partition(empty, complement) only b", emptyOnlyB, complement},
        {"partition(whole, empty) only a", wholeOnlyA, whole},
        {"partition(whole, empty) common", wholeCommon, empty},
        {"partition(whole, whole) common", bothCommon, whole},
        {"partition(listed, whole) common", listedCommon, listed},
    };
    // Compares pointers, so a freshly built set with the same contents would fail.
    for (const auto& [cell, result, expected] : cases) EXPECT_EQ(result, expected) << cell;
}

TEST(ValueSetSpelling, EveryResultKeepsTheFirstOperandsWritingOfAnEqualValue) {
    using Paths = Set<type::File>;
    const auto text = [](const Paths::Ptr& set) {
        std::ostringstream out;
        set->print(out);
        return out.str();
    };
    // "inc/a.h" and "inc//a.h" are one path written two ways.
    const std::set<type::File> first{type::File("inc/a.h"), type::File("m.h")};
    // Overlaps the first set only in the path written with a double slash, so the printed result
    // shows which operand's spelling was kept.
    const std::set<type::File> second{type::File("inc//a.h"), type::File("z.h")};
    const char* const all = R"((E - {"inc/a.h", "m.h", "z.h"}))";
    struct Case {
        Kind a, b;
        const char *common, *onlyA, *either, *onlyB;
    };
    // In the third row a excludes inc/a.h and m.h, while b lists inc//a.h and z.h. Only b holds
    // the shared path, yet it must print as "inc/a.h": the first operand's spelling wins even when
    // that operand merely excludes the value.
    const std::vector<Case> cases{
        {Kind::Listed, Kind::Listed, R"({"inc/a.h"})", R"({"m.h"})", R"({"inc/a.h", "m.h", "z.h"})", R"({"z.h"})"},
        {Kind::Listed, Kind::Complement, R"({"m.h"})", R"({"inc/a.h"})", R"((E - {"z.h"}))", all},
        {Kind::Complement, Kind::Listed, R"({"z.h"})", all, R"((E - {"m.h"}))", R"({"inc/a.h"})"},
        {Kind::Complement, Kind::Complement, all, R"({"z.h"})", R"((E - {"inc/a.h"}))", R"({"m.h"})"},
    };
    const auto make = [](Kind kind, const std::set<type::File>& values) {
        return kind == Kind::Listed ? Paths::ofValues(values) : Paths::allExcept(values);
    };
    for (const auto& [kindA, kindB, common, onlyA, either, onlyB] : cases) {
        const auto a = make(kindA, first);
        const auto b = make(kindB, second);
        SCOPED_TRACE(text(a) + " with " + text(b));
        EXPECT_EQ(text(Paths::intersect(a, b)), common);
        EXPECT_EQ(text(Paths::subtract(a, b)), onlyA);
        EXPECT_EQ(text(Paths::unite(a, b)), either);
        // split and partition must agree with intersect and subtract, spelling included, so they
        // are held to the same expected texts.
        const auto [splitCommon, splitRest] = Paths::split(a, b);
        EXPECT_EQ(text(splitCommon), common);
        EXPECT_EQ(text(splitRest), onlyA);
        const auto [partCommon, partA, partB] = Paths::partition(a, b);
        EXPECT_EQ(text(partCommon), common);
        EXPECT_EQ(text(partA), onlyA);
        EXPECT_EQ(text(partB), onlyB);
    }
}

}  // namespace
}  // namespace orvanta::options::domain
