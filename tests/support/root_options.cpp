/*
 * Turns the option tables into test material: for an option entry it gives sample values and the
 * distinct command lines that set it, and it compares parsed values field by field. The tables
 * know each option's type T, but callers hold only an untyped entry, so a map from entry address
 * to samples and a typed function bridges the two. The state functions go through that map, while
 * the two comparison functions walk the tables anew on each call.
 */
#include "support/root_options.hpp"

#include "support/group_tables.hpp"

#include <algorithm>
#include <map>

namespace orvanta::options::testing {
namespace {

/// The arguments that give an option a value: its canonical entries.
Arguments commandLineOf(const OptionFactory_base& entry, const boost::any& value) {
    // An entry without a value yields one argument and an entry with one yields two, such as
    // "-float-rounding-mode" and "all". A value with no canonical entries yields an empty list,
    // which callers treat as nothing to give.
    CanonicalEntries entries;
    entry.canonicalValue(std::back_inserter(entries), value);
    Arguments arguments;
    for (const auto& option : entries) {
        arguments.push_back(option.name);
        if (option.value) arguments.push_back(*option.value);
    }
    return arguments;
}

/// The values a domain names (listed, or left out of a complement), as values of the option.
template <class T>
void addValuesNamed(const Domain& domain, std::vector<boost::any>& values) {
    using Element = typename OptionTraits<T>::Element;
    using Typed = typename DomainClass<Element>::type;
    // The type inside the any depends on the shape: a single-valued option gets its whole field
    // type T, other shapes get one bare element.
    const auto add = [&values](const Element& element) {
        if constexpr (OptionTraits<T>::shape == Shape::single) {
            values.emplace_back(T(element));
        } else {
            values.emplace_back(element);
        }
    };
    // The reference cast throws std::bad_cast if the domain belongs to an option of another
    // element type.
    const auto& typed = dynamic_cast<const Typed&>(domain.impl());
    if constexpr (std::is_same_v<Typed, Domain_impl<Element>>) {
        for (const auto& value : typed.optionalSet().set->values()) add(value);
    } else {
        // Here the domain keeps enumeration words and custom values in separate parts, either of
        // which may be absent. Custom values are wrapped in Alternative to build the element from
        // that side.
        if (typed.enumPart()) {
            for (const auto word : typed.enumPart()->optionalSet().set->values()) add(Element(word));
        }
        if (typed.customPart()) {
            for (const auto& custom : typed.customPart()->inner().optionalSet().set->values()) {
                add(Element(typename Element::Alternative{custom}));
            }
        }
    }
}

/// Every word of a single-valued enumeration, with or without an alternative.
template <class T>
void addEveryWord(std::vector<boost::any>& values) {
    using Element = typename OptionTraits<T>::Element;
    // The branches are chosen at compile time because Element::Enumeration need not exist for
    // other types; those types add nothing here.
    if constexpr (OptionTraits<T>::shape == Shape::single && TableEnumeration<Element>) {
        for (const Element word : Enum<Element>::whole()) values.emplace_back(T(word));
    } else if constexpr (OptionTraits<T>::shape == Shape::single && samples_detail::IsEnumOrAlternate<Element>::value) {
        for (const auto word : Enum<typename Element::Enumeration>::whole()) values.emplace_back(T(Element(word)));
    }
}

/// Not given, and the command lines of the values.
States statesOfValues(const OptionFactory_base& entry, const std::vector<boost::any>& values) {
    // Starts with one empty argument list, the state where the option isn't given.
    States states{{}};
    for (const boost::any& value : values) {
        // A list value is dropped when it holds another candidate that has a command line of its
        // own. The value itself is among the candidates, so a compare result of 1 has to rule that
        // pair out.
        const auto holdsAnother = [&](const boost::any& other) {
            return entry.shape() == Shape::list && !commandLineOf(entry, other).empty() &&
                   entry.compare(value, other) != 1 && entry.holds(value, other);
        };
        if (std::any_of(values.begin(), values.end(), holdsAnother)) continue;
        Arguments arguments = commandLineOf(entry, value);
        // An empty line would repeat the first state, and different values can share one canonical
        // line, so both are filtered here.
        if (!arguments.empty() && std::find(states.begin(), states.end(), arguments) == states.end()) {
            states.push_back(std::move(arguments));
        }
    }
    return states;
}

/// The states of an option of type T, from every word, the values the domains name and the samples.
template <class T>
States statesOfType(const OptionFactory_base& entry, const std::vector<Domain>& domains) {
    // The order of the sources decides the order of the states, since a repeated command line
    // keeps its first place.
    std::vector<boost::any> values;
    addEveryWord<T>(values);
    for (const Domain& domain : domains) addValuesNamed<T>(domain, values);
    for (const auto& sample : rootSamples(entry)) values.push_back(sample.value);
    return statesOfValues(entry, values);
}

/// What the tables give for each entry.
struct Kit {
    std::vector<ValueSample> samples;
    // A plain function pointer hides T, so entries of every type fit in one map.
    States (*states)(const OptionFactory_base&, const std::vector<Domain>&);
};

// Built once, on first use, and never changed afterwards, so references into it stay valid.
const std::map<const OptionFactory_base*, Kit>& kits() {
    static const auto all = [] {
        std::map<const OptionFactory_base*, Kit> kits;
        forEachTableRow(Overloaded{
            [&]<class G, class D, class T>(const OptionRow<G, D, T>& row) {
                // Only the address of statesOfType is stored. Calling it here would reach
                // rootSamples and re-enter kits() while its static is still being initialized.
                kits[&row.entry] = {samplesOf(row.entry), &statesOfType<T>};
            },
            [](const auto&) {},
        });
        return kits;
    }();
    return all;
}

}  // namespace

// An entry that has no option row in the tables makes at() throw std::out_of_range; this holds for
// statesOf too.
const std::vector<ValueSample>& rootSamples(const OptionFactory_base& entry) { return kits().at(&entry).samples; }

States statesOf(const OptionFactory_base& entry, const std::vector<Domain>& domains) {
    return kits().at(&entry).states(entry, domains);
}

// Returns option names rather than field names, sorted by the set and not in table order; an empty
// set means that no option row differs.
std::set<std::string> differingFields(const GeneratedOptions_Variable& a, const GeneratedOptions_Variable& b) {
    std::set<std::string> options;
    forEachTableRow(Overloaded{
        [&]<class G, class D, class T>(const OptionRow<G, D, T>& row) {
            if (!sameValue(row.in(a), row.in(b))) options.insert(row.entry.name());
        },
        [](const auto&) {},
    });
    return options;
}

bool fieldHolds(const GeneratedOptions_Variable& values, const OptionFactory_base& entry, const boost::any& value) {
    bool holds = false;
    forEachTableRow(Overloaded{
        [&]<class G, class D, class T>(const OptionRow<G, D, T>& row) {
            // The address test comes first because T is right only for the matching row. There the
            // any must hold exactly T, or any_cast throws; a bare list element won't do. Without a
            // matching row the result stays false.
            if (&row.entry == &entry) holds = sameValue(row.in(values), boost::any_cast<const T&>(value));
        },
        [](const auto&) {},
    });
    return holds;
}

}  // namespace orvanta::options::testing
