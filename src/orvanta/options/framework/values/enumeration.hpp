#pragma once

/// Enumerations from one word table.
///
/// A group writes its enumeration once, as a table of words, and declares it in its header:
///
///     #define ORVANTA_REPORT_FORMATS(WORD, ALSO) WORD(HTML, "HTML") WORD(PDF, "PDF") WORD(Word, "Word")
///     namespace Reporting_Types { ORVANTA_ENUM(ReportOutputFormat, ORVANTA_REPORT_FORMATS) }
///
/// and defines its words in its source file, saying whether a reader folds case:
///
///     namespace Reporting_Types { ORVANTA_ENUM_WORDS(ReportOutputFormat, ORVANTA_REPORT_FORMATS, anyCase) }
///
/// `WORD(enumerator, "word")` is a value, numbered from 0 in table order and printed as its word;
/// `WORD(enumerator, "word", unofficial)` is left out of help and accepted-values sentences;
/// `ALSO(enumerator, "spelling")` is a further spelling that a reader accepts for a value.

#include <orvanta/options/framework/export.hpp>

#include <concepts>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::options {

/// Whether a reader lower-cases a word (with the global locale) before it compares it.
enum class CaseRule { anyCase, exactCase };

/// The words of one enumeration, indexed by the enumerator's number.
class ORVANTA_OPTIONS_EXPORT EnumTable {
public:
    struct Word {
        std::string_view text;
        bool official;
    };
    struct Spelling {
        std::string_view text;
        int value;
    };

    EnumTable(CaseRule rule, std::vector<Word> words, std::vector<Spelling> spellings);

    std::size_t size() const { return words_.size(); }
    bool isOfficial(int value) const {
        return !word(value).empty() && words_[static_cast<std::size_t>(value)].official;
    }
    /// The printed word of a value; empty for a number outside the enumeration.
    std::string_view word(int value) const;
    /// The value a single word stands for, or nothing. The word must be the whole text.
    std::optional<int> find(std::string_view text) const;
    /// The word or spelling of an official value that differs from `text` only by the case of its ASCII
    /// letters, for a table whose reader compares as typed; nothing for a table that folds case.
    std::optional<std::string_view> wordDifferingInCase(std::string_view text) const;
    /// The words that help and messages show: the official ones, in value order.
    std::vector<std::string_view> shownWords() const;
    /// "Accepted values: a, b, c."
    std::string acceptedValues() const;
    bool hasUnofficialWords() const;

private:
    CaseRule rule_;
    std::vector<Word> words_;
    std::vector<Spelling> spellings_;
    std::vector<std::string> folded_;  // what each word and spelling matches, after case folding
};

namespace detail {
/// `c`, an ASCII capital made small.
constexpr char asciiLowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
/// Whether two texts differ at most by the case of their ASCII letters.
constexpr bool sameButCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLowered(a[i]) != asciiLowered(b[i])) return false;
    }
    return true;
}

ORVANTA_OPTIONS_EXPORT std::ostream& writeEnum(std::ostream& out, const EnumTable& table, int value);
/// Reads one whitespace-delimited word; throws `boost::bad_lexical_cast` when it is no word of the table.
ORVANTA_OPTIONS_EXPORT int readEnum(std::istream& in, const EnumTable& table);
}  // namespace detail

/// The table of an enumeration, found by argument-dependent lookup on its namespace.
template <class E>
const EnumTable& enumTableOf() {
    return enumTable(E{});
}

template <class E>
concept TableEnumeration = requires(E e) {
    { enumTable(e) } -> std::same_as<const EnumTable&>;
};

/// The whole set of values of an enumeration-like type.
template <class E>
struct Enum {
    static const std::set<E>& whole() {
        static const std::set<E> values = [] {
            std::set<E> all;
            for (std::size_t i = 0; i < enumTableOf<E>().size(); ++i) all.insert(all.end(), static_cast<E>(i));
            return all;
        }();
        return values;
    }
    /// The values that help and messages show.
    static const std::set<E>& wholeOfficial() {
        static const std::set<E> values = [] {
            std::set<E> shown;
            for (std::size_t i = 0; i < enumTableOf<E>().size(); ++i) {
                if (enumTableOf<E>().isOfficial(static_cast<int>(i))) shown.insert(static_cast<E>(i));
            }
            return shown;
        }();
        return values;
    }
};

template <>
struct ORVANTA_OPTIONS_EXPORT Enum<bool> {
    static const std::set<bool>& whole();
};

}  // namespace orvanta::options

#define ORVANTA_DETAIL_ENUMERATOR(enumerator, ...) enumerator,
#define ORVANTA_DETAIL_IGNORE(...)
#define ORVANTA_DETAIL_WORD(enumerator, text, ...) {text, true __VA_OPT__(&&false)},
#define ORVANTA_DETAIL_SPELLING(enumerator, text) {text, static_cast<int>(Enumeration::enumerator)},

/// Declares the enumeration `name` with the enumerators of `TABLE`, its reader, writer and table.
#define ORVANTA_ENUM(name, TABLE)                                                          \
    enum class name : int { TABLE(ORVANTA_DETAIL_ENUMERATOR, ORVANTA_DETAIL_IGNORE) };     \
    ORVANTA_OPTIONS_EXPORT std::ostream& operator<<(std::ostream& out, const name& value); \
    ORVANTA_OPTIONS_EXPORT std::istream& operator>>(std::istream& in, name& value);        \
    ORVANTA_OPTIONS_EXPORT const ::orvanta::options::EnumTable& enumTable(name);

/// Defines the table, reader and writer that `ORVANTA_ENUM` declared.
#define ORVANTA_ENUM_WORDS(name, TABLE, caseRule)                                                                  \
    const ::orvanta::options::EnumTable& enumTable(name) {                                                         \
        using Enumeration [[maybe_unused]] = name;                                                                 \
        static const ::orvanta::options::EnumTable table{::orvanta::options::CaseRule::caseRule,                   \
                                                         {TABLE(ORVANTA_DETAIL_WORD, ORVANTA_DETAIL_IGNORE)},      \
                                                         {TABLE(ORVANTA_DETAIL_IGNORE, ORVANTA_DETAIL_SPELLING)}}; \
        return table;                                                                                              \
    }                                                                                                              \
    std::ostream& operator<<(std::ostream& out, const name& value) {                                               \
        return ::orvanta::options::detail::writeEnum(out, enumTable(value), static_cast<int>(value));              \
    }                                                                                                              \
    std::istream& operator>>(std::istream& in, name& value) {                                                      \
        value = static_cast<name>(::orvanta::options::detail::readEnum(in, enumTable(value)));                     \
        return in;                                                                                                 \
    }
