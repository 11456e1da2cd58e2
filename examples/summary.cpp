// Reads the values that host.cpp's parse wrote, with nothing of the library but values.hpp.
#include "summary.hpp"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace orvanta::options;

std::string macroText(const type::MacroDefine& macro) {
    std::string text = "-D " + macro.name;
    if (macro.parameters) {
        text += '(';
        for (std::size_t i = 0; i < macro.parameters->size(); ++i) {
            if (i != 0) text += ',';
            text += (*macro.parameters)[i];
        }
        text += ')';
    }
    if (macro.value) text += '=' + *macro.value;
    return text;
}

std::string macroText(const type::MacroUndefine& macro) { return "-U " + macro.name; }

/// The `-D` and `-U` macros merged back into the order in which they were read.
std::vector<std::string> macrosInOrder(const TargetCompiler& values) {
    std::vector<std::pair<std::uint64_t, std::string>> numbered;
    for (const auto& [number, macro] : values.D.entries) numbered.emplace_back(number, macroText(macro));
    for (const auto& [number, macro] : values.U.entries) numbered.emplace_back(number, macroText(macro));
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> texts;
    texts.reserve(numbered.size());
    for (auto& [number, text] : numbered) texts.push_back(std::move(text));
    return texts;
}

void writeLine(std::ostream& out, const char* what, const std::vector<std::string>& items) {
    out << what << ':';
    for (const std::string& item : items) out << ' ' << item;
    out << '\n';
}

}  // namespace

void writeSummary(std::ostream& out, const GeneratedOptions_Variable& values) {
    using LangProduct_Types::Language;
    out << "lang: ";
    if (values.langProduct.lang) out << *values.langProduct.lang;
    out << " of";
    for (const Language language : Enum<Language>::whole()) out << ' ' << language;
    out << '\n';
    writeLine(out, "macros", macrosInOrder(values.targetCompiler));
    if (const auto& target = values.targetCompiler.custom_target) {
        // The truth value, the first of the twelve integers and the first of the four texts.
        out << "custom target: " << std::boolalpha << std::get<0>(*target) << ' ' << std::get<1>(*target) << ' '
            << std::get<13>(*target) << '\n';
    }
    out << "debug-db: " << values.unofficial.debug_db.count << '\n';
    writeLine(out, "checkers", values.codingStandardsCodeMetrics.checkers);
}
