#pragma once

/// `domain::Set<T>`: the values of a domain, in one of four forms.
///
/// A Set is empty, an explicit list, everything but an explicit list, or everything. Sets never change
/// once built and are shared through `std::shared_ptr`. Every empty and every whole result is one of the
/// type's two singletons, and the results of the algebra are kept canonical: for an enumeration-like
/// type (`bool` and the table enumerations) a list of every value is the whole Set and a complement is
/// the list of the remaining values.

#include <orvanta/options/framework/values/enumeration.hpp>
#include <orvanta/options/framework/values/text.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace orvanta::options::domain {

template <class T>
inline constexpr bool isEnumerationLike = std::is_same_v<T, bool> || TableEnumeration<T>;

enum class Kind : std::int32_t { Empty = 0, Listed = 1, Complement = 2, Whole = 3 };

template <class T>
class Set {
public:
    using Ptr = std::shared_ptr<const Set>;
    using Values = std::set<T>;

    Kind kind() const { return kind_; }
    /// The listed values of `Listed`, the left-out values of `Complement`; empty otherwise.
    const Values& values() const { return values_; }

    static const Ptr& empty() {
        static const Ptr set(new Set(Kind::Empty, {}));
        return set;
    }
    static const Ptr& whole() {
        static const Ptr set(new Set(Kind::Whole, {}));
        return set;
    }
    static Ptr ofValues(Values values) {
        if (values.empty()) return empty();
        if constexpr (isEnumerationLike<T>) {
            if (values.size() == Enum<T>::whole().size()) return whole();
        }
        return Ptr(new Set(Kind::Listed, std::move(values)));
    }
    static Ptr allExcept(Values values) {
        if (values.empty()) return whole();
        if constexpr (isEnumerationLike<T>) {
            if (values.size() == Enum<T>::whole().size()) return empty();
            return Ptr(new Set(Kind::Listed, difference(Enum<T>::whole(), values)));
        } else {
            return Ptr(new Set(Kind::Complement, std::move(values)));
        }
    }

    bool contains(const T& value) const {
        switch (kind_) {
            case Kind::Empty:
                return false;
            case Kind::Listed:
                return values_.count(value) != 0;
            case Kind::Complement:
                return values_.count(value) == 0;
            case Kind::Whole:
                return true;
        }
        return false;
    }

    // The operations hand back an operand's Set or a singleton wherever an operand is empty or whole, and
    // otherwise make one pass over the two lists, also for the two or three results of a split or a
    // partition. Where the lists hold two equal values, every result takes the first operand's.

    static Ptr intersect(const Ptr& a, const Ptr& b) {
        if (a->kind_ == Kind::Empty) return a;
        if (b->kind_ == Kind::Empty || a->kind_ == Kind::Whole) return b;
        if (b->kind_ == Kind::Whole) return a;
        const Values& A = a->values_;
        const Values& B = b->values_;
        if (a->kind_ == Kind::Listed) {
            return b->kind_ == Kind::Listed ? ofValues(intersection(A, B)) : ofValues(difference(A, B));
        }
        return b->kind_ == Kind::Listed ? ofValues(difference(B, A)) : allExcept(united(A, B));
    }

    static Ptr subtract(const Ptr& a, const Ptr& b) {
        if (a->kind_ == Kind::Empty || b->kind_ == Kind::Empty) return a;
        if (b->kind_ == Kind::Whole) return empty();
        const Values& A = a->values_;
        const Values& B = b->values_;
        if (a->kind_ == Kind::Whole) return b->kind_ == Kind::Listed ? allExcept(B) : ofValues(B);
        if (a->kind_ == Kind::Listed) {
            return b->kind_ == Kind::Listed ? ofValues(difference(A, B)) : ofValues(intersection(A, B));
        }
        return b->kind_ == Kind::Listed ? allExcept(united(A, B)) : ofValues(difference(B, A));
    }

    static Ptr unite(const Ptr& a, const Ptr& b) {
        if (a->kind_ == Kind::Empty) return b;
        if (b->kind_ == Kind::Empty || a->kind_ == Kind::Whole) return a;
        if (b->kind_ == Kind::Whole) return b;
        const Values& A = a->values_;
        const Values& B = b->values_;
        if (a->kind_ == Kind::Listed) {
            return b->kind_ == Kind::Listed ? ofValues(united(A, B)) : allExcept(difference(B, A));
        }
        return b->kind_ == Kind::Listed ? allExcept(difference(A, B)) : allExcept(intersection(A, B));
    }

    /// (a ∩ b, a − b)
    static std::pair<Ptr, Ptr> split(const Ptr& a, const Ptr& b) {
        if (a->kind_ == Kind::Empty) return {a, a};
        if (b->kind_ == Kind::Empty) return {b, a};
        if (a->kind_ == Kind::Whole) return {b, subtract(a, b)};
        if (b->kind_ == Kind::Whole) return {a, empty()};
        const Values& A = a->values_;
        const Values& B = b->values_;
        if (a->kind_ == Kind::Listed) {
            auto [onlyA, inBoth] = merge<2>(A, B, {intoFirst, nowhere, intoSecond});
            if (b->kind_ == Kind::Listed) return {ofValues(std::move(inBoth)), ofValues(std::move(onlyA))};
            return {ofValues(std::move(onlyA)), ofValues(std::move(inBoth))};
        }
        auto [onlyB, inEither] = merge<2>(A, B, {intoSecond, intoFirst | intoSecond, intoSecond});
        if (b->kind_ == Kind::Listed) return {ofValues(std::move(onlyB)), allExcept(std::move(inEither))};
        return {allExcept(std::move(inEither)), ofValues(std::move(onlyB))};
    }

    /// (a ∩ b, a − b, b − a)
    static std::tuple<Ptr, Ptr, Ptr> partition(const Ptr& a, const Ptr& b) {
        if (a->kind_ == Kind::Empty) return {a, a, b};
        if (b->kind_ == Kind::Empty) return {b, a, b};
        if (a->kind_ == Kind::Whole) return {b, subtract(a, b), empty()};
        if (b->kind_ == Kind::Whole)
            return {a, empty(), a->kind_ == Kind::Listed ? allExcept(a->values_) : ofValues(a->values_)};
        const Values& A = a->values_;
        const Values& B = b->values_;
        if (a->kind_ == Kind::Listed && b->kind_ == Kind::Listed) {
            auto [inBoth, onlyA, onlyB] = merge<3>(A, B, {intoSecond, intoThird, intoFirst});
            return {ofValues(std::move(inBoth)), ofValues(std::move(onlyA)), ofValues(std::move(onlyB))};
        }
        if (a->kind_ == Kind::Listed) {
            auto [inBoth, onlyA, inEither] = merge<3>(A, B, {intoSecond | intoThird, intoThird, intoFirst | intoThird});
            return {ofValues(std::move(onlyA)), ofValues(std::move(inBoth)), allExcept(std::move(inEither))};
        }
        if (b->kind_ == Kind::Listed) {
            auto [inBoth, onlyB, inEither] = merge<3>(A, B, {intoThird, intoSecond | intoThird, intoFirst | intoThird});
            return {ofValues(std::move(onlyB)), allExcept(std::move(inEither)), ofValues(std::move(inBoth))};
        }
        auto [onlyA, onlyB, inEither] = merge<3>(A, B, {intoFirst | intoThird, intoSecond | intoThird, intoThird});
        return {allExcept(std::move(inEither)), ofValues(std::move(onlyB)), ofValues(std::move(onlyA))};
    }

    /// `{}`, `{a, b}`, `(E - {a, b})` or `E`.
    void print(std::ostream& out) const {
        if (kind_ == Kind::Empty) {
            out << "{}";
            return;
        }
        if (kind_ == Kind::Whole) {
            out << 'E';
            return;
        }
        // Every text is made before anything is written.
        const std::vector<std::string> texts = valueTexts();
        std::string joined;
        for (std::size_t i = 0; i < texts.size(); ++i) joined += (i == 0 ? "" : ", ") + texts[i];
        if (kind_ == Kind::Listed) {
            out << '{' << joined << '}';
        } else {
            out << "(E - {" << joined << "})";
        }
    }

    std::vector<std::string> valueTexts() const {
        std::vector<std::string> texts;
        texts.reserve(values_.size());
        for (const T& value : values_) texts.push_back(detail::textOf(value));
        return texts;
    }

    friend bool operator==(const Set& a, const Set& b) { return a.kind_ == b.kind_ && a.values_ == b.values_; }
    friend bool operator<(const Set& a, const Set& b) {
        if (a.kind_ != b.kind_) return a.kind_ < b.kind_;
        return a.values_ < b.values_;
    }

private:
    Set(Kind kind, Values values) : kind_(kind), values_(std::move(values)) {}

    // The result lists of a merge that take a value, as a mask.
    static constexpr unsigned nowhere = 0;
    static constexpr unsigned intoFirst = 1;
    static constexpr unsigned intoSecond = 2;
    static constexpr unsigned intoThird = 4;

    /// Where a merge puts a value found only in its first list, only in its second, or in both.
    struct Routes {
        unsigned onlyA;
        unsigned onlyB;
        unsigned inBoth;
    };

    /// One pass over two sorted lists into N result lists, each filled in ascending order by appending.
    /// A value in both lists is taken from `a`.
    template <std::size_t N>
    static std::array<Values, N> merge(const Values& a, const Values& b, const Routes& routes) {
        std::array<Values, N> lists;
        const auto emit = [&lists](unsigned route, const T& value) {
            for (std::size_t i = 0; i < N; ++i) {
                if ((route & (1U << i)) != 0) lists[i].insert(lists[i].end(), value);
            }
        };
        const auto less = a.key_comp();
        auto x = a.begin();
        auto y = b.begin();
        while (x != a.end() && y != b.end()) {
            if (less(*x, *y)) {
                emit(routes.onlyA, *x++);
            } else if (less(*y, *x)) {
                emit(routes.onlyB, *y++);
            } else {
                emit(routes.inBoth, *x++);
                ++y;
            }
        }
        for (; x != a.end(); ++x) emit(routes.onlyA, *x);
        for (; y != b.end(); ++y) emit(routes.onlyB, *y);
        return lists;
    }
    static Values intersection(const Values& a, const Values& b) {
        return std::move(merge<1>(a, b, {nowhere, nowhere, intoFirst})[0]);
    }
    static Values difference(const Values& a, const Values& b) {
        return std::move(merge<1>(a, b, {intoFirst, nowhere, nowhere})[0]);
    }
    static Values united(const Values& a, const Values& b) {
        return std::move(merge<1>(a, b, {intoFirst, intoFirst, intoFirst})[0]);
    }

    Kind kind_;
    Values values_;
};

/// The values of a domain together with whether the none value (the option not given) belongs to it.
template <class T>
struct OptionalSet {
    bool includesNone = false;
    typename Set<T>::Ptr set = Set<T>::empty();

    bool containsValue(const T& value) const { return set->contains(value); }

    friend bool operator==(const OptionalSet& a, const OptionalSet& b) {
        return a.includesNone == b.includesNone && *a.set == *b.set;
    }
    friend bool operator<(const OptionalSet& a, const OptionalSet& b) {
        if (a.includesNone != b.includesNone) return b.includesNone;
        return *a.set < *b.set;
    }
};

}  // namespace orvanta::options::domain
