#pragma once

/// Domains: the values one option may take, with or without the none value (the option not given).
///
/// `Domain` is the handle that rules and help hold; `Domain::Impl` is the interface of the concrete
/// domain classes: `Domain_impl<T>` for a plain value type and, for enumeration-or-custom values,
/// `CustomDomain<E, V>` over a `CustomValueDomain<V>` (custom_domain.hpp). Domains never change once
/// built. Only domains of one option meet in an operation; combining domains of different classes is
/// a programming error, which the operations report with `std::invalid_argument`.

#include <orvanta/options/framework/values/value_set.hpp>

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT Domain {
public:
    class Impl;
    using ImplPtr = std::shared_ptr<const Impl>;

    explicit Domain(ImplPtr impl);

    const Impl& impl() const { return *impl_; }
    const ImplPtr& implPtr() const { return impl_; }

    bool isEmpty() const;
    bool isSingleton() const;
    bool includesNone() const;
    /// Whether the value (held as the option's value type) belongs to the domain; an empty `boost::any`
    /// or an empty optional stands for the none value.
    bool contains(const boost::any& value, bool valueIsOptional) const;
    std::vector<std::string> valuesAsStrings() const;
    /// Every value of the option, and the none value.
    Domain universe() const;
    Domain complement() const;

    Domain& operator|=(const Domain& other);

    friend ORVANTA_OPTIONS_EXPORT Domain operator&(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT Domain operator|(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT Domain operator-(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT std::pair<Domain, Domain> split(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT std::tuple<Domain, Domain, Domain> partition(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT bool operator==(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT bool operator<(const Domain& a, const Domain& b);
    friend ORVANTA_OPTIONS_EXPORT std::ostream& operator<<(std::ostream& out, const Domain& domain);

private:
    ImplPtr impl_;
};

class ORVANTA_OPTIONS_EXPORT Domain::Impl {
public:
    virtual ~Impl();

    virtual bool isEmpty() const = 0;
    virtual bool isListed() const = 0;
    virtual bool isSingleton() const = 0;
    virtual bool includesNone() const = 0;
    virtual std::vector<std::string> valuesAsStrings() const = 0;
    virtual ImplPtr whole(bool withNone) const = 0;
    /// The value must be present: the none value is answered by `includesNone`.
    virtual bool contains(const boost::any& value, bool valueIsOptional) const = 0;
    virtual bool equals(const Impl& other) const = 0;
    virtual bool less(const Impl& other) const = 0;
    virtual void print(std::ostream& out) const = 0;
    virtual ImplPtr intersect(const ImplPtr& a, const ImplPtr& b) const = 0;
    virtual ImplPtr subtract(const ImplPtr& a, const ImplPtr& b) const = 0;
    virtual ImplPtr unite(const ImplPtr& a, const ImplPtr& b) const = 0;
    virtual std::pair<ImplPtr, ImplPtr> split(const ImplPtr& a, const ImplPtr& b) const = 0;
    virtual std::tuple<ImplPtr, ImplPtr, ImplPtr> partition(const ImplPtr& a, const ImplPtr& b) const = 0;

protected:
    Impl() = default;
};

namespace detail {
[[noreturn]] ORVANTA_OPTIONS_EXPORT void throwForeignDomain();
}

/// The common base of the concrete domain classes: it converts both operands of a set operation to D.
template <class D, class V>
class Domain_base : public Domain::Impl {
protected:
    static std::pair<std::shared_ptr<const D>, std::shared_ptr<const D>> downcastOperands(const Domain::ImplPtr& a,
                                                                                          const Domain::ImplPtr& b) {
        auto first = std::dynamic_pointer_cast<const D>(a);
        auto second = std::dynamic_pointer_cast<const D>(b);
        if (!first || !second) detail::throwForeignDomain();
        return {std::move(first), std::move(second)};
    }
    static const D& downcast(const Domain::Impl& other) {
        const auto* same = dynamic_cast<const D*>(&other);
        if (same == nullptr) detail::throwForeignDomain();
        return *same;
    }
};

/// The domain of a plain value type T (for an optional option the held type, for a list the whole list).
template <class T>
class Domain_impl final : public Domain_base<Domain_impl<T>, T> {
public:
    using Ptr = std::shared_ptr<const Domain_impl>;
    using Values = std::set<T>;

    explicit Domain_impl(domain::OptionalSet<T> set)
        : set_(std::make_shared<const domain::OptionalSet<T>>(normalized(std::move(set)))) {}

    static Ptr fromValues(Values values) {
        return std::make_shared<const Domain_impl>(
            domain::OptionalSet<T>{false, domain::Set<T>::ofValues(std::move(values))});
    }
    static Ptr wholeDomain(bool withNone) {
        return std::make_shared<const Domain_impl>(domain::OptionalSet<T>{withNone, domain::Set<T>::whole()});
    }
    /// The none value alone: the domain of an option that is not set.
    static Ptr noneOnly() {
        return std::make_shared<const Domain_impl>(domain::OptionalSet<T>{true, domain::Set<T>::empty()});
    }

    const domain::OptionalSet<T>& optionalSet() const { return *set_; }

    bool isEmpty() const override { return !set_->includesNone && set_->set->kind() == domain::Kind::Empty; }
    bool isListed() const override { return set_->set->kind() == domain::Kind::Listed; }
    bool isSingleton() const override {
        const domain::Kind kind = set_->set->kind();
        const bool oneListed = kind == domain::Kind::Listed && set_->set->values().size() == 1;
        bool oneWhole = false;
        if constexpr (domain::isEnumerationLike<T>) {
            oneWhole = kind == domain::Kind::Whole && Enum<T>::whole().size() == 1;
        }
        if (set_->includesNone) return kind == domain::Kind::Empty;
        return oneListed || oneWhole;
    }
    bool includesNone() const override { return set_->includesNone; }
    std::vector<std::string> valuesAsStrings() const override { return set_->set->valueTexts(); }
    Domain::ImplPtr whole(bool withNone) const override { return wholeDomain(withNone); }

    bool contains(const boost::any& value, bool valueIsOptional) const override {
        if (valueIsOptional) {
            const auto& optional = boost::any_cast<const boost::optional<T>&>(value);
            return optional ? set_->containsValue(*optional) : set_->includesNone;
        }
        return set_->containsValue(boost::any_cast<const T&>(value));
    }
    bool containsValue(const T& value) const { return set_->containsValue(value); }

    bool equals(const Domain::Impl& other) const override {
        const auto* same = dynamic_cast<const Domain_impl*>(&other);
        if (same == nullptr) return false;
        return same == this || same->set_ == set_ || *same->set_ == *set_;
    }
    bool less(const Domain::Impl& other) const override {
        const Domain_impl& same = this->downcast(other);
        if (&same == this || same.set_ == set_) return false;
        return *set_ < *same.set_;
    }

    /// `(`, the set, `, #` when the none value belongs to it, `)`.
    void print(std::ostream& out) const override {
        out << '(';
        set_->set->print(out);
        if (set_->includesNone) out << ", #";
        out << ')';
    }

    Domain::ImplPtr intersect(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return intersect_impl(*first, *second);
    }
    Domain::ImplPtr subtract(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return subtract_impl(*first, *second);
    }
    Domain::ImplPtr unite(const Domain::ImplPtr& a, const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return unite_impl(*first, *second);
    }
    std::pair<Domain::ImplPtr, Domain::ImplPtr> split(const Domain::ImplPtr& a,
                                                      const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return split_impl(*first, *second);
    }
    std::tuple<Domain::ImplPtr, Domain::ImplPtr, Domain::ImplPtr> partition(const Domain::ImplPtr& a,
                                                                            const Domain::ImplPtr& b) const override {
        const auto [first, second] = this->downcastOperands(a, b);
        return partition_impl(*first, *second);
    }

    static Ptr intersect_impl(const Domain_impl& a, const Domain_impl& b) {
        return make(a.none() && b.none(), domain::Set<T>::intersect(a.set(), b.set()));
    }
    static Ptr subtract_impl(const Domain_impl& a, const Domain_impl& b) {
        return make(a.none() && !b.none(), domain::Set<T>::subtract(a.set(), b.set()));
    }
    static Ptr unite_impl(const Domain_impl& a, const Domain_impl& b) {
        return make(a.none() || b.none(), domain::Set<T>::unite(a.set(), b.set()));
    }
    static std::pair<Ptr, Ptr> split_impl(const Domain_impl& a, const Domain_impl& b) {
        auto [common, rest] = domain::Set<T>::split(a.set(), b.set());
        return {make(a.none() && b.none(), std::move(common)), make(a.none() && !b.none(), std::move(rest))};
    }
    static std::tuple<Ptr, Ptr, Ptr> partition_impl(const Domain_impl& a, const Domain_impl& b) {
        auto [common, onlyA, onlyB] = domain::Set<T>::partition(a.set(), b.set());
        return {make(a.none() && b.none(), std::move(common)), make(a.none() && !b.none(), std::move(onlyA)),
                make(b.none() && !a.none(), std::move(onlyB))};
    }

private:
    bool none() const { return set_->includesNone; }
    const typename domain::Set<T>::Ptr& set() const { return set_->set; }

    static Ptr make(bool includesNone, typename domain::Set<T>::Ptr set) {
        return std::make_shared<const Domain_impl>(domain::OptionalSet<T>{includesNone, std::move(set)});
    }
    /// A truth value is never left unset, so a domain of `bool` never holds the none value.
    static domain::OptionalSet<T> normalized(domain::OptionalSet<T> set) {
        if constexpr (std::is_same_v<T, bool>) set.includesNone = false;
        return set;
    }

    std::shared_ptr<const domain::OptionalSet<T>> set_;
};

}  // namespace orvanta::options
