#include <orvanta/options/framework/values/text.hpp>

#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <limits>

namespace orvanta::options {

const char* TextRefused::what() const noexcept { return "text refused"; }

namespace type {

const std::string& customValuePrefix() {
    static const std::string prefix = "custom=";
    return prefix;
}

SharingVariable_base::~SharingVariable_base() = default;

std::uint64_t nextMacroSequenceNumber() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace type

type::Program ValueText<type::Program>::read(std::string_view text) {
    if (text.empty()) throw TextRefused(std::string(text));
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) throw TextRefused(std::string(text));
    }
    return {std::string(text)};
}

namespace detail {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

bool isIdentifier(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    for (const char c : text) {
        if (!isIdentifierChar(c)) return false;
    }
    return true;
}

/// Marks the brackets that belong to an operator's name (`operator<`, `operator->`, `operator()`), which
/// are ordinary characters.
std::vector<bool> operatorCharacters(std::string_view text) {
    std::vector<bool> ordinary(text.size(), false);
    constexpr std::string_view keyword = "operator";
    for (std::size_t at = text.find(keyword); at != std::string_view::npos; at = text.find(keyword, at + 1)) {
        if (at > 0 && isIdentifierChar(text[at - 1])) continue;
        std::size_t i = at + keyword.size();
        if (i < text.size() && isIdentifierChar(text[i])) continue;
        while (i < text.size() && isBlank(text[i])) ++i;
        if (text.substr(i, 2) == "()") {
            ordinary[i] = ordinary[i + 1] = true;
            continue;
        }
        constexpr std::string_view symbols = "<>=-*!+/%^&|~";
        while (i < text.size() && symbols.find(text[i]) != std::string_view::npos) ordinary[i++] = true;
    }
    return ordinary;
}

}  // namespace

bool readTruthValue(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw TextRefused(std::string(text));
}

namespace {

/// A whole number in decimal, in range, after an optional "+" (or "-" for a signed type) and nothing else.
template <class N>
N readWholeNumber(std::string_view text) {
    const char sign = text.empty() ? '\0' : text.front();
    const bool hasSign = sign == '+' || (std::is_signed_v<N> && sign == '-');
    const std::string_view digits = hasSign ? text.substr(1) : text;
    const std::string_view number = sign == '+' ? digits : text;  // from_chars reads a "-" but no "+"
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) {
        throw TextRefused(std::string(text));
    }
    N value = 0;
    const auto* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end) throw TextRefused(std::string(text));
    return value;
}

}  // namespace

unsigned int readUnsigned(std::string_view text) { return readWholeNumber<unsigned int>(text); }

int readInt(std::string_view text) { return readWholeNumber<int>(text); }

void writeInt(std::ostream& out, long long value) {
    // Written by hand rather than through the stream, whose locale may group digits.
    std::array<char, 24> digits{};
    const auto [stop, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.write(digits.data(), stop - digits.data());
}

TextRefused emptyItemRefused(std::string_view text) { return TextRefused(std::string(text), "an item is empty"); }

std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> items;
    if (trimmed(text).empty()) {
        if (!text.empty()) throw emptyItemRefused(text);
        return items;
    }
    // Pair the brackets first: a comma is protected only by a bracket that has a partner. Each opening
    // bracket is pushed once and popped once, so the pass stays linear however deep the nesting.
    const std::vector<bool> ordinary = operatorCharacters(text);
    std::vector<int> depthChange(text.size() + 1, 0);
    std::vector<std::size_t> open;
    std::array<std::size_t, 2> openCount{0, 0};
    const auto kindOf = [](char c) { return (c == '(' || c == ')') ? 0 : 1; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (ordinary[i]) continue;
        if (c == '(' || c == '<') {
            open.push_back(i);
            ++openCount[kindOf(c)];
        } else if (c == ')' || c == '>') {
            const int kind = kindOf(c);
            if (openCount[kind] == 0) continue;
            while (kindOf(text[open.back()]) != kind) {
                --openCount[kindOf(text[open.back()])];
                open.pop_back();
            }
            ++depthChange[open.back()];
            --depthChange[i + 1];
            --openCount[kind];
            open.pop_back();
        }
    }
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        depth += depthChange[i];
        if (i == text.size() || (text[i] == ',' && depth == 0)) {
            const auto item = trimmed(text.substr(start, i - start));
            if (item.empty()) throw emptyItemRefused(text);
            items.emplace_back(item);
            start = i + 1;
        }
    }
    return items;
}

void writeQuotedPath(std::ostream& out, const boost::filesystem::path& path) {
    out << '"';
    for (const char c : path.string()) {
        if (c == '"' || c == '&') out << '&';
        out << c;
    }
    out << '"';
}

boost::filesystem::path readPath(std::string_view text) {
    if (text.empty()) throw TextRefused(std::string(text), "a path must not be empty");
    return boost::filesystem::path(std::string(text));
}

namespace {

/// Refuses `whole`, the text of a macro, whose name is not a C identifier.
void checkMacroName(std::string_view whole, std::string_view name) {
    if (name.empty()) throw TextRefused(std::string(whole), "the macro name is empty");
    if (!isIdentifier(name)) {
        throw TextRefused(std::string(whole), "the macro name '" + std::string(name) + "' is not a C identifier");
    }
}

}  // namespace

type::MacroDefine readMacroDefine(std::string_view text) {
    type::MacroDefine macro;
    const std::size_t equals = text.find('=');
    const std::string_view head = text.substr(0, equals);
    if (equals != std::string_view::npos) macro.value = std::string(text.substr(equals + 1));
    const std::size_t open = head.find('(');
    const std::string_view name = head.substr(0, open);
    checkMacroName(text, name);
    if (open != std::string_view::npos) {
        if (head.back() != ')') {
            throw TextRefused(std::string(text), head.find(')', open) == std::string_view::npos
                                                     ? "the macro parameters are not closed by ')'"
                                                     : "only '=' and a text may follow the macro parameters");
        }
        std::string_view inside = head.substr(open + 1, head.size() - open - 2);
        std::vector<std::string> parameters;
        if (!trimmed(inside).empty()) {
            std::size_t start = 0;
            for (std::size_t i = 0; i <= inside.size(); ++i) {
                if (i != inside.size() && inside[i] != ',') continue;
                parameters.emplace_back(trimmed(inside.substr(start, i - start)));
                start = i + 1;
            }
        }
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const std::string& parameter = parameters[i];
            if (parameter == "...") {
                if (i + 1 == parameters.size()) continue;
                throw TextRefused(std::string(text), "only the last macro parameter may be '...'");
            }
            if (parameter.empty()) throw TextRefused(std::string(text), "a macro parameter is empty");
            if (!isIdentifier(parameter)) {
                throw TextRefused(std::string(text), "the macro parameter '" + parameter + "' is not a C identifier");
            }
        }
        macro.parameters = std::move(parameters);
    }
    macro.name = std::string(name);
    return macro;
}

void writeMacroDefine(std::ostream& out, const type::MacroDefine& macro) {
    out << macro.name;
    if (macro.parameters) {
        out << '(';
        for (std::size_t i = 0; i < macro.parameters->size(); ++i) {
            if (i != 0) out << ',';
            out << (*macro.parameters)[i];
        }
        out << ')';
    }
    if (macro.value) out << '=' << *macro.value;
}

type::MacroUndefine readMacroUndefine(std::string_view text) {
    // A definition's parameters or text given to an undefinition: the name before them is what is meant.
    const std::string_view name = text.substr(0, text.find_first_of("=("));
    if (name.size() != text.size() && isIdentifier(name)) {
        TextRefused refused(std::string(text), "it takes a macro name alone");
        refused.suggestion = std::string(name);
        throw refused;
    }
    checkMacroName(text, text);
    return {std::string(text)};
}

namespace {

constexpr std::size_t customTargetFields = 17;

/// Reads field `number` (from 1) of the custom target `whole`; a refused field refuses the whole text,
/// saying which field it is and what it must be.
template <class Read>
auto readCustomTargetField(std::string_view whole, const std::vector<std::string_view>& fields, std::size_t number,
                           const char* mustBe, Read read) {
    try {
        return read(fields[number - 1]);
    } catch (const TextRefused&) {
        throw TextRefused(std::string(whole), "field " + std::to_string(number) + " must be " + mustBe);
    }
}

template <std::size_t... I>
void readIntegers(std::string_view whole, const std::vector<std::string_view>& fields, CustomTargetTuple& value,
                  std::index_sequence<I...>) {
    ((std::get<I + 1>(value) =
          readCustomTargetField(whole, fields, I + 2, "an integer from -2147483648 to 2147483647", readInt)),
     ...);
}

template <std::size_t... I>
void readTexts(const std::vector<std::string_view>& fields, CustomTargetTuple& value, std::index_sequence<I...>) {
    ((std::get<I + 13>(value) = std::string(fields[I + 13])), ...);
}

}  // namespace

CustomTargetTuple readCustomTarget(std::string_view text) {
    std::vector<std::string_view> fields;  // an empty text has none
    for (std::size_t start = 0, i = 0; !text.empty() && i <= text.size(); ++i) {
        if (i != text.size() && text[i] != ',') continue;
        fields.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (fields.size() != customTargetFields) {
        throw TextRefused(std::string(text),
                          "a custom target is " + std::to_string(customTargetFields) +
                              " fields joined by commas (a truth value, twelve integers and four texts); this has " +
                              std::to_string(fields.size()));
    }
    CustomTargetTuple value;
    std::get<0>(value) = readCustomTargetField(text, fields, 1, "true, false, 1 or 0", readTruthValue);
    readIntegers(text, fields, value, std::make_index_sequence<12>());
    readTexts(fields, value, std::make_index_sequence<4>());
    return value;
}

void writeCustomTarget(std::ostream& out, const CustomTargetTuple& value) {
    out << (std::get<0>(value) ? "true" : "false");
    const auto writeField = [&out](const auto& field) {
        out << ',';
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            writeInt(out, field);
        } else {
            out << field;
        }
    };
    std::apply([&](bool, const auto&... rest) { (writeField(rest), ...); }, value);
}

std::string customAlternativeMessage(const boost::optional<std::string>& enumerationMessage) {
    std::string custom = "custom=...";
    if (!enumerationMessage) return custom;
    std::string message = *enumerationMessage;
    if (!message.empty() && message.back() == '.' && !std::isupper(static_cast<unsigned char>(custom.front()))) {
        message.back() = ',';
    }
    return message + " " + custom;
}

}  // namespace detail
}  // namespace orvanta::options
