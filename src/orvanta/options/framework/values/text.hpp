#pragma once

/// How each value type reads from and writes to text.
///
/// `ValueText<X>` is the one place where a value type says how a command-line token becomes a value
/// (`read`), how the value is written in messages and domains (`write`) and on the canonical command
/// line (`writeCanonical`), what its value help looks like (`help`) and which sentence names its accepted
/// values (`accepted`). Readers throw `TextRefused` for a text that is no value; the option layer turns
/// that into the command-line error that names the option.

#include <orvanta/options/framework/values/enumeration.hpp>
#include <orvanta/options/framework/values/types.hpp>

#include <boost/optional.hpp>

#include <exception>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvanta::options {

/// A text that is no value of the type it was read as. `text` is the refused part of the token; `reason`,
/// when there is one, says why in a clause that the refusal's message shows before the type's
/// accepted-values sentence; `suggestion`, when there is one, is a value the reader would take instead.
struct ORVANTA_OPTIONS_EXPORT TextRefused : std::exception {
    explicit TextRefused(std::string refused) : text(std::move(refused)) {}
    TextRefused(std::string refused, std::string why) : text(std::move(refused)), reason(std::move(why)) {}
    const char* what() const noexcept override;
    std::string text;
    boost::optional<std::string> reason;
    boost::optional<std::string> suggestion;
};

template <class X>
struct ValueText;

namespace detail {

ORVANTA_OPTIONS_EXPORT bool readTruthValue(std::string_view text);
ORVANTA_OPTIONS_EXPORT unsigned int readUnsigned(std::string_view text);
ORVANTA_OPTIONS_EXPORT int readInt(std::string_view text);
ORVANTA_OPTIONS_EXPORT void writeInt(std::ostream& out, long long value);
/// The refusal of a list text, `text`, that holds an empty item.
ORVANTA_OPTIONS_EXPORT TextRefused emptyItemRefused(std::string_view text);
/// Splits a list at every comma outside a matching `(...)` or `<...>`, dropping blanks around items.
/// An empty text is the empty list; an empty item is refused.
ORVANTA_OPTIONS_EXPORT std::vector<std::string> splitList(std::string_view text);
/// The stream form of a path in messages: in double quotes, `"` and `&` preceded by `&`.
ORVANTA_OPTIONS_EXPORT void writeQuotedPath(std::ostream& out, const boost::filesystem::path& path);
ORVANTA_OPTIONS_EXPORT boost::filesystem::path readPath(std::string_view text);
ORVANTA_OPTIONS_EXPORT type::MacroDefine readMacroDefine(std::string_view text);
ORVANTA_OPTIONS_EXPORT void writeMacroDefine(std::ostream& out, const type::MacroDefine& macro);
ORVANTA_OPTIONS_EXPORT type::MacroUndefine readMacroUndefine(std::string_view text);
ORVANTA_OPTIONS_EXPORT CustomTargetTuple readCustomTarget(std::string_view text);
ORVANTA_OPTIONS_EXPORT void writeCustomTarget(std::ostream& out, const CustomTargetTuple& value);
ORVANTA_OPTIONS_EXPORT std::string customAlternativeMessage(const boost::optional<std::string>& enumerationMessage);

/// The whole text of a value as `write` produces it.
template <class X>
std::string textOf(const X& value) {
    std::ostringstream out;
    ValueText<X>::write(out, value);
    return out.str();
}

template <class X>
std::string canonicalTextOf(const X& value) {
    std::ostringstream out;
    ValueText<X>::writeCanonical(out, value);
    return out.str();
}

/// Most types write the same text in messages and on the canonical command line.
template <class X>
struct SameCanonical {
    static void writeCanonical(std::ostream& out, const X& value) { ValueText<X>::write(out, value); }
};

template <class X>
struct NoAcceptedValues {
    static boost::optional<std::string> accepted() { return boost::none; }
};

}  // namespace detail

template <>
struct ValueText<bool> : detail::SameCanonical<bool>, detail::NoAcceptedValues<bool> {
    static bool read(std::string_view text) { return detail::readTruthValue(text); }
    static void write(std::ostream& out, bool value) { out << (value ? "true" : "false"); }
    static std::string help() { return {}; }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<unsigned int> : detail::SameCanonical<unsigned int> {
    static unsigned int read(std::string_view text) { return detail::readUnsigned(text); }
    static void write(std::ostream& out, unsigned int value) { detail::writeInt(out, value); }
    static std::string help() { return "<number>"; }
    static boost::optional<std::string> accepted() {
        return std::string("Accepted values: whole numbers from 0 to 4294967295.");
    }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<int> : detail::SameCanonical<int>, detail::NoAcceptedValues<int> {
    static int read(std::string_view text) { return detail::readInt(text); }
    static void write(std::ostream& out, int value) { detail::writeInt(out, value); }
    static std::string help() { return "<integer>"; }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<char> : detail::SameCanonical<char>, detail::NoAcceptedValues<char> {
    static char read(std::string_view text) {
        if (text.size() != 1) throw TextRefused(std::string(text));
        return text[0];
    }
    static void write(std::ostream& out, char value) { out.put(value); }
    static std::string help() { return "<character>"; }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<std::string> : detail::SameCanonical<std::string>, detail::NoAcceptedValues<std::string> {
    static std::string read(std::string_view text) { return std::string(text); }
    static void write(std::ostream& out, const std::string& value) { out << value; }
    static std::string help() { return "<text>"; }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<type::FunctionName> : detail::SameCanonical<type::FunctionName>,
                                       detail::NoAcceptedValues<type::FunctionName> {
    static type::FunctionName read(std::string_view text) { return {std::string(text)}; }
    static void write(std::ostream& out, const type::FunctionName& value) { out << value.name; }
    static std::string help() { return "<function>"; }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<boost::filesystem::path> : detail::NoAcceptedValues<boost::filesystem::path> {
    static boost::filesystem::path read(std::string_view text) { return detail::readPath(text); }
    static void write(std::ostream& out, const boost::filesystem::path& value) { detail::writeQuotedPath(out, value); }
    static void writeCanonical(std::ostream& out, const boost::filesystem::path& value) { out << value.string(); }
    static std::string help() { return "<path>"; }
    static constexpr bool splitInLists = true;
};

namespace detail {
template <class Tag>
struct PathTag;
template <>
struct PathTag<type::detail::Directory_tag> {
    static constexpr const char* help = "<directory>";
};
template <>
struct PathTag<type::detail::File_tag> {
    static constexpr const char* help = "<file>";
};
template <>
struct PathTag<type::detail::ReadFileTag> {
    static constexpr const char* help = "<file>";
};

template <class Tag>
struct TextTag {
    static constexpr const char* help = "<name>";
};
template <>
struct TextTag<type::detail::Command_tag> {
    static constexpr const char* help = "<command>";
};
template <>
struct TextTag<type::detail::Type_tag> {
    static constexpr const char* help = "<type>";
};
template <>
struct TextTag<type::detail::Pragma_tag> {
    static constexpr const char* help = "<pragma>";
};
}  // namespace detail

/// A path is kept as typed and never opened: in messages it is quoted, on the canonical line it is not.
template <class Tag>
struct ValueText<type::Retype<boost::filesystem::path, Tag>> {
    using Value = type::Retype<boost::filesystem::path, Tag>;
    static Value read(std::string_view text) {
        if constexpr (std::is_same_v<Tag, type::detail::ReadFileTag>) {
            if (text.empty()) throw TextRefused(std::string(text));  // its accepted values say why
        }
        return Value(detail::readPath(text));
    }
    static void write(std::ostream& out, const Value& value) { detail::writeQuotedPath(out, value.value); }
    static void writeCanonical(std::ostream& out, const Value& value) { out << value.value.string(); }
    static std::string help() { return detail::PathTag<Tag>::help; }
    static boost::optional<std::string> accepted() {
        if constexpr (std::is_same_v<Tag, type::detail::ReadFileTag>) {
            return std::string("A file path must not be empty.");
        } else {
            return boost::none;
        }
    }
    static constexpr bool splitInLists = false;
};

template <class Tag>
struct ValueText<type::Retype<std::string, Tag>> : detail::SameCanonical<type::Retype<std::string, Tag>>,
                                                   detail::NoAcceptedValues<type::Retype<std::string, Tag>> {
    using Value = type::Retype<std::string, Tag>;
    static Value read(std::string_view text) { return Value(std::string(text)); }
    static void write(std::ostream& out, const Value& value) { out << value.value; }
    static std::string help() { return detail::TextTag<Tag>::help; }
    static constexpr bool splitInLists = true;
};

template <>
struct ORVANTA_OPTIONS_EXPORT ValueText<type::Program> : detail::SameCanonical<type::Program> {
    static type::Program read(std::string_view text);
    static void write(std::ostream& out, const type::Program& value) { out << value.text; }
    static std::string help() { return "<program>"; }
    static boost::optional<std::string> accepted() {
        return std::string("A program is a non-empty name without white space.");
    }
    static constexpr bool splitInLists = true;
};

template <>
struct ValueText<type::MacroDefine> : detail::SameCanonical<type::MacroDefine>,
                                      detail::NoAcceptedValues<type::MacroDefine> {
    static type::MacroDefine read(std::string_view text) { return detail::readMacroDefine(text); }
    static void write(std::ostream& out, const type::MacroDefine& value) { detail::writeMacroDefine(out, value); }
    static std::string help() { return "<NAME[(parameters)][=text]>"; }
};

template <>
struct ValueText<type::MacroUndefine> : detail::SameCanonical<type::MacroUndefine>,
                                        detail::NoAcceptedValues<type::MacroUndefine> {
    static type::MacroUndefine read(std::string_view text) { return detail::readMacroUndefine(text); }
    static void write(std::ostream& out, const type::MacroUndefine& value) { out << value.name; }
    static std::string help() { return "<NAME>"; }
};

template <>
struct ValueText<CustomTargetTuple> : detail::SameCanonical<CustomTargetTuple>,
                                      detail::NoAcceptedValues<CustomTargetTuple> {
    static CustomTargetTuple read(std::string_view text) { return detail::readCustomTarget(text); }
    static void write(std::ostream& out, const CustomTargetTuple& value) { detail::writeCustomTarget(out, value); }
    static std::string help() { return "string"; }
};

template <TableEnumeration E>
struct ValueText<E> : detail::SameCanonical<E> {
    /// A token must be exactly one word of E: no blank before or after it.
    static E read(std::string_view text) {
        if (const auto value = readWord(text)) return *value;
        throw refusal(text);
    }
    /// The refusal of a text that is no word of E, suggesting the word it differs from only by case.
    static TextRefused refusal(std::string_view text) {
        TextRefused refused{std::string(text)};
        if (const auto word = enumTableOf<E>().wordDifferingInCase(text)) refused.suggestion = std::string(*word);
        return refused;
    }
    static boost::optional<E> readWord(std::string_view text) {
        for (const char c : text) {
            if (c == ' ' || (c >= '\t' && c <= '\r')) return boost::none;
        }
        if (text.empty()) return boost::none;
        if (const auto value = enumTableOf<E>().find(text)) return static_cast<E>(*value);
        return boost::none;
    }
    static void write(std::ostream& out, E value) { detail::writeEnum(out, enumTableOf<E>(), static_cast<int>(value)); }
    static std::string help() { return wordsJoined(); }
    static std::string wordsJoined() {
        std::string words;
        for (const auto word : enumTableOf<E>().shownWords()) {
            if (!words.empty()) words += '|';
            words += word;
        }
        return words;
    }
    static boost::optional<std::string> accepted() { return enumTableOf<E>().acceptedValues(); }
    static constexpr bool splitInLists = true;
};

/// A list value: items split at commas (see `detail::splitList`) and joined by commas.
template <class X>
struct ValueText<std::vector<X>> : detail::SameCanonical<std::vector<X>>, detail::NoAcceptedValues<std::vector<X>> {
    static std::vector<X> read(std::string_view text) {
        std::vector<X> items;
        for (const auto& item : detail::splitList(text)) items.push_back(ValueText<X>::read(item));
        return items;
    }
    static void write(std::ostream& out, const std::vector<X>& value) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i != 0) out << ',';
            ValueText<X>::writeCanonical(out, value[i]);
        }
    }
    static std::string help() { return ValueText<X>::help() + ",..."; }
};

template <class V>
struct ValueText<type::CustomValue<V>> : detail::SameCanonical<type::CustomValue<V>>,
                                         detail::NoAcceptedValues<type::CustomValue<V>> {
    /// The text after "custom=" is read as V: a list splits at commas, a single name is kept whole.
    static type::CustomValue<V> read(std::string_view text) {
        const std::string& prefix = type::customValuePrefix();
        if (text.substr(0, prefix.size()) != prefix) throw TextRefused(std::string(text));
        return {ValueText<V>::read(text.substr(prefix.size()))};
    }
    static void write(std::ostream& out, const type::CustomValue<V>& value) {
        out << type::customValuePrefix();
        ValueText<V>::write(out, value.value);
    }
    static std::string help() { return type::customValuePrefix() + ValueText<V>::help(); }
};

template <class E, class A>
struct ValueText<type::EnumOrAlternate<E, A>> : detail::NoAcceptedValues<type::EnumOrAlternate<E, A>> {
    using Value = type::EnumOrAlternate<E, A>;
    static constexpr bool isCustom = !std::is_same_v<A, type::File>;

    /// A word of E if the token is one, else the alternative: "custom=..." or, for a file, any path.
    static Value read(std::string_view text) {
        if (const auto word = ValueText<E>::readWord(text)) return Value(*word);
        if constexpr (isCustom) {
            if (!text.starts_with(type::customValuePrefix())) throw ValueText<E>::refusal(text);
        } else if (text.empty()) {
            throw TextRefused(std::string(text), "an empty text is neither a word nor a file");
        }
        return Value(ValueText<A>::read(text));
    }
    static void write(std::ostream& out, const Value& value) {
        if (value.holdsEnumeration()) return ValueText<E>::write(out, value.enumeration());
        ValueText<A>::write(out, value.alternative());
    }
    static void writeCanonical(std::ostream& out, const Value& value) {
        if (value.holdsEnumeration()) return ValueText<E>::write(out, value.enumeration());
        ValueText<A>::writeCanonical(out, value.alternative());
    }
    static std::string help() { return ValueText<E>::wordsJoined() + "|" + ValueText<A>::help(); }
    static boost::optional<std::string> accepted() {
        if constexpr (isCustom) {
            return detail::customAlternativeMessage(ValueText<E>::accepted());
        } else {
            return ValueText<E>::accepted();
        }
    }
    static constexpr bool splitInLists = true;
};

}  // namespace orvanta::options

namespace orvanta::options {

template <>
struct ValueText<type::IncrementedFlag> : detail::SameCanonical<type::IncrementedFlag>,
                                          detail::NoAcceptedValues<type::IncrementedFlag> {
    static void write(std::ostream& out, const type::IncrementedFlag& value) { detail::writeInt(out, value.count); }
    static std::string help() { return {}; }
};

template <>
struct ValueText<type::OptionsForSources> : detail::SameCanonical<type::OptionsForSources>,
                                            detail::NoAcceptedValues<type::OptionsForSources> {
    static void write(std::ostream& out, const type::OptionsForSources& value) {
        for (std::size_t i = 0; i < value.texts.size(); ++i) out << (i == 0 ? "" : ",") << value.texts[i];
    }
    static std::string help() { return "<options>"; }
};

/// A macro list has no text of its own: its macros are written one by one, in reading order.
template <class M>
struct ValueText<type::SharingVariable<M>> : detail::SameCanonical<type::SharingVariable<M>>,
                                             detail::NoAcceptedValues<type::SharingVariable<M>> {
    static void write(std::ostream&, const type::SharingVariable<M>&) {}
    static std::string help() { return ValueText<M>::help(); }
};

}  // namespace orvanta::options

namespace orvanta::options::type {

/// Values of this namespace write their message text on a stream.
template <class T>
requires requires(std::ostream& out, const T& value) { ValueText<T>::write(out, value); }
std::ostream& operator<<(std::ostream& out, const T& value) {
    ValueText<T>::write(out, value);
    return out;
}

}  // namespace orvanta::options::type

namespace orvanta::options {

/// A custom target is a `std::tuple`, whose only associated namespace is `std`: this writer is found by
/// ordinary lookup inside this namespace, not by argument-dependent lookup. Elsewhere use `ValueText`.
inline std::ostream& operator<<(std::ostream& out, const CustomTargetTuple& value) {
    ValueText<CustomTargetTuple>::write(out, value);
    return out;
}

}  // namespace orvanta::options
