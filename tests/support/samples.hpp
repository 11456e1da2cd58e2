#pragma once

/// Values of any option with the command-line texts that give them, derived from the option's type.
///
/// `samplesOf(entry)` gives a value or two of an option, each with the occurrences that give it: a flag
/// set, the counting flag given twice, an enumeration's last official word, a custom value, a number, a
/// path with a comma and a blank, a list given twice, macros ... The values are built here, not read, so
/// that a test can compare what parsing gives with what the texts mean.

#include <orvanta/options/options.hpp>

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <climits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvanta::options::testing {

template <class X>
using TextAndValue = std::pair<std::string, X>;

namespace samples_detail {

template <class X>
struct IsRetype : std::false_type {};
template <class V, class Tag>
struct IsRetype<type::Retype<V, Tag>> : std::true_type {};

template <class X>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {};

template <class X>
struct IsCustomValue : std::false_type {};
template <class V>
struct IsCustomValue<type::CustomValue<V>> : std::true_type {};

template <class X>
struct IsEnumOrAlternate : std::false_type {};
template <class E, class A>
struct IsEnumOrAlternate<type::EnumOrAlternate<E, A>> : std::true_type {};

template <class X>
inline constexpr bool unsupported = false;

}  // namespace samples_detail

/// The text of one item of an option's value and the item it stands for. An enumeration-or-alternative
/// stands for its alternative here; its words are an enumeration's.
template <class X>
TextAndValue<X> itemSample(const OptionFactory_base& entry) {
    if constexpr (std::is_same_v<X, unsigned int>) {
        return {"4000000000", 4000000000U};
    } else if constexpr (std::is_same_v<X, int>) {
        return {"-12", -12};
    } else if constexpr (std::is_same_v<X, char>) {
        return {"#", '#'};
    } else if constexpr (std::is_same_v<X, std::string>) {
        // An option with flag 2 takes a value that names an option, such as its own name.
        if ((entry.flags() & valueMayNameOption) != 0) return {"-" + entry.name(), "-" + entry.name()};
        return {"two words", "two words"};
    } else if constexpr (samples_detail::IsRetype<X>::value) {
        if constexpr (std::is_same_v<decltype(X::value), boost::filesystem::path>) {
            return {"dir/a b,c.txt", X(boost::filesystem::path("dir/a b,c.txt"))};
        } else {
            return {"name_1", X(std::string("name_1"))};
        }
    } else if constexpr (std::is_same_v<X, boost::filesystem::path>) {
        return {"dir/a b.c", boost::filesystem::path("dir/a b.c")};
    } else if constexpr (std::is_same_v<X, type::Program>) {
        return {"my-tool", {"my-tool"}};
    } else if constexpr (std::is_same_v<X, type::FunctionName>) {
        return {"f(int, char)", {"f(int, char)"}};
    } else if constexpr (TableEnumeration<X>) {
        const X last = *Enum<X>::wholeOfficial().rbegin();
        return {std::string(enumTableOf<X>().word(static_cast<int>(last))), last};
    } else if constexpr (samples_detail::IsEnumOrAlternate<X>::value) {
        auto [text, other] = itemSample<typename X::Alternative>(entry);
        return {text, X(std::move(other))};
    } else if constexpr (samples_detail::IsCustomValue<X>::value) {
        auto [text, value] = itemSample<decltype(X::value)>(entry);
        return {type::customValuePrefix() + text, X{std::move(value)}};
    } else if constexpr (samples_detail::IsVector<X>::value) {
        // A list after "custom=": two items joined by a comma.
        auto [text, item] = itemSample<typename X::value_type>(entry);
        return {text + "," + text, X{item, item}};
    } else if constexpr (std::is_same_v<X, CustomTargetTuple>) {
        return {"true,1,2,3,4,5,6,7,8,9,10,+11,-12,a,b c,,d",
                CustomTargetTuple(true, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12, "a", "b c", "", "d")};
    } else if constexpr (std::is_same_v<X, type::MacroDefine>) {
        return {"NAME(a,b)=a + b", {"NAME", std::vector<std::string>{"a", "b"}, std::string("a + b")}};
    } else if constexpr (std::is_same_v<X, type::MacroUndefine>) {
        return {"NAME", {"NAME"}};
    } else {
        static_assert(samples_detail::unsupported<X>, "a value type without samples");
    }
}

/// A value of an option, held as the option's type, and what gives it: one text per occurrence, or none
/// for an occurrence of an option that takes no value.
struct ValueSample {
    std::vector<boost::optional<std::string>> occurrences;
    boost::any value;
};

template <class T>
std::vector<ValueSample> samplesOf(const OptionFactory<T>& entry) {
    using Traits = OptionTraits<T>;
    std::vector<ValueSample> samples;
    const auto add = [&samples](std::vector<boost::optional<std::string>> occurrences, T value) {
        samples.push_back({std::move(occurrences), boost::any(std::move(value))});
    };
    if constexpr (Traits::shape == Shape::flag) {
        add({boost::none}, true);
    } else if constexpr (Traits::shape == Shape::counter) {
        add({boost::none, boost::none}, type::IncrementedFlag{2});
    } else if constexpr (Traits::shape == Shape::single) {
        using X = typename T::value_type;
        if constexpr (samples_detail::IsEnumOrAlternate<X>::value) {
            auto [text, word] = itemSample<typename X::Enumeration>(entry);
            add({text}, T(X(word)));
        }
        auto [text, value] = itemSample<X>(entry);
        add({text}, T(std::move(value)));
    } else if constexpr (Traits::shape == Shape::list) {
        // Two occurrences accumulate; where items split at commas, the second gives two.
        using X = typename T::value_type;
        const bool splits = ValueText<X>::splitInLists && (entry.flags() & valueMayNameOption) == 0;
        const auto [text, item] = itemSample<X>(entry);
        if (splits) {
            add({text, text + "," + text}, T{item, item, item});
        } else {
            add({text, text}, T{item, item});
        }
    } else if constexpr (Traits::shape == Shape::perOccurrence) {
        const std::string first = "-O1 main.c";
        const std::string second = "other.c";
        add({first, second}, T{{first, second}});
    } else {
        using M = typename decltype(T::entries)::value_type::second_type;
        const auto [text, macro] = itemSample<M>(entry);
        T value;
        value.entries = {{0, macro}, {0, macro}};
        add({text, text}, std::move(value));
    }
    return samples;
}

/// Values compare equal; macros by their macros in order, not by their places in the shared sequence.
template <class T>
bool sameValue(const T& a, const T& b) {
    if constexpr (OptionTraits<T>::shape == Shape::macros) {
        if (a.entries.size() != b.entries.size()) return false;
        for (std::size_t i = 0; i < a.entries.size(); ++i) {
            if (!(a.entries[i].second == b.entries[i].second)) return false;
        }
        return true;
    } else {
        return a == b;
    }
}

/// `-name` and the texts of the occurrences.
inline std::vector<std::string> argumentsOf(const std::string& name,
                                            const std::vector<boost::optional<std::string>>& occurrences) {
    std::vector<std::string> arguments;
    for (const auto& text : occurrences) {
        arguments.push_back("-" + name);
        if (text) arguments.push_back(*text);
    }
    return arguments;
}

}  // namespace orvanta::options::testing
