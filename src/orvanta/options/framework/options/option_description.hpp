#pragma once

/// The description of one option, bound to its field in a host's value struct.
///
/// `OptionDescription<T>` ties an option's catalogue entry to the field that receives its value; its
/// value semantic reads the option's tokens. An `OptionSynonym<T>` is the same option under another
/// name: it owns no field, and whatever is given under it is given to its target.

#include <orvanta/options/framework/options/option_factory.hpp>
#include <orvanta/options/framework/options/options_description.hpp>

#include <boost/program_options/value_semantic.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::options {

/// Answers whether a text is "-" and the name of an option of the tree being parsed.
class OptionNames {
public:
    virtual bool namesOption(std::string_view token) const = 0;

protected:
    ~OptionNames() = default;
};

namespace detail {
/// The calling thread's stream for writing list items: making a stream costs several times more than
/// writing an item, and a line may hold 100,000 of them.
ORVANTA_OPTIONS_EXPORT std::ostringstream& itemTextStream();
}  // namespace detail

/// The value semantic of an option: reads the tokens of one occurrence into the value stored so far.
template <class T>
class MultiOccurrenceTypedValue final : public boost::program_options::value_semantic_codecvt_helper<char> {
public:
    MultiOccurrenceTypedValue(std::string name, bool allowOptionLikeValue)
        : name_(std::move(name)), allowOptionLikeValue_(allowOptionLikeValue) {}

    std::string name() const override { return name_; }
    unsigned min_tokens() const override { return takesValue() ? 1 : 0; }
    unsigned max_tokens() const override { return takesValue() ? 1 : 0; }
    bool is_composing() const override { return false; }
    bool is_required() const override { return false; }
    bool apply_default(boost::any&) const override { return false; }
    void notify(const boost::any&) const override {}

    static constexpr bool takesValue() {
        return OptionTraits<T>::shape != Shape::flag && OptionTraits<T>::shape != Shape::counter;
    }
    bool allowOptionLikeValue() const { return allowOptionLikeValue_; }

    /// Reads one occurrence. `names`, when given, refuses a list item that names an option.
    void read(boost::any& store, std::string_view token, const OptionNames* names) const {
        if constexpr (OptionTraits<T>::shape == Shape::list) {
            // Only this occurrence's items are looked at: the earlier ones passed already.
            const std::size_t earlier = store.empty() ? 0 : boost::any_cast<const T&>(store).size();
            OptionTraits<T>::readOccurrence(store, token, allowOptionLikeValue_);
            if (names != nullptr && !allowOptionLikeValue_) refuseOptionNames(store, earlier, token, *names);
        } else {
            OptionTraits<T>::readOccurrence(store, token, allowOptionLikeValue_);
        }
    }

protected:
    void xparse(boost::any& store, const std::vector<std::string>& tokens) const override {
        read(store, tokens.empty() ? std::string_view() : std::string_view(tokens.front()), nullptr);
    }

private:
    /// An item that is a dash and an option's name could not be read back from the canonical line.
    static void refuseOptionNames(const boost::any& store, std::size_t first, std::string_view token,
                                  const OptionNames& names) {
        const T& items = boost::any_cast<const T&>(store);
        std::ostringstream& text = detail::itemTextStream();
        for (std::size_t i = first; i < items.size(); ++i) {
            text.str(std::string());
            text.clear();
            ValueText<typename T::value_type>::writeCanonical(text, items[i]);
            if (names.namesOption(text.view())) throw TextRefused(std::string(token));
        }
    }

    std::string name_;
    bool allowOptionLikeValue_;
};

class ORVANTA_OPTIONS_EXPORT OptionDescription_base {
public:
    OptionDescription_base(const OptionDescription_base&) = delete;
    OptionDescription_base& operator=(const OptionDescription_base&) = delete;
    virtual ~OptionDescription_base();

    const OptionFactory_base& factory() const { return *factory_; }
    /// The name under which the option is given: the entry's, or the synonym's own.
    const std::string& name() const { return name_; }
    /// The description that holds the field: the target of a synonym, else this.
    virtual const OptionDescription_base& target() const { return *this; }
    bool isSynonym() const { return &target() != this; }

    /// For a flag its value, for an optional whether it holds one; always true for other kinds.
    virtual bool isSet() const = 0;
    /// Empties the field.
    virtual void initVariable() = 0;
    virtual void setValue(const boost::any& value) = 0;
    virtual void canonical_impl(CanonicalOut out) const = 0;
    /// The macros of the field with their sequence numbers, for the interleaved canonical line.
    virtual void sharedEntries(std::vector<std::pair<std::uint64_t, CanonicalCommandLine::Option>>& entries) const;
    virtual bool takesValue() const = 0;
    virtual bool allowsOptionLikeValue() const = 0;
    /// Reads one occurrence into the value stored so far for the option.
    virtual void read(boost::any& store, std::string_view token, const OptionNames* names) const = 0;
    /// Adds a value to the one stored so far, as a further occurrence would.
    virtual void merge(boost::any& store, const boost::any& value) const = 0;

protected:
    OptionDescription_base(OptionsDescription& owner, std::string name, const OptionFactory_base& factory);

private:
    const OptionFactory_base* factory_;
    std::string name_;
};

template <class T>
class OptionDescription : public OptionDescription_base {
public:
    using Value = T;
    using Traits = OptionTraits<T>;

    /// Adds itself to `owner`, in declaration order.
    OptionDescription(OptionsDescription& owner, const OptionFactory<T>& factory, T& field)
        : OptionDescription(owner, factory.name(), factory, &field) {}

    const OptionFactory<T>& entry() const { return static_cast<const OptionFactory<T>&>(factory()); }
    const T& value() const { return *field_; }

    bool isSet() const override {
        if constexpr (Traits::shape == Shape::flag) {
            return *field_;
        } else if constexpr (Traits::shape == Shape::single) {
            return bool(*field_);
        } else {
            return true;
        }
    }
    void initVariable() override { *field_ = T(); }
    void setValue(const boost::any& value) override { *field_ = boost::any_cast<const T&>(value); }
    /// A field that holds a value, its default included, is written: the line says all the host will use.
    void canonical_impl(CanonicalOut out) const override { Traits::canonical(factory().name(), out, *field_); }
    void sharedEntries(std::vector<std::pair<std::uint64_t, CanonicalCommandLine::Option>>& entries) const override {
        if constexpr (Traits::shape == Shape::macros) {
            for (const auto& [number, macro] : field_->entries) {
                entries.emplace_back(
                    number, CanonicalCommandLine::Option("-" + factory().name(), detail::canonicalTextOf(macro)));
            }
        } else {
            OptionDescription_base::sharedEntries(entries);
        }
    }
    bool takesValue() const override { return MultiOccurrenceTypedValue<T>::takesValue(); }
    bool allowsOptionLikeValue() const override { return semantic_.allowOptionLikeValue(); }
    void read(boost::any& store, std::string_view token, const OptionNames* names) const override {
        semantic_.read(store, token, names);
    }
    void merge(boost::any& store, const boost::any& value) const override {
        const T& added = boost::any_cast<const T&>(value);
        if (store.empty()) {
            store = added;
            return;
        }
        T& stored = boost::any_cast<T&>(store);
        if constexpr (Traits::shape == Shape::single || Traits::shape == Shape::flag) {
            if (!(stored == added)) throw RepeatedOccurrence{};
        } else if constexpr (Traits::shape == Shape::counter) {
            for (unsigned i = 0; i < added.count; ++i) stored.increment();
        } else if constexpr (Traits::shape == Shape::list) {
            stored.insert(stored.end(), added.begin(), added.end());
        } else if constexpr (Traits::shape == Shape::perOccurrence) {
            stored.texts.insert(stored.texts.end(), added.texts.begin(), added.texts.end());
        } else {
            stored.entries.insert(stored.entries.end(), added.entries.begin(), added.entries.end());
        }
    }

    const MultiOccurrenceTypedValue<T>& semantic() const { return semantic_; }

protected:
    OptionDescription(OptionsDescription& owner, std::string name, const OptionFactory_base& factory, T* field)
        : OptionDescription_base(owner, std::move(name), factory),
          field_(field),
          semantic_(this->name(), (factory.flags() & valueMayNameOption) != 0) {}

private:
    T* field_;
    MultiOccurrenceTypedValue<T> semantic_;
};

template <class T>
class OptionSynonym final : public OptionDescription<T> {
public:
    OptionSynonym(OptionsDescription& owner, std::string name, OptionDescription<T>& target)
        : OptionDescription<T>(owner, std::move(name), target.factory(), nullptr), target_(target) {
        owner.addSynonym(this->name(), target.name());
    }

    const OptionDescription_base& target() const override { return target_; }
    bool isSet() const override { return target_.isSet(); }
    void initVariable() override {}
    void setValue(const boost::any& value) override { target_.setValue(value); }
    void canonical_impl(CanonicalOut) const override {}
    void sharedEntries(std::vector<std::pair<std::uint64_t, CanonicalCommandLine::Option>>&) const override {}

private:
    OptionDescription<T>& target_;
};

}  // namespace orvanta::options
