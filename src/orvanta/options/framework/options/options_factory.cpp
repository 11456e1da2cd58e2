/*
 * Collects the entries, subgroups and rules of a catalogue. The rule statements build the matching
 * constraint from options and predicates and pass it to add_constraint, the one place where rules
 * are stored, so they stay in the order stated. Rules and transformations are owned; entries and
 * subgroups are held by address and have to live as long as they are reached through this object.
 */
#include <orvanta/options/framework/options/options_factory.hpp>

namespace orvanta::options {

OptionsFactory::OptionsFactory(std::string name, std::string key) : name_(std::move(name)), key_(std::move(key)) {}

OptionsFactory::~OptionsFactory() = default;

// The entry may still be under construction, since only its address is taken.
void OptionsFactory::addToOwner(OptionFactory_base& option) { options_.push_back(&option); }

void OptionsFactory::add_constraint(std::unique_ptr<Constraint> rule) {
    if (rule) constraints_.push_back(std::move(rule));
}

void OptionsFactory::add_transformation(std::unique_ptr<Transformation> transformation) {
    if (transformation) transformations_.push_back(std::move(transformation));
}

void OptionsFactory::addSub(const OptionsFactory& sub) {
    // parent_ is mutable, so a const group can be linked here. A group belongs under one parent:
    // adding it to a second would repoint parent_ while the first still lists it.
    sub.parent_ = this;
    subs_.push_back(&sub);
}

void OptionsFactory::require(const OptionFactory_base& option, Predicate condition) {
    add_constraint(std::make_unique<RequiresConstraint>(option, std::move(condition)));
}

void OptionsFactory::requiredBy(const OptionFactory_base& option, Predicate condition) {
    add_constraint(std::make_unique<RequiredByConstraint>(option, std::move(condition)));
}

void OptionsFactory::forbid(const OptionFactory_base& option, Predicate condition) {
    add_constraint(std::make_unique<ExcludeConstraint>(option, std::move(condition)));
}

void OptionsFactory::atMostOneOf(std::vector<const OptionFactory_base*> options, boost::optional<Predicate> when) {
    add_constraint(std::make_unique<MutuallyIncompatible>(std::move(options), std::move(when)));
}

void OptionsFactory::incompatible(const OptionFactory_base& option,
                                  const std::vector<const OptionFactory_base*>& others,
                                  boost::optional<Predicate> when) {
    // One rule covers the whole list: with option a and others b and c, a with b and a with c are
    // refused, b with c is not. An empty list makes build throw std::invalid_argument.
    Incompatible_helper helper(&option, std::move(when));
    for (const auto* other : others) helper(*other);
    incompatible(helper);
}

void OptionsFactory::incompatible(const Incompatible_helper& helper) { add_constraint(helper.build()); }

void OptionsFactory::restrictValues(const OptionFactory_base& option, Predicate context,
                                    const std::vector<std::string>& allowed) {
    add_constraint(std::make_unique<RestrictedValues>(option, std::move(context), allowed));
}

void OptionsFactory::excludeReplaced(const deprecation::OptionList& oldOptions,
                                     const deprecation::OptionList& newOptions, const boost::optional<Predicate>& when,
                                     const std::set<std::string>& oldValues, const std::set<std::string>& newValues) {
    // The maker takes its arguments in another order, with each option list next to its values.
    // The two lists share a type, as do the two value sets, so a swap would still compile.
    add_constraint(deprecation::makeExclude1(when, oldOptions, oldValues, newOptions, newValues));
}

void OptionsFactory::replaceValues(const deprecation::OptionList& oldOptions, const deprecation::OptionList& newOptions,
                                   const deprecation::ValueMappingEntries& entries,
                                   const boost::optional<Predicate>& when) {
    add_constraint(deprecation::makeForbid2(when, oldOptions, newOptions, entries));
}

void OptionsFactory::abandoned(const deprecation::OptionList& options,
                               const std::vector<std::vector<std::string>>& values) {
    add_constraint(deprecation::makeErrorAbandoned2(options, values));
}

void OptionsFactory::warnAbandoned(const deprecation::OptionList& options,
                                   const std::vector<std::vector<std::string>>& values) {
    add_constraint(deprecation::makeWarnAbandoned1(options, values));
}

void OptionsFactory::nowDefault(const deprecation::OptionList& options, const std::vector<std::string>& values) {
    // The texts are converted against the same options here, so the rule receives values, not
    // texts.
    add_constraint(
        std::make_unique<deprecation::RemovalForDefault2>(options, deprecation::strings2values(options, values)));
}

}  // namespace orvanta::options
