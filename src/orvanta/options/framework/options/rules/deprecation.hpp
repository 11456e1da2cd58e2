#pragma once

/// Rules that tie an old vocabulary to a new one: an old option used with its replacement (`Exclude1`),
/// old values that have new equivalents (`Forbid2`), banned combinations (`Forbid3`), a replacement made
/// on the parsed options (`Replace1`), abandoned options that are refused or warned about
/// (`ErrorAbandoned2`, `WarnAbandoned1`) and settings that have become the default
/// (`RemovalForDefault2`). Their messages show the options as they were given, in canonical form.

#include <orvanta/options/framework/options/rules/constraint.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvanta::options {

class ParsedOptions;

namespace deprecation {

using OptionList = std::vector<const OptionFactory_base*>;
/// One value per option of a list, in its order; an empty `boost::any` is a missing value.
using ValueTuple = std::vector<boost::any>;

/// 0 when `a` comes first, 1 when equal, 2 when `b` comes first: position by position.
ORVANTA_OPTIONS_EXPORT int compareValueTuples(const OptionList& options, const ValueTuple& a, const ValueTuple& b);

struct ValueTupleLess {
    OptionList options;
    bool operator()(const ValueTuple& a, const ValueTuple& b) const { return compareValueTuples(options, a, b) == 0; }
};

using TupleSet = std::set<ValueTuple, ValueTupleLess>;

/// "-a, -b"
ORVANTA_OPTIONS_EXPORT void displayOptionList(std::ostream& out, const OptionList& options);
ORVANTA_OPTIONS_EXPORT ValueTuple currentValues(const OptionList& options,
                                                const boost::program_options::variables_map& vm);
/// The options with their values as canonical entries separated by blanks; options with flag 4 and
/// options that the selector refuses are left out.
ORVANTA_OPTIONS_EXPORT void displayOptionValueTuple(
    std::ostream& out, const OptionList& options, const ValueTuple& values,
    const std::function<bool(const OptionFactory_base*)>& selector = {});
ORVANTA_OPTIONS_EXPORT std::string valueTupleText(const boost::program_options::variables_map& vm,
                                                  const OptionList& options);
ORVANTA_OPTIONS_EXPORT ValueTuple strings2values(const OptionList& options, const std::vector<std::string>& texts);
/// Each text holds one comma-separated field per option.
ORVANTA_OPTIONS_EXPORT TupleSet parseValueTuples(const OptionList& options, const std::set<std::string>& texts);
/// The combinations in which every option has its value of the tuple.
ORVANTA_OPTIONS_EXPORT OptionsDomain tupleDomain(const OptionList& options, const ValueTuple& values);
/// The combinations in which at least one of the options is set.
ORVANTA_OPTIONS_EXPORT OptionsDomain anySetDomain(const OptionList& options);

class ORVANTA_OPTIONS_EXPORT Exclude1 final : public Constraint {
public:
    Exclude1(boost::optional<Predicate> when, OptionList oldOptions, TupleSet oldTuples, OptionList newOptions,
             TupleSet newTuples);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    boost::optional<Predicate> when_;
    OptionList oldOptions_;
    TupleSet oldTuples_;
    OptionList newOptions_;
    TupleSet newTuples_;
};

/// Old and new options used together: a rule, or none when the two groups share an option.
ORVANTA_OPTIONS_EXPORT std::unique_ptr<Constraint> makeExclude1(const boost::optional<Predicate>& when,
                                                                const OptionList& oldOptions,
                                                                const std::set<std::string>& oldValueTexts,
                                                                const OptionList& newOptions,
                                                                const std::set<std::string>& newValueTexts);

class ORVANTA_OPTIONS_EXPORT Forbid2 final : public Constraint {
public:
    using Mapping = std::vector<std::pair<ValueTuple, ValueTuple>>;

    Forbid2(boost::optional<Predicate> when, OptionList oldOptions, OptionList newOptions, Mapping mapping);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    boost::optional<Predicate> when_;
    OptionList oldOptions_;
    OptionList newOptions_;
    Mapping mapping_;  // old tuple to its replacement, the first entry for each old tuple, in order
};

using ValueMappingEntries = std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>;

ORVANTA_OPTIONS_EXPORT std::unique_ptr<Constraint> makeForbid2(const boost::optional<Predicate>& when,
                                                               const OptionList& oldOptions,
                                                               const OptionList& newOptions,
                                                               const ValueMappingEntries& entries);
ORVANTA_OPTIONS_EXPORT std::unique_ptr<Constraint> makeForbid2(const PredicateDefinition& when,
                                                               const OptionList& oldOptions,
                                                               const OptionList& newOptions,
                                                               const ValueMappingEntries& entries);

/// A combination of one option list that is refused without a replacement.
class ORVANTA_OPTIONS_EXPORT Forbid3 final : public Constraint {
public:
    Forbid3(boost::optional<Predicate> when, OptionList options, TupleSet forbiddenTuples);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    boost::optional<Predicate> when_;
    OptionList options_;
    TupleSet forbiddenTuples_;
};

/// Rewrites old options into new ones before the rules are checked, and warns about it: a renaming
/// carries the values over unchanged; a value mapping gives the new options fixed values.
class ORVANTA_OPTIONS_EXPORT Replace1 final : public Transformation {
public:
    struct ValueMapping {
        ValueTuple oldValues;
        ValueTuple newValues;
    };

    /// A renaming needs as many new options as old ones.
    Replace1(OptionList oldOptions, OptionList newOptions, boost::optional<Predicate> when = boost::none,
             boost::optional<ValueMapping> mapping = boost::none);

    bool operator==(const Transformation& other) const override;
    void computeDomains() const override;
    void proceedChange(ParsedOptions& parsed, const OptionsDescription& root) const override;
    void display(std::ostream& out) const override;

private:
    OptionList oldOptions_;
    OptionList newOptions_;
    boost::optional<Predicate> when_;
    boost::optional<ValueMapping> mapping_;
};

class ORVANTA_OPTIONS_EXPORT ErrorAbandoned2 final : public Constraint {
public:
    ErrorAbandoned2(OptionList options, TupleSet abandonedTuples);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    OptionList options_;
    TupleSet abandonedTuples_;
};

class ORVANTA_OPTIONS_EXPORT WarnAbandoned1 final : public Constraint {
public:
    WarnAbandoned1(OptionList options, TupleSet abandonedTuples);
    /// A warning never refuses a command line.
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    OptionList options_;
    TupleSet abandonedTuples_;
};

ORVANTA_OPTIONS_EXPORT std::unique_ptr<Constraint> makeErrorAbandoned2(
    const OptionList& options, const std::vector<std::vector<std::string>>& valueLists);
ORVANTA_OPTIONS_EXPORT std::unique_ptr<Constraint> makeWarnAbandoned1(
    const OptionList& options, const std::vector<std::vector<std::string>>& valueLists);

class ORVANTA_OPTIONS_EXPORT RemovalForDefault2 final : public Constraint {
public:
    RemovalForDefault2(OptionList options, ValueTuple defaultValues);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    OptionList options_;
    ValueTuple defaultValues_;
};

}  // namespace deprecation
}  // namespace orvanta::options
