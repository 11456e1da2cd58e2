#pragma once

/// The catalogue entry of one option.
///
/// `OptionFactory<T>` knows an option's name, flags and value type T and answers, without a value of its
/// own, every question the rules, the parser and the help ask about the option's values. Values travel
/// as `boost::any` holding a T; a wrong type raises `boost::bad_any_cast`.

#include <orvanta/options/framework/options/option_traits.hpp>

#include <boost/program_options/variables_map.hpp>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace orvanta::options {

class OptionsFactory;

/// How repeated occurrences are to be treated. Recorded for hosts; the parser follows the value type.
enum class MultiOccurrencePolicy : std::int32_t { single = 0, accumulate = 1, perSource = 2 };

namespace detail {
template <bool isList>
struct DefaultMultiOccurrencePolicy {
    static constexpr MultiOccurrencePolicy value =
        isList ? MultiOccurrencePolicy::accumulate : MultiOccurrencePolicy::single;
};
}  // namespace detail

/// The flag word of an entry. The catalogue uses one flag at a time.
enum OptionFlags : unsigned {
    noFlags = 0,
    recordedFlag1 = 1,       ///< recorded for hosts
    valueMayNameOption = 2,  ///< the value may be a dash and an option's name; a list takes one item per occurrence
    leftOutOfTexts = 4,      ///< left out of help and of the option texts in rule messages
    recordedFlag8 = 8,       ///< recorded for hosts
};

/// What a table row gives an entry besides its name and type.
struct OptionSpec {
    unsigned flags = noFlags;
    /// The key of the group under which the option is shown, when that is not its own.
    const char* displayGroup = nullptr;
    /// The value the option has when it is not given.
    const char* defaultText = nullptr;
    /// The name, when it is not the field's name with "-" for "_".
    const char* name = nullptr;
    boost::optional<MultiOccurrencePolicy> policy = boost::none;
    /// A secret stays in its field and on the canonical line, and out of every message.
    bool secret = false;
};

class ORVANTA_OPTIONS_EXPORT OptionFactory_base {
public:
    OptionFactory_base(const OptionFactory_base&) = delete;
    OptionFactory_base& operator=(const OptionFactory_base&) = delete;
    virtual ~OptionFactory_base();

    /// The name without the leading "-".
    const std::string& name() const { return name_; }
    unsigned flags() const { return flags_; }
    bool flagBit0() const { return (flags_ & recordedFlag1) != 0; }
    bool flagBit2() const { return (flags_ & leftOutOfTexts) != 0; }
    bool flagBit3() const { return (flags_ & recordedFlag8) != 0; }
    MultiOccurrencePolicy multiOccurrencePolicy() const { return policy_; }
    const OptionsFactory& owner() const { return *owner_; }
    /// The key of the group under which the option is shown, when that is not its owner's.
    const boost::optional<std::string>& displayGroup() const { return displayGroup_; }
    void setDisplayGroup(std::string key) { displayGroup_ = std::move(key); }
    /// The value the option holds when it is not given, if it has one.
    const boost::any& defaultValue() const { return defaultValue_; }
    bool isSecret() const { return secret_; }

    virtual bool isFlag() const = 0;
    virtual bool isOptional() const = 0;
    virtual Shape shape() const = 0;
    /// The values that make the option set (`set`) or not set.
    virtual Domain isSetDomain(bool set) const = 0;
    /// Every value and the none value.
    Domain universe() const { return isSetDomain(true).universe(); }
    /// 0 when a comes first, 1 when equal, 2 when b comes first.
    virtual int compare(const boost::any& a, const boost::any& b) const = 0;
    virtual Domain domainOfValue(const boost::any& value) const = 0;
    virtual Domain domainOfValues(const std::vector<boost::any>& values) const = 0;
    virtual Domain strings2domain(const std::vector<std::string>& texts) const = 0;
    virtual std::string value2string(const boost::any& value) const = 0;
    /// Reads a rule's value text; a refused text raises `boost::program_options::invalid_option_value`.
    virtual boost::any string2value(const std::string& text) const = 0;
    virtual std::string messageIsSet(bool set) const;
    virtual std::string messageHasValue(const boost::any& value) const = 0;
    virtual boost::optional<std::string> additionalSyntaxErrorMessage() const = 0;
    /// The option's value in a parsed map: an empty `boost::any` when absent, false for a flag.
    virtual boost::any valueIn(const boost::program_options::variables_map& vm) const;
    virtual void canonicalValue(CanonicalOut out, const boost::any& value) const = 0;
    virtual void displayHelp(std::ostream& out, const std::vector<std::string>& texts) const = 0;
    /// Whether the value `current` holds `wanted`: equal, or for a list containing each of its items.
    virtual bool holds(const boost::any& current, const boost::any& wanted) const = 0;

    bool isSetIn(const boost::program_options::variables_map& vm) const;
    bool hasValueIn(const boost::any& value, const boost::program_options::variables_map& vm) const;
    /// Whether the option's state in the parsed map lies in the domain.
    bool isIn(const Domain& domain, const boost::program_options::variables_map& vm) const;

protected:
    OptionFactory_base(OptionsFactory& owner, const std::string& name, const OptionSpec& spec,
                       MultiOccurrencePolicy defaultPolicy);
    void setDefault(boost::any value) { defaultValue_ = std::move(value); }
    [[noreturn]] void throwBadValue(const std::string& text) const;

private:
    OptionsFactory* owner_;
    unsigned flags_;
    std::string name_;
    MultiOccurrencePolicy policy_;
    boost::optional<std::string> displayGroup_;
    boost::any defaultValue_;
    bool secret_;
};

template <class T>
class OptionFactory final : public OptionFactory_base {
public:
    using Traits = OptionTraits<T>;
    using Value = T;
    /// The type whose values the option's domains hold.
    using Element = typename Traits::Element;
    using DomainType = typename DomainClass<Element>::type;

    static constexpr bool isList = Traits::shape == Shape::list || Traits::shape == Shape::counter;

    OptionFactory(OptionsFactory& owner, const std::string& name, const OptionSpec& spec = {})
        : OptionFactory_base(owner, name, spec, detail::DefaultMultiOccurrencePolicy<isList>::value) {
        if (spec.defaultText != nullptr) setDefault(string2value(spec.defaultText));
    }

    /// Texts that messages show for particular values instead of "-name value".
    std::map<T, std::string> valueMessages;

    bool isFlag() const override { return Traits::shape == Shape::flag; }
    bool isOptional() const override { return Traits::shape == Shape::single; }
    Shape shape() const override { return Traits::shape; }

    Domain isSetDomain(bool set) const override {
        if constexpr (Traits::shape == Shape::flag) {
            return Domain(DomainType::fromValues({set}));
        } else {
            return Domain(set ? DomainType::wholeDomain(false) : DomainType::noneOnly());
        }
    }
    int compare(const boost::any& a, const boost::any& b) const override {
        const T& first = boost::any_cast<const T&>(a);
        const T& second = boost::any_cast<const T&>(b);
        if (first < second) return 0;
        if (second < first) return 2;
        return 1;
    }
    Domain domainOfValue(const boost::any& value) const override {
        return Domain(DomainType::fromValues({Traits::element(boost::any_cast<const T&>(value))}));
    }
    Domain domainOfValues(const std::vector<boost::any>& values) const override {
        std::set<Element> elements;
        for (const auto& value : values) elements.insert(Traits::element(boost::any_cast<const T&>(value)));
        return Domain(DomainType::fromValues(std::move(elements)));
    }
    Domain strings2domain(const std::vector<std::string>& texts) const override;
    std::string value2string(const boost::any& value) const override {
        return detail::textOf(Traits::element(boost::any_cast<const T&>(value)));
    }
    boost::any string2value(const std::string& text) const override {
        try {
            return T(Traits::fromText(text));
        } catch (const TextRefused&) {
            throwBadValue(text);
        }
    }
    std::string messageHasValue(const boost::any& value) const override {
        const T& typed = boost::any_cast<const T&>(value);
        if (const auto found = valueMessages.find(typed); found != valueMessages.end()) return found->second;
        if (isSecret()) return "-" + name() + " (hidden)";
        if constexpr (Traits::shape == Shape::flag) {
            return typed ? "-" + name() : "not -" + name();
        } else {
            return "-" + name() + " " + value2string(value);
        }
    }
    /// A flag whose state has a text in `valueMessages` shows as that text.
    std::string messageIsSet(bool set) const override {
        if constexpr (Traits::shape == Shape::flag) {
            if (const auto found = valueMessages.find(set); found != valueMessages.end()) return found->second;
        }
        return OptionFactory_base::messageIsSet(set);
    }
    boost::optional<std::string> additionalSyntaxErrorMessage() const override { return Traits::accepted(); }
    void canonicalValue(CanonicalOut out, const boost::any& value) const override {
        Traits::canonical(name(), out, boost::any_cast<const T&>(value));
    }
    void displayHelp(std::ostream& out, const std::vector<std::string>& texts) const override;
    bool holds(const boost::any& current, const boost::any& wanted) const override {
        return Traits::holds(boost::any_cast<const T&>(current), boost::any_cast<const T&>(wanted));
    }
};

namespace detail {

/// "[a|b|c]": the given texts, or every shown word.
template <class E>
void enumerationHelp(std::ostream& out, const std::vector<std::string>& texts) {
    out << '[';
    if (texts.empty()) {
        out << ValueText<E>::wordsJoined();
    } else {
        for (std::size_t i = 0; i < texts.size(); ++i) out << (i == 0 ? "" : "|") << texts[i];
    }
    out << ']';
}

/// A word of E stays as given; any other text stands for the alternative.
template <class E, class A>
void alternativeHelp(std::ostream& out, const std::vector<std::string>& texts) {
    out << '[';
    if (texts.empty()) {
        out << ValueText<type::EnumOrAlternate<E, A>>::help();
    } else {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out << (i == 0 ? "" : "|");
            if (ValueText<E>::readWord(texts[i])) {
                out << texts[i];
            } else {
                out << ValueText<A>::help();
            }
        }
    }
    out << ']';
}

template <class X>
struct IsEnumOrAlternate : std::false_type {};
template <class E, class A>
struct IsEnumOrAlternate<type::EnumOrAlternate<E, A>> : std::true_type {};

template <class X>
struct IsCustomAlternate : std::false_type {};
template <class E, class V>
struct IsCustomAlternate<type::EnumOrAlternate<E, type::CustomValue<V>>> : std::true_type {};

}  // namespace detail

template <class T>
void OptionFactory<T>::displayHelp(std::ostream& out, const std::vector<std::string>& texts) const {
    using X = Element;
    if constexpr (Traits::shape == Shape::single && TableEnumeration<X>) {
        detail::enumerationHelp<X>(out, texts);
    } else if constexpr (Traits::shape == Shape::single && detail::IsEnumOrAlternate<X>::value) {
        detail::alternativeHelp<typename X::Enumeration, typename X::Alternative>(out, texts);
    } else if constexpr (Traits::shape == Shape::list) {
        out << ((flags() & valueMayNameOption) != 0 ? ValueText<typename T::value_type>::help() : Traits::help());
    } else {
        out << Traits::help();
    }
}

template <class T>
Domain OptionFactory<T>::strings2domain(const std::vector<std::string>& texts) const {
    if constexpr (detail::IsCustomAlternate<Element>::value) {
        // "%custom" stands for every custom value; every other text is a word of the enumeration.
        using E = typename Element::Enumeration;
        using V = decltype(std::declval<typename Element::Alternative>().value);
        std::set<E> words;
        typename CustomValueDomain<V>::Ptr custom;
        for (const auto& text : texts) {
            if (text == "%custom") {
                custom = CustomValueDomain<V>::wholeDomain(false);
            } else if (const auto word = ValueText<E>::readWord(text)) {
                words.insert(*word);
            } else {
                throwBadValue(text);
            }
        }
        typename Domain_impl<E>::Ptr enumPart;
        if (!words.empty()) enumPart = Domain_impl<E>::fromValues(std::move(words));
        return Domain(std::make_shared<const DomainType>(std::move(enumPart), std::move(custom)));
    } else {
        std::vector<boost::any> values;
        values.reserve(texts.size());
        for (const auto& text : texts) values.push_back(string2value(text));
        return domainOfValues(values);
    }
}

}  // namespace orvanta::options
