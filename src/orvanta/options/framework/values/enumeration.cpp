/*
 * Turns enumeration values into words and words back into values through a word table. The
 * constructor keeps a folded copy of words and spellings; find folds its text by the same rule and
 * compares whole strings, while output uses the word as declared. The stream helpers at the end
 * wrap these two lookups.
 */
#include <orvanta/options/framework/values/enumeration.hpp>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <istream>
#include <locale>
#include <ostream>

namespace orvanta::options {

namespace {

std::string foldCase(std::string_view text, CaseRule rule) {
    std::string folded(text);
    if (rule == CaseRule::anyCase) {
        // A default-constructed locale is a copy of the global one as it stands at this call.
        const std::locale global;
        const auto& ctype = std::use_facet<std::ctype<char>>(global);
        ctype.tolower(folded.data(), folded.data() + folded.size());
    }
    return folded;
}

}  // namespace

EnumTable::EnumTable(CaseRule rule, std::vector<Word> words, std::vector<Spelling> spellings)
    : rule_(rule), words_(std::move(words)), spellings_(std::move(spellings)) {
    // The words are the table's own and plain ASCII; folding them once here is the same as folding
    // them at every comparison.
    for (const auto& word : words_) folded_.push_back(foldCase(word.text, rule_));
    for (const auto& spelling : spellings_) folded_.push_back(foldCase(spelling.text, rule_));
}

std::string_view EnumTable::word(int value) const {
    // The empty result also guards isOfficial, which indexes words_ only when the word it gets
    // back is not empty.
    if (value < 0 || static_cast<std::size_t>(value) >= words_.size()) return {};
    return words_[static_cast<std::size_t>(value)].text;
}

std::optional<int> EnumTable::find(std::string_view text) const {
    const std::string folded = foldCase(text, rule_);
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        if (folded_[i] != folded) continue;
        // folded_ holds the words first, then the spellings: with three words, index 1 is value 1,
        // while index 4 gives the value of spellings_[1].
        if (i < words_.size()) return static_cast<int>(i);
        return spellings_[i - words_.size()].value;
    }
    return std::nullopt;
}

// Identical text matches too, so a result means a difference in case only once find has returned
// nothing.
std::optional<std::string_view> EnumTable::wordDifferingInCase(std::string_view text) const {
    if (rule_ == CaseRule::anyCase) return std::nullopt;
    for (const auto& word : words_) {
        if (word.official && detail::sameButCase(word.text, text)) return word.text;
    }
    for (const auto& spelling : spellings_) {
        // A spelling has no official flag of its own; the word of its value decides.
        if (isOfficial(spelling.value) && detail::sameButCase(spelling.text, text)) return spelling.text;
    }
    return std::nullopt;
}

std::vector<std::string_view> EnumTable::shownWords() const {
    std::vector<std::string_view> shown;
    for (const auto& word : words_) {
        if (word.official) shown.push_back(word.text);
    }
    return shown;
}

std::string EnumTable::acceptedValues() const {
    std::string text = "Accepted values: ";
    const auto shown = shownWords();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i != 0) text += ", ";
        text += shown[i];
    }
    return text + ".";
}

bool EnumTable::hasUnofficialWords() const { return shownWords().size() != words_.size(); }

namespace detail {

std::ostream& writeEnum(std::ostream& out, const EnumTable& table, int value) {
    // One string insertion: the stream's width, fill and adjustment apply to the word, and the width is reset.
    return out << table.word(value);
}

int readEnum(std::istream& in, const EnumTable& table) {
    std::string word;
    in >> word;
    if (const auto value = table.find(word)) return *value;
    // The throw comes before the operator>> of an enumeration assigns, so a failed read leaves its
    // target unchanged.
    throw boost::bad_lexical_cast();
}

}  // namespace detail

const std::set<bool>& Enum<bool>::whole() {
    static const std::set<bool> values{false, true};
    return values;
}

}  // namespace orvanta::options
