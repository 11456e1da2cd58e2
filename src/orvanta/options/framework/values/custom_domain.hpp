/*
 * Builds the domain of an enumeration-or-custom option from two simpler domains and delegates the
 * work to them. The custom part is a thin wrapper that turns a domain of V into one of prefixed
 * custom values; the outer type pairs it with a domain of E. A binary operation first casts its
 * operands to the concrete type, then combines enumeration with enumeration and custom with
 * custom, and wraps the results in new objects. Domains are handled through pointers to const, so
 * results may share parts with their operands.
 */
#pragma once

/// Domains of enumeration-or-custom values.
///
/// `CustomDomain<E, V>` keeps the words of E and the custom values ("custom=" and a V) apart, in an
/// enumeration part and a custom part, and works part by part. A part may be absent: a domain made from
/// rule texts has an enumeration part only if a word was named and a custom part only if "%custom" was.
/// An absent part holds nothing, not even the none value; it differs from an empty part only in how
/// domains compare and print.

#include <orvanta/options/framework/values/domain.hpp>

namespace orvanta::options {

/// The custom values of an enumeration-or-custom option: a domain of V, printed and listed with the
/// custom prefix.
template <class V>
class CustomValueDomain final : public Domain_base<CustomValueDomain<V>, type::CustomValue<V>> {
public:
    using Ptr = std::shared_ptr<const CustomValueDomain>;
    using Inner = Domain_impl<V>;

    // The inner domain must not be null, since the methods dereference it unchecked. An absent
    // custom part is a null Ptr to this class, not an object with a null inner domain.
    explicit CustomValueDomain(typename Inner::Ptr inner) : inner_(std::move(inner)) {}

    // The none value is kept by the inner domain; this wrapper has no state of its own for it.
    static Ptr wholeDomain(bool withNone) { return wrap(Inner::wholeDomain(withNone)); }
    static Ptr noneOnly() { return wrap(Inner::noneOnly()); }
    static Ptr fromValues(const std::set<type::CustomValue<V>>& values) {
        std::set<V> inner;
        // The end position is only a hint: it makes insertion cheap when custom values sort like
        // the V they hold, and the resulting set is correct in any order.
        for (const auto& value : values) inner.insert(inner.end(), value.value);
        return wrap(Inner::fromValues(std::move(inner)));
    }

    const Inner& inner() const { return *inner_; }

    bool isEmpty() const override { return inner_->isEmpty(); }
    bool isListed() const override { return inner_->isListed(); }
    bool isSingleton() const override { return inner_->isSingleton(); }
    bool includesNone() const override { return inner_->includesNone(); }
    std::vector<std::string> valuesAsStrings() const override {
        std::vector<std::string> texts = inner_->valuesAsStrings();
        // The inner domain knows nothing of the prefix, so it is put before each text here: "abc"
        // becomes "custom=abc".
        for (auto& text : texts) text.insert(0, type::customValuePrefix());
        return texts;
    }
    Domain::ImplPtr whole(bool withNone) const override { return wholeDomain(withNone); }
    // The flag has to match what the any holds: an optional custom value if true, a plain one if
    // false. With the wrong flag the cast throws boost::bad_any_cast. An empty optional stands for
    // the none value.
    bool contains(const boost::any& value, bool valueIsOptional) const override {
        if (valueIsOptional) {
            const auto& optional = boost::any_cast<const boost::optional<type::CustomValue<V>>&>(value);
            return optional ? containsValue(*optional) : includesNone();
        }
        return containsValue(boost::any_cast<const type::CustomValue<V>&>(value));
    }
    bool containsValue(const type::CustomValue<V>& value) const { return inner_->containsValue(value.value); }
    bool equals(const Domain::Impl& other) const override {
        // A domain of another type compares unequal here and does not throw.
        const auto* same = dynamic_cast<const CustomValueDomain*>(&other);
        return same != nullptr && inner_->equals(*same->inner_);
    }
    bool less(const Domain::Impl& other) const override { return inner_->less(*this->downcast(other).inner_); }
    void print(std::ostream& out) const override {
        out << "CustomValueDomain:";
        inner_->print(out);
    }

    // Only a and b are operands; this object serves to select the concrete type, and its own inner
    // domain is not consulted. The same holds for the four operations after it.
    Domain::ImplPtr intersect(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return intersect_impl(first, second);
    }
    Domain::ImplPtr subtract(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return subtract_impl(first, second);
    }
    Domain::ImplPtr unite(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return unite_impl(first, second);
    }
    std::pair<Domain::ImplPtr, Domain::ImplPtr> split(const Domain::ImplPtr& a,
                                                      const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return split_impl(first, second);
    }
    std::tuple<Domain::ImplPtr, Domain::ImplPtr, Domain::ImplPtr> partition(const Domain::ImplPtr& a,
                                                                            const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return partition_impl(first, second);
    }

    // The bodies take parts that may be absent (null): an absent operand holds nothing.
    static Ptr intersect_impl(const Ptr& a, const Ptr& b) {
        // Whichever operand is absent is returned, so the result is absent too, not empty.
        if (!a) return a;
        if (!b) return b;
        return wrap(Inner::intersect_impl(*a->inner_, *b->inner_));
    }
    static Ptr subtract_impl(const Ptr& a, const Ptr& b) {
        // Taking away nothing leaves a as it is, and nothing can be taken from an absent a. Both
        // cases return a itself without a new object.
        if (!a || !b) return a;
        return wrap(Inner::subtract_impl(*a->inner_, *b->inner_));
    }
    static Ptr unite_impl(const Ptr& a, const Ptr& b) {
        // The union with an absent part is the other part; if both are absent, so is the result.
        if (!a) return b;
        if (!b) return a;
        return wrap(Inner::unite_impl(*a->inner_, *b->inner_));
    }
    // Returns what a shares with b, then what is left of a. With b absent the shared part is
    // absent and the rest is all of a; with a absent both are absent.
    static std::pair<Ptr, Ptr> split_impl(const Ptr& a, const Ptr& b) {
        if (!a) return {a, a};
        if (!b) return {b, a};
        auto [common, rest] = Inner::split_impl(*a->inner_, *b->inner_);
        return {wrap(std::move(common)), wrap(std::move(rest))};
    }
    // Returns the common values, those only in a and those only in b, in that order. For a = {1,
    // 2} and b = {2, 3} these are {2}, {1} and {3}. An absent operand leaves the other one whole
    // in its own place.
    static std::tuple<Ptr, Ptr, Ptr> partition_impl(const Ptr& a, const Ptr& b) {
        if (!a) return {a, a, b};
        if (!b) return {b, a, b};
        auto [common, onlyA, onlyB] = Inner::partition_impl(*a->inner_, *b->inner_);
        return {wrap(std::move(common)), wrap(std::move(onlyA)), wrap(std::move(onlyB))};
    }

private:
    static Ptr wrap(typename Inner::Ptr inner) { return std::make_shared<const CustomValueDomain>(std::move(inner)); }

    typename Inner::Ptr inner_;
};

/// The domain of an option whose value is a word of E or "custom=" and a V.
template <class E, class V>
class CustomDomain final : public Domain_base<CustomDomain<E, V>, type::EnumOrAlternate<E, type::CustomValue<V>>> {
public:
    using Ptr = std::shared_ptr<const CustomDomain>;
    using Value = type::EnumOrAlternate<E, type::CustomValue<V>>;
    using EnumPart = typename Domain_impl<E>::Ptr;
    using CustomPart = typename CustomValueDomain<V>::Ptr;

    // Either part may be null, which marks it as absent; the methods below test for that before
    // they use a part.
    CustomDomain(EnumPart enumPart, CustomPart customPart)
        : enumPart_(std::move(enumPart)), customPart_(std::move(customPart)) {}

    // Sorts the values by kind into two sets. Both parts are always present in the result, even
    // when one of them received no value, so it differs from a domain whose part is absent.
    static Ptr fromValues(const std::set<Value>& values) {
        std::set<E> words;
        std::set<type::CustomValue<V>> customs;
        for (const auto& value : values) {
            if (value.holdsEnumeration()) {
                words.insert(value.enumeration());
            } else {
                customs.insert(value.alternative());
            }
        }
        return make(Domain_impl<E>::fromValues(std::move(words)), CustomValueDomain<V>::fromValues(customs));
    }
    // Both parts get the same flag, so with it set each part includes the none value.
    static Ptr wholeDomain(bool withNone) {
        auto custom = CustomValueDomain<V>::wholeDomain(withNone);
        return make(Domain_impl<E>::wholeDomain(withNone), std::move(custom));
    }
    static Ptr noneOnly() { return make(Domain_impl<E>::noneOnly(), CustomValueDomain<V>::noneOnly()); }

    const EnumPart& enumPart() const { return enumPart_; }
    const CustomPart& customPart() const { return customPart_; }

    bool isEmpty() const override {
        // An absent part and an empty part count alike here.
        return (!enumPart_ || enumPart_->isEmpty()) && (!customPart_ || customPart_->isEmpty());
    }
    bool isListed() const override {
        return enumPart_ && enumPart_->isListed() && customPart_ && customPart_->isListed();
    }
    bool isSingleton() const override {
        // The two parts together have to hold one value. A word beside a custom value makes two,
        // so a filled enumeration part requires the custom part to hold nothing.
        if (enumPart_ && !enumPart_->isEmpty()) {
            return (!customPart_ || customPart_->isEmpty()) && enumPart_->isSingleton();
        }
        return customPart_ && customPart_->isSingleton();
    }
    // One part with the none value is enough. An operation that is to remove it therefore has to
    // remove it from both parts.
    bool includesNone() const override {
        return (enumPart_ && enumPart_->includesNone()) || (customPart_ && customPart_->includesNone());
    }
    // Words come first, then the prefixed custom values; an absent part adds nothing.
    std::vector<std::string> valuesAsStrings() const override {
        std::vector<std::string> texts;
        if (enumPart_) texts = enumPart_->valuesAsStrings();
        if (customPart_) {
            for (auto& text : customPart_->valuesAsStrings()) texts.push_back(std::move(text));
        }
        return texts;
    }
    Domain::ImplPtr whole(bool withNone) const override { return wholeDomain(withNone); }
    bool contains(const boost::any& value, bool valueIsOptional) const override {
        // As in the custom part, the flag tells whether the any holds an optional, and an empty
        // optional asks for the none value.
        if (valueIsOptional) {
            const auto& optional = boost::any_cast<const boost::optional<Value>&>(value);
            return optional ? containsValue(*optional) : includesNone();
        }
        return containsValue(boost::any_cast<const Value&>(value));
    }
    // The kind of the value picks the one part to ask; if that part is absent, the answer is
    // false.
    bool containsValue(const Value& value) const {
        if (value.holdsEnumeration()) return enumPart_ && enumPart_->containsValue(value.enumeration());
        return customPart_ && customPart_->containsValue(value.alternative());
    }
    bool equals(const Domain::Impl& other) const override {
        const auto* same = dynamic_cast<const CustomDomain*>(&other);
        if (same == nullptr) return false;
        // An absent part equals only another absent part, so a domain with an empty part is not
        // equal to one that lacks it.
        return partsEqual(enumPart_, same->enumPart_) && partsEqual(customPart_, same->customPart_);
    }
    // Orders by the enumeration part and uses the custom part only to break a tie. This has to
    // agree with equals: two equal domains must not order before each other.
    bool less(const Domain::Impl& other) const override {
        const CustomDomain& same = this->downcast(other);
        if (enumPart_ && same.enumPart_) {
            if (enumPart_->less(*same.enumPart_)) return true;
            // Neither less nor equal means greater, so the custom part must not be consulted.
            if (!enumPart_->equals(*same.enumPart_)) return false;
        } else if (enumPart_ || same.enumPart_) {
            // Exactly one enumeration part is absent here, so this is true when it is the one on
            // the left.
            return !enumPart_;  // an absent part orders first
        }
        if (customPart_ && same.customPart_) return customPart_->less(*same.customPart_);
        // True only if the left custom part alone is absent; with both absent the domains tie and
        // the result is false.
        return !customPart_ && same.customPart_;
    }
    void print(std::ostream& out) const override {
        out << "CustomDomain (";
        if (enumPart_) {
            enumPart_->print(out);
        } else {
            out << "{}";
        }
        out << ", ";
        if (customPart_) {
            customPart_->print(out);
        } else {
            out << "{}";
        }
        out << ')';
    }

    Domain::ImplPtr intersect(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        // The enumeration side goes through words(), so the result has an enumeration part even if
        // both operands lacked one. The custom side passes its pointers as they are and can stay
        // absent.
        return make(Domain_impl<E>::intersect_impl(first->words(), second->words()),
                    CustomValueDomain<V>::intersect_impl(first->customPart_, second->customPart_));
    }
    Domain::ImplPtr subtract(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return make(Domain_impl<E>::subtract_impl(first->words(), second->words()),
                    CustomValueDomain<V>::subtract_impl(first->customPart_, second->customPart_));
    }
    Domain::ImplPtr unite(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return make(Domain_impl<E>::unite_impl(first->words(), second->words()),
                    CustomValueDomain<V>::unite_impl(first->customPart_, second->customPart_));
    }
    // Each part is split separately, then the shared halves are paired into one domain and the
    // remainders into another.
    std::pair<Domain::ImplPtr, Domain::ImplPtr> split(const Domain::ImplPtr& a,
                                                      const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        auto [words, rest] = Domain_impl<E>::split_impl(first->words(), second->words());
        auto [custom, customRest] = CustomValueDomain<V>::split_impl(first->customPart_, second->customPart_);
        return {make(std::move(words), std::move(custom)), make(std::move(rest), std::move(customRest))};
    }
    std::tuple<Domain::ImplPtr, Domain::ImplPtr, Domain::ImplPtr> partition(const Domain::ImplPtr& a,
                                                                            const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        // For a = {C, custom=x} and b = {C, custom=y} the words give {C}, {} and {}, and the
        // customs give {}, {x} and {y}. Paired by position, that makes the common domain {C}, then
        // {custom=x} only in a and {custom=y} only in b.
        auto [words, onlyA, onlyB] = Domain_impl<E>::partition_impl(first->words(), second->words());
        auto [custom, customA, customB] = CustomValueDomain<V>::partition_impl(first->customPart_, second->customPart_);
        return {make(std::move(words), std::move(custom)), make(std::move(onlyA), std::move(customA)),
                make(std::move(onlyB), std::move(customB))};
    }

private:
    static Ptr make(EnumPart words, CustomPart custom) {
        return std::make_shared<const CustomDomain>(std::move(words), std::move(custom));
    }
    /// The enumeration part for the algebra: an absent part holds nothing.
    const Domain_impl<E>& words() const {
        // Created once per instantiation and kept for the rest of the program, so the returned
        // reference does not dangle when the part is absent.
        static const EnumPart nothing = Domain_impl<E>::fromValues({});
        return enumPart_ ? *enumPart_ : *nothing;
    }
    // The pointer comparison covers a shared part and two absent ones. After it, a single absent
    // part gives false before anything is dereferenced.
    template <class Part>
    static bool partsEqual(const Part& a, const Part& b) {
        if (a == b) return true;
        return a && b && a->equals(*b);
    }

    EnumPart enumPart_;
    CustomPart customPart_;
};

}  // namespace orvanta::options
