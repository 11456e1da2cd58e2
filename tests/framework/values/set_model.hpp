#pragma once

/// A brute-force model of domains over a small universe, against which the set algebra is checked.
///
/// A domain's members are read back through `contains` over probe values that stand for the whole value
/// type: for an enumeration-like type its every value, for an open type a few named values and one that no
/// operand names, which stands for every value left unnamed.

#include <orvanta/options/framework/values/domain.hpp>

#include <gtest/gtest.h>

#include <boost/optional.hpp>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::options::value_model {

template <class T>
struct Universe {
    /// The values an operand may name.
    std::vector<T> named;
    /// For an open type, a value that no operand names.
    boost::optional<T> unnamed;
    /// False for `bool`, whose domains never hold the none value.
    bool hasNone = true;

    std::vector<T> probes() const {
        std::vector<T> all = named;
        if (unnamed) all.push_back(*unnamed);
        return all;
    }
};

/// What a domain holds over a universe.
template <class T>
struct Members {
    std::set<T> values;
    bool none = false;
    /// For an enumeration-or-custom domain, whether its custom part is present; true for the others.
    bool customPart = true;

    friend bool operator==(const Members&, const Members&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Members& members) {
        out << '{';
        const char* separator = "";
        for (const T& value : members.values) {
            out << separator << detail::textOf(value);
            separator = ", ";
        }
        out << '}';
        if (members.none) out << " and none";
        if (!members.customPart) out << " without custom part";
        return out;
    }
};

template <class T>
Members<T> both(const Members<T>& a, const Members<T>& b) {
    Members<T> result{{}, a.none && b.none, a.customPart && b.customPart};
    for (const T& value : a.values) {
        if (b.values.count(value) != 0) result.values.insert(value);
    }
    return result;
}

template <class T>
Members<T> firstOnly(const Members<T>& a, const Members<T>& b) {
    Members<T> result{{}, a.none && !b.none, a.customPart};
    for (const T& value : a.values) {
        if (b.values.count(value) == 0) result.values.insert(value);
    }
    return result;
}

template <class T>
Members<T> either(const Members<T>& a, const Members<T>& b) {
    Members<T> result{a.values, a.none || b.none, a.customPart || b.customPart};
    result.values.insert(b.values.begin(), b.values.end());
    return result;
}

template <class T>
Members<T> membersOf(const Domain& domain, const std::vector<T>& probes) {
    Members<T> members;
    members.none = domain.includesNone();
    EXPECT_EQ(domain.contains(boost::any(boost::optional<T>()), true), members.none);
    for (const T& probe : probes) {
        if (domain.contains(boost::any(boost::optional<T>(probe)), true)) members.values.insert(probe);
    }
    return members;
}

/// A value set built through the normalising constructors, and the probes it holds.
template <class T>
struct SetForm {
    typename domain::Set<T>::Ptr set;
    std::set<T> members;
};

/// Empty, Whole, and for every non-empty subset S of the named values `ofValues(S)` and, where asked,
/// `allExcept(S)`, each form once.
template <class T>
std::vector<SetForm<T>> setForms(const Universe<T>& universe, bool withComplements) {
    const std::vector<T> probes = universe.probes();
    const std::set<T> all(probes.begin(), probes.end());
    std::vector<SetForm<T>> forms{{domain::Set<T>::empty(), {}}, {domain::Set<T>::whole(), all}};
    const std::size_t n = universe.named.size();
    for (unsigned mask = 1; mask < (1U << n); ++mask) {
        std::set<T> subset;
        for (std::size_t i = 0; i < n; ++i) {
            if ((mask & (1U << i)) != 0) subset.insert(universe.named[i]);
        }
        const auto add = [&forms](typename domain::Set<T>::Ptr set, std::set<T> members) {
            if (set != domain::Set<T>::empty() && set != domain::Set<T>::whole()) forms.push_back({set, members});
        };
        add(domain::Set<T>::ofValues(subset), subset);
        if (withComplements) {
            std::set<T> rest;
            for (const T& value : all) {
                if (subset.count(value) == 0) rest.insert(value);
            }
            add(domain::Set<T>::allExcept(subset), rest);
        }
    }
    return forms;
}

template <class T>
std::string printed(const typename domain::Set<T>::Ptr& set) {
    std::ostringstream out;
    set->print(out);
    return out.str();
}

/// The one canonical Set for `members`: the singletons for nothing and everything, a complement only where
/// an unnamed value belongs, else the list.
template <class T>
void expectCanonical(const typename domain::Set<T>::Ptr& set, const std::set<T>& members, const Universe<T>& universe) {
    std::set<T> outside;
    for (const T& probe : universe.probes()) {
        if (members.count(probe) == 0) outside.insert(probe);
    }
    if (members.empty()) {
        EXPECT_EQ(set, domain::Set<T>::empty()) << printed<T>(set);
    } else if (outside.empty()) {
        EXPECT_EQ(set, domain::Set<T>::whole()) << printed<T>(set);
    } else if (universe.unnamed && members.count(*universe.unnamed) != 0) {
        EXPECT_TRUE(set->kind() == domain::Kind::Complement && set->values() == outside) << printed<T>(set);
    } else {
        EXPECT_TRUE(set->kind() == domain::Kind::Listed && set->values() == members) << printed<T>(set);
    }
}

template <class T>
struct Operand {
    Domain domain;
    Members<T> members;
};

/// Checks every operation on every pair of operands, and the complement of each, against the model.
/// `check(result, expected)` compares one result with the members it must have.
template <class T, class Check>
void expectAlgebraMatchesModel(const std::vector<Operand<T>>& operands, const Members<T>& universe,
                               const Check& check) {
    std::vector<std::string> texts;
    for (const auto& operand : operands) texts.push_back((::testing::Message() << operand.domain).GetString());
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const auto& a = operands[i];
        SCOPED_TRACE("a = " + texts[i]);
        {
            SCOPED_TRACE("complement");
            check(a.domain.complement(), firstOnly(universe, a.members));
        }
        for (std::size_t j = 0; j < operands.size(); ++j) {
            const auto& b = operands[j];
            SCOPED_TRACE("b = " + texts[j]);
            const Members<T> common = both(a.members, b.members);
            const Members<T> onlyA = firstOnly(a.members, b.members);
            const Members<T> onlyB = firstOnly(b.members, a.members);
            const Members<T> all = either(a.members, b.members);
            check(a.domain & b.domain, common);
            check(a.domain - b.domain, onlyA);
            check(a.domain | b.domain, all);
            Domain united = a.domain;
            united |= b.domain;
            check(united, all);
            const auto [splitCommon, splitRest] = split(a.domain, b.domain);
            check(splitCommon, common);
            check(splitRest, onlyA);
            const auto [partCommon, partA, partB] = partition(a.domain, b.domain);
            check(partCommon, common);
            check(partA, onlyA);
            check(partB, onlyB);
        }
    }
}

}  // namespace orvanta::options::value_model
