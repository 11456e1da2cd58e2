#pragma once

/// Conditions on parsed options: an option is set, has a value, has one of several values, and the
/// combinations of these with `&`, `|` and `!`. A predicate is evaluated on a parsed variables map,
/// describes as an `OptionsDomain` where it holds, and prints itself as the sentence fragment that rule
/// messages use ("-report-template", "-lang C, CPP or C-CPP").

#include <orvanta/options/framework/options/rules/options_domain.hpp>

#include <boost/program_options/variables_map.hpp>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace orvanta::options {

class PredicateDefinition;

class ORVANTA_OPTIONS_EXPORT Predicate {
public:
    class ORVANTA_OPTIONS_EXPORT Impl {
    public:
        virtual ~Impl();
        virtual bool holds(const boost::program_options::variables_map& vm) const = 0;
        virtual OptionsDomain domain() const = 0;
        virtual void print(std::ostream& out) const = 0;
        /// The text of the negation; by default "not (" the text ")".
        virtual void printNegated(std::ostream& out) const;
        /// The predicate that this one negates, or null when it is no negation.
        virtual const Predicate* negationOf() const { return nullptr; }
        virtual bool equals(const Impl& other) const = 0;
    };

    explicit Predicate(std::shared_ptr<const Impl> impl);
    /// Refers to a named definition, which must outlive the predicate.
    Predicate(const PredicateDefinition& definition);  // NOLINT(google-explicit-constructor)

    bool holds(const boost::program_options::variables_map& vm) const { return impl_->holds(vm); }
    OptionsDomain domain() const { return impl_->domain(); }
    const Impl& impl() const { return *impl_; }

    friend ORVANTA_OPTIONS_EXPORT Predicate operator&(const Predicate& a, const Predicate& b);
    friend ORVANTA_OPTIONS_EXPORT Predicate operator|(const Predicate& a, const Predicate& b);
    friend ORVANTA_OPTIONS_EXPORT Predicate operator!(const Predicate& a);
    friend bool operator==(const Predicate& a, const Predicate& b) {
        return a.impl_ == b.impl_ || a.impl_->equals(*b.impl_);
    }
    friend ORVANTA_OPTIONS_EXPORT std::ostream& operator<<(std::ostream& out, const Predicate& predicate);

private:
    std::shared_ptr<const Impl> impl_;
};

/// A predicate with a name, shared by the rules that refer to it. Messages show its text for the state
/// that holds (`texts[true]`, or `texts[false]` for its negation) or else its condition, never its name.
class ORVANTA_OPTIONS_EXPORT PredicateDefinition {
public:
    PredicateDefinition(std::string name, Predicate predicate, std::map<bool, std::string> texts = {});

    const std::string& name() const { return name_; }
    const Predicate& predicate() const { return predicate_; }
    const std::map<bool, std::string>& texts() const { return texts_; }

private:
    std::string name_;
    Predicate predicate_;
    std::map<bool, std::string> texts_;
};

namespace predicate {

/// The option is set (`expected` true) or not set.
ORVANTA_OPTIONS_EXPORT Predicate IsSet(const OptionFactory_base& option, bool expected = true);
/// The option has the value of the text; a list has it when it holds every item of it.
ORVANTA_OPTIONS_EXPORT Predicate HasValue(const OptionFactory_base& option, const std::string& text);
/// The option has one of the values.
ORVANTA_OPTIONS_EXPORT Predicate HasValueIn(const OptionFactory_base& option, const std::vector<std::string>& texts);
/// A condition that holds where `domain` says and prints as `text`; the product and language groups
/// build their contexts with it.
ORVANTA_OPTIONS_EXPORT Predicate Within(OptionsDomain domain, std::string text);

}  // namespace predicate

ORVANTA_OPTIONS_EXPORT Predicate makeIsSet(const OptionFactory_base& option, bool expected);
ORVANTA_OPTIONS_EXPORT Predicate makeHasValue(const OptionFactory_base& option, const std::string& text);

}  // namespace orvanta::options
