#pragma once

/// What the shape of an option's value type decides: a plain flag, the counting flag, a single value, a
/// list, one text per occurrence, or a macro list. `OptionTraits<T>` reads one occurrence into the value
/// stored so far, writes canonical entries, tells whether a value holds another, and names the type whose
/// values the option's domains hold.

#include <orvanta/options/framework/options/canonical.hpp>
#include <orvanta/options/framework/values/custom_domain.hpp>

#include <boost/any.hpp>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace orvanta::options {

enum class Shape { flag, counter, single, list, perOccurrence, macros };

using CanonicalOut = std::back_insert_iterator<CanonicalEntries>;

/// A single-valued option given a second time.
struct RepeatedOccurrence {};

/// The domain class of a value type: enumeration-or-custom values keep their two kinds apart.
template <class U>
struct DomainClass {
    using type = Domain_impl<U>;
};
template <class E, class V>
struct DomainClass<type::EnumOrAlternate<E, type::CustomValue<V>>> {
    using type = CustomDomain<E, V>;
};

template <class X>
void appendCanonicalOption(const std::string& optionName, CanonicalOut out, const X& value) {
    *out = CanonicalCommandLine::Option("-" + optionName, detail::canonicalTextOf(value));
}

template <class T>
struct OptionTraits;

template <>
struct OptionTraits<bool> {
    static constexpr Shape shape = Shape::flag;
    using Element = bool;
    static void readOccurrence(boost::any& store, std::string_view, bool) { store = true; }
    static bool fromText(std::string_view text) { return ValueText<bool>::read(text); }
    static void canonical(const std::string& name, CanonicalOut out, bool value) {
        if (value) *out = CanonicalCommandLine::Option("-" + name);
    }
    static bool holds(bool current, bool wanted) { return current == wanted; }
    static const bool& element(const bool& value) { return value; }
    static std::string help() { return {}; }
    static boost::optional<std::string> accepted() { return boost::none; }
};

template <>
struct OptionTraits<type::IncrementedFlag> {
    static constexpr Shape shape = Shape::counter;
    using Element = type::IncrementedFlag;
    static void readOccurrence(boost::any& store, std::string_view, bool) {
        if (store.empty()) store = type::IncrementedFlag{};
        boost::any_cast<type::IncrementedFlag&>(store).increment();
    }
    static type::IncrementedFlag fromText(std::string_view text) {
        const unsigned int count = detail::readUnsigned(text);
        return {static_cast<std::uint16_t>(std::min<unsigned int>(count, UINT16_MAX))};
    }
    static void canonical(const std::string& name, CanonicalOut out, const type::IncrementedFlag& value) {
        for (unsigned i = 0; i < value.count; ++i) *out = CanonicalCommandLine::Option("-" + name);
    }
    static bool holds(const Element& current, const Element& wanted) { return current == wanted; }
    static const Element& element(const Element& value) { return value; }
    static std::string help() { return {}; }
    static boost::optional<std::string> accepted() { return boost::none; }
};

template <class X>
struct OptionTraits<boost::optional<X>> {
    static constexpr Shape shape = Shape::single;
    using Element = X;
    static void readOccurrence(boost::any& store, std::string_view token, bool) {
        if (!store.empty()) throw RepeatedOccurrence{};
        store = boost::optional<X>(ValueText<X>::read(token));
    }
    static boost::optional<X> fromText(std::string_view text) { return ValueText<X>::read(text); }
    static void canonical(const std::string& name, CanonicalOut out, const boost::optional<X>& value) {
        if (value) appendCanonicalOption(name, out, *value);
    }
    static bool holds(const boost::optional<X>& current, const boost::optional<X>& wanted) { return current == wanted; }
    static const X& element(const boost::optional<X>& value) { return value.value(); }
    static std::string help() { return ValueText<X>::help(); }
    static boost::optional<std::string> accepted() { return ValueText<X>::accepted(); }
};

/// A list accumulates over its occurrences. Its items split at commas unless the item type is a path or
/// the option takes one item per occurrence (flag 2).
template <class X>
struct OptionTraits<std::vector<X>> {
    static constexpr Shape shape = Shape::list;
    using Element = std::vector<X>;
    static void readOccurrence(boost::any& store, std::string_view token, bool oneItemPerOccurrence) {
        if (store.empty()) store = std::vector<X>{};
        auto& items = boost::any_cast<std::vector<X>&>(store);
        if (oneItemPerOccurrence || !ValueText<X>::splitInLists) {
            items.push_back(ValueText<X>::read(token));
        } else {
            if (token.empty()) throw detail::emptyItemRefused(token);
            for (const auto& item : detail::splitList(token)) items.push_back(ValueText<X>::read(item));
        }
    }
    /// A rule's value text for a list of plain texts is one item, and so is a path list's text, commas
    /// included; other lists split as on the command line.
    static std::vector<X> fromText(std::string_view text) {
        if constexpr (std::is_same_v<X, std::string> || !ValueText<X>::splitInLists) {
            return {ValueText<X>::read(text)};
        } else {
            return ValueText<std::vector<X>>::read(text);
        }
    }
    static void canonical(const std::string& name, CanonicalOut out, const std::vector<X>& value) {
        for (const X& item : value) appendCanonicalOption(name, out, item);
    }
    /// A list has a value when it contains every item of it.
    static bool holds(const std::vector<X>& current, const std::vector<X>& wanted) {
        for (const X& item : wanted) {
            if (std::find(current.begin(), current.end(), item) == current.end()) return false;
        }
        return true;
    }
    static const Element& element(const Element& value) { return value; }
    static std::string help() {
        return ValueText<X>::splitInLists ? ValueText<X>::help() + ",..." : ValueText<X>::help();
    }
    static boost::optional<std::string> accepted() { return boost::none; }
};

template <>
struct OptionTraits<type::OptionsForSources> {
    static constexpr Shape shape = Shape::perOccurrence;
    using Element = type::OptionsForSources;
    static void readOccurrence(boost::any& store, std::string_view token, bool) {
        if (store.empty()) store = type::OptionsForSources{};
        boost::any_cast<type::OptionsForSources&>(store).texts.emplace_back(token);
    }
    static type::OptionsForSources fromText(std::string_view text) { return {{std::string(text)}}; }
    static void canonical(const std::string& name, CanonicalOut out, const type::OptionsForSources& value) {
        for (const auto& text : value.texts) *out = CanonicalCommandLine::Option("-" + name, text);
    }
    static bool holds(const Element& current, const Element& wanted) { return current == wanted; }
    static const Element& element(const Element& value) { return value; }
    static std::string help() { return ValueText<Element>::help(); }
    static boost::optional<std::string> accepted() { return boost::none; }
};

/// `-D` and `-U`: every occurrence appends one macro, numbered in the sequence shared by both, in place.
template <class M>
struct OptionTraits<type::SharingVariable<M>> {
    static constexpr Shape shape = Shape::macros;
    using Element = type::SharingVariable<M>;
    static void readOccurrence(boost::any& store, std::string_view token, bool) {
        M macro = ValueText<M>::read(token);
        if (store.empty()) store = Element{};
        boost::any_cast<Element&>(store).entries.emplace_back(type::nextMacroSequenceNumber(), std::move(macro));
    }
    /// A macro converted from its text takes the next number too.
    static Element fromText(std::string_view text) {
        M macro = ValueText<M>::read(text);
        Element list;
        list.entries.emplace_back(type::nextMacroSequenceNumber(), std::move(macro));
        return list;
    }
    /// Macros are written by their group, merged across both lists in reading order.
    static void canonical(const std::string&, CanonicalOut, const Element&) {}
    static bool holds(const Element& current, const Element& wanted) { return current == wanted; }
    static const Element& element(const Element& value) { return value; }
    static std::string help() { return ValueText<M>::help(); }
    static boost::optional<std::string> accepted() { return boost::none; }
};

}  // namespace orvanta::options
