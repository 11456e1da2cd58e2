/*
 * Implements the rules that options must satisfy together, each in two parallel forms: check tests
 * one parsed variables map and throws a sentence, while computeDomains describes the accepted
 * combinations as a set. The set is the complement of the failing test, so a change to one form
 * has to be matched in the other. Predicates serve both sides through holds and domain, and their
 * printed form becomes part of the messages. Where a rule has an optional condition, the rule is
 * satisfied whenever that condition does not hold.
 */
#include <orvanta/options/framework/options/rules/constraint.hpp>

#include <orvanta/options/framework/options/errors.hpp>

#include <boost/format.hpp>

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace orvanta::options {

namespace po = boost::program_options;

namespace {

std::string textOf(const Predicate& predicate) {
    std::ostringstream out;
    out << predicate;
    return out.str();
}

std::string whenText(const boost::optional<Predicate>& when) { return when ? " when " + textOf(*when) : std::string(); }

bool applies(const boost::optional<Predicate>& when, const po::variables_map& vm) { return !when || when->holds(vm); }

/// The combinations outside the condition, where a conditional rule holds whatever else is given.
OptionsDomain outside(const boost::optional<Predicate>& when) {
    // Without a condition no combination is exempt, and the empty domain adds nothing to the union
    // in which the callers use it.
    return when ? -when->domain() : OptionsDomain::nothing();
}

OptionsDomain setDomain(const OptionFactory_base& option, bool set) { return {option, option.isSetDomain(set)}; }

}  // namespace

Constraint::~Constraint() = default;
Transformation::~Transformation() = default;

// what() returns a C string, which ends at its first NUL, so the text goes through showingNul
// before it is stored.
ConstraintViolation::ConstraintViolation(const Constraint* rule, std::string message)
    : rule_(rule), message_(detail::showingNul(std::move(message))) {}

const std::map<int, std::string>& genericOptionsMessageCatalog() {
    // The keys are the numeric values of GenericOptionsMessageId. A new enumerator needs an entry
    // here, or at() in formatMessage throws std::out_of_range.
    static const std::map<int, std::string> catalog{
        {3, "%1% cannot be used together with %2%, which replaces it."},
        {4, "%1% cannot be used together with %2% when %3%."},
        {5, "Warning: %1% is deprecated and has no effect."},
        {6, "Warning: %1% is deprecated; %2% is used instead."},
        {7, "%1% is no longer supported; remove it."},
        {8, "%1% is no longer supported; use %2% instead."},
        {9, "%1% is no longer supported when %3%; use %2% instead."},
        {10, "%1% is not supported."},
        {11, "%1% is not supported when %2%."},
    };
    return catalog;
}

std::string formatMessage(GenericOptionsMessageId id, const std::vector<std::string>& arguments) {
    static const std::map<int, std::string>& catalog = genericOptionsMessageCatalog();
    boost::format message(catalog.at(static_cast<int>(id)));
    // Arguments fill %1%, %2% and %3% by number, not by where they stand in the text: message 9
    // takes the replacement second and the condition third, though it prints the condition first.
    // By default Boost.Format throws on too few or too many arguments.
    for (const auto& argument : arguments) message % argument;
    return message.str();
}

void warn(const std::string& text) { std::cerr << text << '\n'; }

RequiresConstraint::RequiresConstraint(const OptionFactory_base& option, Predicate condition)
    : option_(option), condition_(std::move(condition)) {}

// The check fails on "set and not condition", so the rule holds on "not set or condition".
OptionsDomain RequiresConstraint::computeDomains() const { return setDomain(option_, false) | condition_.domain(); }

void RequiresConstraint::display(std::ostream& out) const {
    out << "Requires (-" << option_.name() << ", " << condition_ << ')';
}

void RequiresConstraint::check(const po::variables_map& vm) const {
    if (option_.isSetIn(vm) && !condition_.holds(vm)) {
        throw ConstraintViolation(this, "-" + option_.name() + " requires " + textOf(condition_) + ".");
    }
}

RequiredByConstraint::RequiredByConstraint(const OptionFactory_base& option, Predicate condition)
    : option_(option), condition_(std::move(condition)) {}

// The mirror of RequiresConstraint: the failing case is "condition and not set", which leaves "set
// or not condition".
OptionsDomain RequiredByConstraint::computeDomains() const { return setDomain(option_, true) | -condition_.domain(); }

void RequiredByConstraint::display(std::ostream& out) const {
    out << "RequiredBy (-" << option_.name() << ", " << condition_ << ')';
}

void RequiredByConstraint::check(const po::variables_map& vm) const {
    if (condition_.holds(vm) && !option_.isSetIn(vm)) {
        throw ConstraintViolation(this, textOf(condition_) + " requires -" + option_.name() + ".");
    }
}

ExcludeConstraint::ExcludeConstraint(const OptionFactory_base& option, Predicate condition)
    : option_(option), condition_(std::move(condition)) {}

// The check fails only where both hold, so it is enough that either one does not.
OptionsDomain ExcludeConstraint::computeDomains() const { return setDomain(option_, false) | -condition_.domain(); }

void ExcludeConstraint::display(std::ostream& out) const {
    out << "Exclude (-" << option_.name() << ", " << condition_ << ')';
}

void ExcludeConstraint::check(const po::variables_map& vm) const {
    if (condition_.holds(vm) && option_.isSetIn(vm)) {
        // An option forbidden outside a condition is told as the condition it needs.
        if (const Predicate* needed = condition_.impl().negationOf()) {
            throw ConstraintViolation(this, "-" + option_.name() + " can be used only with " + textOf(*needed) + ".");
        }
        throw ConstraintViolation(this, "-" + option_.name() + " cannot be used with " + textOf(condition_) + ".");
    }
}

MutuallyIncompatible::MutuallyIncompatible(std::vector<const OptionFactory_base*> options,
                                           boost::optional<Predicate> when)
    : options_(std::move(options)), when_(std::move(when)) {
    if (options_.size() < 2) throw std::invalid_argument("an incompatibility needs two options");
}

OptionsDomain MutuallyIncompatible::computeDomains() const {
    // The default domain has to stand for all combinations, as an intersection starts from it;
    // starting from nothing() would leave it empty.
    OptionsDomain noneSet;
    for (const auto* option : options_) noneSet &= setDomain(*option, false);
    OptionsDomain atMostOne = noneSet;
    // Adds one region per option to the region where none is set. For a, b and c the union is:
    // none, only a, only b, only c.
    for (const auto* chosen : options_) {
        OptionsDomain onlyThis = setDomain(*chosen, true);
        for (const auto* option : options_) {
            if (option != chosen) onlyThis &= setDomain(*option, false);
        }
        atMostOne |= onlyThis;
    }
    return atMostOne | outside(when_);
}

void MutuallyIncompatible::display(std::ostream& out) const {
    out << "MutuallyIncompatible (";
    for (std::size_t i = 0; i < options_.size(); ++i) out << (i == 0 ? "-" : ", -") << options_[i]->name();
    out << ')' << whenText(when_);
}

void MutuallyIncompatible::check(const po::variables_map& vm) const {
    if (!applies(when_, vm)) return;
    const OptionFactory_base* first = nullptr;
    for (const auto* option : options_) {
        if (!option->isSetIn(vm)) continue;
        if (first == nullptr) {
            first = option;
            continue;
        }
        // The second option found set ends the search, so the message names the first two in list
        // order: with a, b and c listed and all given, it names a and b.
        throw ConstraintViolation(
            this, "-" + first->name() + " and -" + option->name() + " cannot be used together" + whenText(when_) + ".");
    }
}

Incompatible::Incompatible(const OptionFactory_base& option, std::vector<Other> others, boost::optional<Predicate> when)
    : option_(option), others_(std::move(others)), when_(std::move(when)) {
    if (others_.empty()) throw std::invalid_argument("an incompatibility needs two options");
}

Predicate Incompatible::otherCondition(const Other& other) const {
    // An entry without its own condition counts as soon as its option is set. Domain, display and
    // check all come through here, so they agree on what counts.
    return other.when ? *other.when : predicate::IsSet(*other.option);
}

OptionsDomain Incompatible::computeDomains() const {
    OptionsDomain noOther;
    // Each entry is ruled out by its own condition only: with c listed for value x, noOther still
    // contains c set to y.
    for (const auto& other : others_) noOther &= -otherCondition(other).domain();
    return setDomain(option_, false) | noOther | outside(when_);
}

void Incompatible::display(std::ostream& out) const {
    out << "Incompatible (-" << option_.name();
    for (const auto& other : others_) out << ", " << otherCondition(other);
    out << ')' << whenText(when_);
}

void Incompatible::check(const po::variables_map& vm) const {
    if (!applies(when_, vm) || !option_.isSetIn(vm)) return;
    for (const auto& other : others_) {
        const Predicate condition = otherCondition(other);
        if (condition.holds(vm)) {
            throw ConstraintViolation(
                this, "-" + option_.name() + " cannot be used with " + textOf(condition) + whenText(when_) + ".");
        }
    }
}

Incompatible_helper::Incompatible_helper(const OptionFactory_base* option, boost::optional<Predicate> when)
    : option_(option), when_(std::move(when)) {}

Incompatible_helper& Incompatible_helper::operator()(const OptionFactory_base& other) {
    others_.push_back({&other, boost::none});
    return *this;
}

Incompatible_helper& Incompatible_helper::operator()(const OptionFactory_base& other,
                                                     const std::vector<std::string>& valueTexts) {
    others_.push_back({&other, predicate::HasValueIn(other, valueTexts)});
    return *this;
}

std::unique_ptr<Constraint> Incompatible_helper::build() const {
    // option_ must not be null by now. The members are copied, so the helper can be extended and
    // built again; if no other option was added, the Incompatible constructor throws.
    return std::make_unique<Incompatible>(*option_, others_, when_);
}

// The allowed list is kept in two forms: the texts for the message, and the domain derived from
// them for the test.
RestrictedValues::RestrictedValues(const OptionFactory_base& option, Predicate context,
                                   const std::vector<std::string>& allowed)
    : option_(option), context_(std::move(context)), allowedTexts_(allowed), allowed_(option.strings2domain(allowed)) {}

OptionsDomain RestrictedValues::computeDomains() const {
    // The three parts match the three early returns of check: option not given, value allowed,
    // context not holding.
    return setDomain(option_, false) | OptionsDomain(option_, allowed_) | -context_.domain();
}

void RestrictedValues::display(std::ostream& out) const {
    out << "RestrictedValues (-" << option_.name() << ", " << context_ << ')';
}

void RestrictedValues::check(const po::variables_map& vm) const {
    if (!option_.isSetIn(vm) || option_.isIn(allowed_, vm) || !context_.holds(vm)) return;
    std::string accepted;
    // Allowed texts x and y give "x, y."; x and %custom give "x, custom=...", which gets no
    // further full stop. With an empty list the empty() test below keeps back() from being called
    // on an empty string.
    for (std::size_t i = 0; i < allowedTexts_.size(); ++i) {
        accepted +=
            (i == 0 ? "" : ", ") + (allowedTexts_[i] == "%custom" ? std::string("custom=...") : allowedTexts_[i]);
    }
    // "custom=..." ends the sentence by itself.
    if (accepted.empty() || accepted.back() != '.') accepted += '.';
    // valueIn is reached only for an option that is set, because the first test above returns
    // otherwise.
    throw ConstraintViolation(this, option_.messageHasValue(option_.valueIn(vm)) + " is not available when " +
                                        textOf(context_) + "; accepted there: " + accepted);
}

}  // namespace orvanta::options
