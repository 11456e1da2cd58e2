#pragma once

#include <orvanta/options/framework/options/option_description.hpp>
#include <orvanta/options/framework/options/options_description.hpp>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvanta::options::detail {

/// Every option and synonym name of a description tree, for constant-time lookup while parsing. The
/// options that hold fields are numbered in tree order, which is the order of the canonical line.
class NameIndex final : public OptionNames {
public:
    explicit NameIndex(const OptionsDescription& root);

    /// The description given under `name`, or null.
    const OptionDescription_base* find(std::string_view name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }
    bool namesOption(std::string_view token) const override {
        return token.size() > 1 && token.front() == '-' && find(token.substr(1)) != nullptr;
    }
    /// The number of an option that holds a field.
    std::size_t slotOf(const OptionDescription_base& option) const { return slots_.at(&option.target()); }
    const std::vector<OptionDescription_base*>& fields() const { return fields_; }
    const OptionDescription_base* descriptionOf(const OptionFactory_base& factory) const {
        const auto found = byFactory_.find(&factory);
        return found == byFactory_.end() ? nullptr : found->second;
    }

private:
    void collect(const OptionsDescription& description);

    std::unordered_map<std::string_view, const OptionDescription_base*> byName_;
    std::unordered_map<const OptionDescription_base*, std::size_t> slots_;
    std::unordered_map<const OptionFactory_base*, const OptionDescription_base*> byFactory_;
    std::vector<OptionDescription_base*> fields_;
};

}  // namespace orvanta::options::detail
