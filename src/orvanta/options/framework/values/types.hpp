#pragma once

/// The value types of the catalogue's options.
///
/// Every option holds one of these (or a `bool`, a number, a text, an enumeration), wrapped in
/// `boost::optional` when it takes a single value and in `std::vector` when it takes a list. Each type
/// compares and orders by its contents; how it reads and writes itself is `ValueText<T>` (text.hpp).

#include <orvanta/options/framework/export.hpp>

#include <boost/any.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

#include <compare>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace orvanta::options::type {

namespace detail {
struct Directory_tag {};
struct File_tag {};
struct ReadFileTag {};
struct Command_tag {};
struct SfrType_tag {};
struct Type_tag {};
struct Pragma_tag {};
struct CriticalSection_tag {};
struct ModulePrecision_tag {};
struct Feature_tag {};
struct Variable_tag {};
}  // namespace detail

/// A value of type V made a distinct type by an empty tag: a file path is not a directory path.
template <class V, class Tag>
struct Retype {
    V value;

    Retype() = default;
    Retype(V v) : value(std::move(v)) {}  // NOLINT(google-explicit-constructor): a tagged V is a V

    friend bool operator==(const Retype& a, const Retype& b) { return a.value == b.value; }
    friend bool operator<(const Retype& a, const Retype& b) { return a.value < b.value; }
};

using Directory = Retype<boost::filesystem::path, detail::Directory_tag>;
using File = Retype<boost::filesystem::path, detail::File_tag>;
using ReadFile = Retype<boost::filesystem::path, detail::ReadFileTag>;
using Command = Retype<std::string, detail::Command_tag>;
using SfrType = Retype<std::string, detail::SfrType_tag>;
using TypeName = Retype<std::string, detail::Type_tag>;
using Pragma = Retype<std::string, detail::Pragma_tag>;
using CriticalSection = Retype<std::string, detail::CriticalSection_tag>;
using ModulePrecision = Retype<std::string, detail::ModulePrecision_tag>;
using Feature = Retype<std::string, detail::Feature_tag>;
using Variable = Retype<std::string, detail::Variable_tag>;

/// One function name of a list of functions, kept as written (`f(int, char)`, `v<a,b>::g`).
struct FunctionName {
    std::string name;

    friend bool operator==(const FunctionName&, const FunctionName&) = default;
    friend auto operator<=>(const FunctionName&, const FunctionName&) = default;
};

/// The name of a program: a non-empty text without white space.
struct Program {
    std::string text;

    friend bool operator==(const Program&, const Program&) = default;
    friend auto operator<=>(const Program&, const Program&) = default;
};

/// One `-D` macro: `NAME`, `NAME=text`, `NAME(a,b)` or `NAME(a,b)=text`.
struct ORVANTA_OPTIONS_EXPORT MacroDefine {
    std::string name;
    /// The parameter list when the macro is function-like; an empty list is `NAME()`.
    boost::optional<std::vector<std::string>> parameters;
    /// The replacement text after `=`; `NAME=` has an empty one, `NAME` none.
    boost::optional<std::string> value;

    friend bool operator==(const MacroDefine&, const MacroDefine&) = default;
    friend bool operator<(const MacroDefine& a, const MacroDefine& b) {
        return std::tie(a.name, a.parameters, a.value) < std::tie(b.name, b.parameters, b.value);
    }
};

/// One `-U` macro.
struct MacroUndefine {
    std::string name;

    friend bool operator==(const MacroUndefine&, const MacroUndefine&) = default;
    friend auto operator<=>(const MacroUndefine&, const MacroUndefine&) = default;
};

/// The counting flag: how often it was given, staying at its maximum.
struct IncrementedFlag {
    std::uint16_t count = 0;

    void increment() {
        if (count != UINT16_MAX) ++count;
    }

    friend bool operator==(const IncrementedFlag&, const IncrementedFlag&) = default;
    friend auto operator<=>(const IncrementedFlag&, const IncrementedFlag&) = default;
};

/// Options that apply to particular sources: one text per occurrence, as typed.
struct OptionsForSources {
    std::vector<std::string> texts;

    friend bool operator==(const OptionsForSources&, const OptionsForSources&) = default;
    friend auto operator<=>(const OptionsForSources&, const OptionsForSources&) = default;
};

/// The text that introduces a custom value: "custom=".
ORVANTA_OPTIONS_EXPORT const std::string& customValuePrefix();

/// The custom alternative of an enumeration-or-custom value, written "custom=" and V.
template <class V>
struct CustomValue {
    V value;

    friend bool operator==(const CustomValue& a, const CustomValue& b) { return a.value == b.value; }
    friend bool operator<(const CustomValue& a, const CustomValue& b) { return a.value < b.value; }
};

/// Either a word of the enumeration E or an alternative A. Every enumeration value orders before every
/// alternative.
template <class E, class A>
struct EnumOrAlternate {
    using Enumeration = E;
    using Alternative = A;

    std::variant<E, A> held;

    EnumOrAlternate() = default;
    EnumOrAlternate(E e) : held(e) {}             // NOLINT(google-explicit-constructor)
    EnumOrAlternate(A a) : held(std::move(a)) {}  // NOLINT(google-explicit-constructor)

    bool holdsEnumeration() const { return held.index() == 0; }
    E enumeration() const { return std::get<0>(held); }
    const A& alternative() const { return std::get<1>(held); }

    friend bool operator==(const EnumOrAlternate& a, const EnumOrAlternate& b) { return a.held == b.held; }
    friend bool operator<(const EnumOrAlternate& a, const EnumOrAlternate& b) {
        if (a.held.index() != b.held.index()) return a.held.index() < b.held.index();
        if (a.holdsEnumeration()) return static_cast<int>(a.enumeration()) < static_cast<int>(b.enumeration());
        return a.alternative() < b.alternative();
    }
};

/// The shared base of the `-D` and `-U` lists, through which a group's macros are merged back into
/// the order in which they were read.
struct ORVANTA_OPTIONS_EXPORT SharingVariable_base {
    virtual ~SharingVariable_base();
    /// Each value as its sequence number and a copy of its macro, in list order.
    virtual std::vector<std::pair<std::uint64_t, boost::any>> sharedValues() const = 0;

protected:
    SharingVariable_base() = default;
    SharingVariable_base(const SharingVariable_base&) = default;
    SharingVariable_base& operator=(const SharingVariable_base&) = default;
};

/// A list of macros of one kind, each with the number that places it among the macros of both kinds.
template <class M>
struct SharingVariable final : SharingVariable_base {
    std::vector<std::pair<std::uint64_t, M>> entries;

    std::vector<std::pair<std::uint64_t, boost::any>> sharedValues() const override {
        std::vector<std::pair<std::uint64_t, boost::any>> numbered;
        numbered.reserve(entries.size());
        for (const auto& [number, macro] : entries) numbered.emplace_back(number, macro);
        return numbered;
    }

    friend bool operator==(const SharingVariable& a, const SharingVariable& b) { return a.entries == b.entries; }
    friend bool operator<(const SharingVariable& a, const SharingVariable& b) { return a.entries < b.entries; }
};

/// The next number of the process-wide sequence shared by `-D` and `-U`; never reset.
ORVANTA_OPTIONS_EXPORT std::uint64_t nextMacroSequenceNumber();

}  // namespace orvanta::options::type

namespace orvanta::options {

/// A custom target: a truth value, twelve integers and four texts, written as 17 fields joined by ",".
using CustomTargetTuple = std::tuple<bool, int, int, int, int, int, int, int, int, int, int, int, int, std::string,
                                     std::string, std::string, std::string>;

}  // namespace orvanta::options
