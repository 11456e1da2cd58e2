/*
 * Checks equality and ordering of the value types. A test lists sample values in the order they
 * must take, and one helper compares every pair of them both ways, so a list must be strictly
 * ascending and free of duplicates. Text and path types that wrap the same content share one list,
 * rebuilt for each type by a generic lambda. Two tests also check a count at its upper limit and
 * the numbered values a macro list hands out.
 */
#include "framework/values/test_enumerations.hpp"

#include <orvanta/options/framework/values/text.hpp>

#include <gtest/gtest.h>

#include <climits>

namespace orvanta::options {
namespace {

using ValuesTest_Types::Mode;
using ValuesTest_Types::Shade;
using Strings = std::vector<std::string>;

/// Each value is equal to a copy of itself only, and orders before exactly the values after it.
template <class T>
void expectAscending(const std::vector<T>& values) {
    // The full square is walked, not just neighbours: (i, j) and (j, i) together show that the
    // order is one-way, and i == j that no value precedes itself.
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            // A separate object, so that the diagonal compares contents and not an object with
            // itself.
            const T copy = values[j];
            EXPECT_EQ(values[i] == copy, i == j) << i << " and " << j;
            EXPECT_EQ(values[i] < copy, i < j) << i << " before " << j;
        }
    }
}

TEST(ValueOrderNumbers, ByValueAndCharactersAsSignedCodes) {
    expectAscending<bool>({false, true});
    expectAscending<unsigned int>({0, 1, 9, UINT_MAX});
    // Having both limits in one list would expose a comparison by subtraction, which overflows for
    // them.
    expectAscending<int>({INT_MIN, -10, -1, 0, 2, INT_MAX});
    // As a signed code '\x80' is -128 and comes first; as an unsigned code it would be 128 and
    // come last.
    expectAscending<char>({'\x80', '\0', '-', '/', 'A', 'a', '\x7f'});
}

TEST(ValueOrderTexts, ByteWiseWithAPrefixFirst) {
    // Capitals precede small letters, and "a b" precedes "ab" because a blank has a lower code
    // than 'b'.
    const Strings texts{"", "A", "B", "a", "a b", "ab", "b"};
    expectAscending(texts);
    // Rebuilds the list in the type of `tag`; the argument's value is not used. Values are
    // constructed directly, without the reading rules, so even `Program` can hold "" and "a b"
    // here.
    const auto retyped = [&texts](auto tag) {
        std::vector<decltype(tag)> values;
        for (const auto& text : texts) values.push_back(decltype(tag){text});
        return values;
    };
    expectAscending(retyped(type::Command{}));
    expectAscending(retyped(type::Feature{}));
    expectAscending(retyped(type::Variable{}));
    expectAscending(retyped(type::Pragma{}));
    expectAscending(retyped(type::FunctionName{}));
    expectAscending(retyped(type::Program{}));
    expectAscending(retyped(type::MacroUndefine{}));
}

TEST(ValueOrderPaths, ElementByElement) {
    // By element, "a" is a prefix of "a-b"; as texts, "a-b" would come before "a/b".
    const std::vector<boost::filesystem::path> paths{"a", "a/b", "a-b", "b"};
    expectAscending(paths);
    // Wraps the same paths in the type of `tag`, so the wrappers must order just as the bare path
    // does.
    const auto retyped = [&paths](auto tag) {
        std::vector<decltype(tag)> values;
        for (const auto& path : paths) values.push_back(decltype(tag){path});
        return values;
    };
    expectAscending(retyped(type::Directory{}));
    expectAscending(retyped(type::File{}));
    expectAscending(retyped(type::ReadFile{}));
}

TEST(ValueOrderEnumerations, ByNumberNotByWord) {
    // By word "Dark" would come first and "pale-grey" last. The unofficial value takes its
    // numbered place like the rest.
    expectAscending<Shade>({Shade::pale, Shade::dark, Shade::hidden, Shade::light});
    expectAscending<Mode>({Mode::on, Mode::off});
}

TEST(ValueOrderLists, LexicographicWithAPrefixFirst) {
    expectAscending<Strings>({{}, {"a"}, {"a", "b"}, {"a", "c"}, {"b"}});
    using Functions = std::vector<type::FunctionName>;
    // The inner braces build a `FunctionName` each, the outer ones the list.
    expectAscending<Functions>({{}, {{"f"}}, {{"f"}, {"g"}}, {{"g"}}});
    expectAscending<type::OptionsForSources>({{{}}, {{"-a"}}, {{"-a", "-b"}}, {{"-b"}}});
    expectAscending<std::vector<type::Directory>>({{}, {{"a"}}, {{"a"}, {"b"}}, {{"b"}}});
}

TEST(ValueOrderRecords, CountsAndCustomTargetsFieldByField) {
    expectAscending<type::IncrementedFlag>({{0}, {1}, {UINT16_MAX}});
    // The first row has the largest numbers and texts but still comes first, because its leading
    // `false` decides. The last two rows show that the first text field outweighs the fourth.
    expectAscending<CustomTargetTuple>({
        CustomTargetTuple(false, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, "z", "z", "z", "z"),
        CustomTargetTuple(true, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", ""),
        CustomTargetTuple(true, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", ""),
        CustomTargetTuple(true, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "a"),
        CustomTargetTuple(true, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "a", "", "", ""),
    });
}

TEST(ValueOrderRecords, TheCountStaysAtItsMaximum) {
    // Starts one below the limit: the first step reaches 65535, and the second must stay there and
    // not wrap to 0.
    type::IncrementedFlag flag{UINT16_MAX - 1};
    flag.increment();
    EXPECT_EQ(flag.count, UINT16_MAX);
    flag.increment();
    EXPECT_EQ(flag.count, UINT16_MAX);
}

TEST(ValueOrderMacros, ByNameThenParametersThenText) {
    using Parameters = boost::optional<Strings>;
    using Text = boost::optional<std::string>;
    // Absent comes before empty, and empty before filled. Parameters outweigh the text: no
    // parameters with text "x" precedes an empty parameter list with no text.
    expectAscending<type::MacroDefine>({
        {"A", boost::none, boost::none},
        {"A", boost::none, Text("")},
        {"A", boost::none, Text("x")},
        {"A", Parameters(Strings{}), boost::none},
        {"A", Parameters(Strings{}), Text("x")},
        {"A", Parameters(Strings{"p"}), boost::none},
        {"B", boost::none, boost::none},
    });
    const type::MacroDefine a{"A", boost::none, boost::none};
    const type::MacroDefine b{"B", boost::none, boost::none};
    using Defines = type::SharingVariable<type::MacroDefine>;
    Defines first, second, third;
    // The number is compared before the macro, so {1, b} precedes {2, a} although `b` is the
    // greater macro.
    first.entries = {{1, b}};
    second.entries = {{2, a}};
    // Extends `second`, so it must follow it. The numbers run downwards to show below that
    // `sharedValues` keeps the order of the entries and does not sort them.
    third.entries = {{2, a}, {0, a}};
    expectAscending<Defines>({Defines{}, first, second, third});
    const auto shared = third.sharedValues();
    ASSERT_EQ(shared.size(), 2U);
    EXPECT_EQ(shared[0].first, 2U);
    EXPECT_EQ(shared[1].first, 0U);
    // Casting to a const reference views the stored macro without a copy, and throws if the `any`
    // holds another type.
    EXPECT_EQ(boost::any_cast<const type::MacroDefine&>(shared[1].second), a);
}

TEST(ValueOrderAlternatives, EveryWordBeforeEveryAlternative) {
    using Functions = std::vector<type::FunctionName>;
    using Custom = type::CustomValue<Functions>;
    using Selection = type::EnumOrAlternate<Shade, Custom>;
    // The empty custom list is the least custom value, yet it still follows `light`, the last of
    // the words.
    expectAscending<Selection>({Shade::pale, Shade::dark, Shade::hidden, Shade::light, Custom{{}}, Custom{{{"a"}}},
                                Custom{{{"a"}, {"z"}}}, Custom{{{"b"}}}});
    // The first path decides before the length does: {"a", "b"} precedes {"a-b"} because "a"
    // precedes "a-b".
    expectAscending<type::CustomValue<std::vector<boost::filesystem::path>>>({{{}}, {{"a"}}, {{"a", "b"}}, {{"a-b"}}});
    using RulesChoice = type::EnumOrAlternate<Mode, type::File>;
    // The file "a" follows `Mode::off` although its text would sort before "off".
    expectAscending<RulesChoice>({Mode::on, Mode::off, type::File("a"), type::File("b")});
}

}  // namespace
}  // namespace orvanta::options
