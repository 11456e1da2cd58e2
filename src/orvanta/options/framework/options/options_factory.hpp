#pragma once

/// The catalogue of a group: its option entries, in catalogue order, and its rules, in the order they
/// were added. A group derives from `OptionsFactory`, holds its entries as members (see table.hpp) and
/// states its rules in its constructor, a statement each:
///
///     require(report_output_format, isSet(report_template));
///     atMostOneOf({&O0, &O1, &O2, &O3});

#include <orvanta/options/framework/options/rules/deprecation.hpp>

#include <boost/optional.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT OptionsFactory {
public:
    OptionsFactory(std::string name, std::string key);
    OptionsFactory(const OptionsFactory&) = delete;
    OptionsFactory& operator=(const OptionsFactory&) = delete;
    virtual ~OptionsFactory();

    const std::string& groupName() const { return name_; }
    const std::string& key() const { return key_; }
    /// The heading of the group's help section; its name when there is none.
    const boost::optional<std::string>& title() const { return title_; }
    /// Groups that are not official are left out of help.
    bool official() const { return official_; }
    const OptionsFactory* parent() const { return parent_; }

    const std::vector<OptionFactory_base*>& options() const { return options_; }
    const std::vector<const OptionsFactory*>& subs() const { return subs_; }
    const std::vector<std::unique_ptr<Constraint>>& constraints() const { return constraints_; }
    const std::vector<std::unique_ptr<Transformation>>& transformations() const { return transformations_; }

    /// Called by each entry as it is built: entries are kept in catalogue order.
    void addToOwner(OptionFactory_base& option);
    /// Keeps a rule; a null rule (a builder that found nothing to forbid) is ignored.
    void add_constraint(std::unique_ptr<Constraint> rule);
    void add_transformation(std::unique_ptr<Transformation> transformation);

protected:
    void setTitle(std::string title) { title_ = std::move(title); }
    void setOfficial(bool official) { official_ = official; }
    /// Adds a group to the root; the group's parent becomes this.
    void addSub(const OptionsFactory& sub);

    // The rule statements of a group's constructor.
    static Predicate isSet(const OptionFactory_base& option) { return predicate::IsSet(option, true); }
    static Predicate isNotSet(const OptionFactory_base& option) { return predicate::IsSet(option, false); }
    static Predicate hasValue(const OptionFactory_base& option, const std::string& text) {
        return predicate::HasValue(option, text);
    }
    static Predicate hasValueIn(const OptionFactory_base& option, const std::vector<std::string>& texts) {
        return predicate::HasValueIn(option, texts);
    }

    /// `option` may be given only where `condition` holds.
    void require(const OptionFactory_base& option, Predicate condition);
    /// Where `condition` holds, `option` must be given.
    void requiredBy(const OptionFactory_base& option, Predicate condition);
    /// Where `condition` holds, `option` must not be given.
    void forbid(const OptionFactory_base& option, Predicate condition);
    /// At most one of the options may be given (where `when` holds).
    void atMostOneOf(std::vector<const OptionFactory_base*> options, boost::optional<Predicate> when = boost::none);
    /// `option` may not be given with any of `others` (where `when` holds).
    void incompatible(const OptionFactory_base& option, const std::vector<const OptionFactory_base*>& others,
                      boost::optional<Predicate> when = boost::none);
    /// `option` may not be given with any option of `helper`, some of which only with given values.
    void incompatible(const Incompatible_helper& helper);
    /// Where `context` holds, a given `option` must have one of `allowed` ("%custom": any custom value).
    void restrictValues(const OptionFactory_base& option, Predicate context, const std::vector<std::string>& allowed);

    /// Old options used together with the new ones that replace them.
    void excludeReplaced(const deprecation::OptionList& oldOptions, const deprecation::OptionList& newOptions,
                         const boost::optional<Predicate>& when = boost::none,
                         const std::set<std::string>& oldValues = {}, const std::set<std::string>& newValues = {});
    /// Old values refused, with the new values to use instead.
    void replaceValues(const deprecation::OptionList& oldOptions, const deprecation::OptionList& newOptions,
                       const deprecation::ValueMappingEntries& entries,
                       const boost::optional<Predicate>& when = boost::none);
    /// Options (with these values, if given) that are no longer supported.
    void abandoned(const deprecation::OptionList& options, const std::vector<std::vector<std::string>>& values = {});
    /// Options (with these values, if given) that are accepted with a warning and have no effect.
    void warnAbandoned(const deprecation::OptionList& options,
                       const std::vector<std::vector<std::string>>& values = {});
    /// A setting that has become the default.
    void nowDefault(const deprecation::OptionList& options, const std::vector<std::string>& values);

private:
    std::string name_;
    std::string key_;
    boost::optional<std::string> title_;
    bool official_ = true;
    mutable const OptionsFactory* parent_ = nullptr;  // set once, by the root that adds the group
    std::vector<OptionFactory_base*> options_;
    std::vector<const OptionsFactory*> subs_;
    std::vector<std::unique_ptr<Constraint>> constraints_;
    std::vector<std::unique_ptr<Transformation>> transformations_;
};

}  // namespace orvanta::options
