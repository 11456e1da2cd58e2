#pragma once

/// Rules: what a group's options must satisfy together.
///
/// A `Constraint` checks a parsed variables map and throws `ConstraintViolation` with one sentence when
/// it is broken (a warning rule writes a line to standard error instead); `computeDomains` gives exactly
/// the combinations that `check` accepts. A `Transformation` rewrites the parsed options before any rule
/// is checked.

#include <orvanta/options/framework/options/rules/predicate.hpp>

#include <boost/optional.hpp>

#include <exception>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::options {

class OptionsDescription;
class ParsedOptions;

class ORVANTA_OPTIONS_EXPORT Constraint {
public:
    virtual ~Constraint();
    /// The combinations in which the rule holds.
    virtual OptionsDomain computeDomains() const = 0;
    virtual void display(std::ostream& out) const = 0;
    /// Returns when the rule holds; otherwise throws `ConstraintViolation`.
    virtual void check(const boost::program_options::variables_map& vm) const = 0;
};

/// A broken rule. `what()` is a sentence that a user can act on.
class ORVANTA_OPTIONS_EXPORT ConstraintViolation : public std::exception {
public:
    ConstraintViolation(const Constraint* rule, std::string message);
    const char* what() const noexcept override { return message_.c_str(); }
    const Constraint* rule() const { return rule_; }

private:
    const Constraint* rule_;
    std::string message_;
};

class ORVANTA_OPTIONS_EXPORT Transformation {
public:
    virtual ~Transformation();
    virtual bool operator==(const Transformation& other) const = 0;
    /// Fills `domainBefore` (where the transformation applies) and `domainAfter` (what it produces).
    virtual void computeDomains() const = 0;
    virtual void proceedChange(ParsedOptions& parsed, const OptionsDescription& root) const = 0;
    virtual void display(std::ostream& out) const = 0;

    mutable boost::optional<OptionsDomain> domainBefore;
    mutable boost::optional<OptionsDomain> domainAfter;
};

/// The numbered message templates of the rules, formatted with Boost.Format.
enum class GenericOptionsMessageId : int {
    exclusion = 3,
    exclusionWhen = 4,
    abandonedWarning = 5,
    replacementWarning = 6,
    abandoned = 7,
    replaced = 8,
    replacedWhen = 9,
    forbidden = 10,
    forbiddenWhen = 11,
};

ORVANTA_OPTIONS_EXPORT const std::map<int, std::string>& genericOptionsMessageCatalog();

/// A message of the catalogue with its arguments.
ORVANTA_OPTIONS_EXPORT std::string formatMessage(GenericOptionsMessageId id, const std::vector<std::string>& arguments);

/// Writes a warning line to standard error; parsing goes on.
ORVANTA_OPTIONS_EXPORT void warn(const std::string& text);

/// The option must not be given unless the condition holds.
class ORVANTA_OPTIONS_EXPORT RequiresConstraint final : public Constraint {
public:
    RequiresConstraint(const OptionFactory_base& option, Predicate condition);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    const OptionFactory_base& option_;
    Predicate condition_;
};

/// Where the condition holds, the option must be given.
class ORVANTA_OPTIONS_EXPORT RequiredByConstraint final : public Constraint {
public:
    RequiredByConstraint(const OptionFactory_base& option, Predicate condition);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    const OptionFactory_base& option_;
    Predicate condition_;
};

/// Where the condition holds, the option must not be given.
class ORVANTA_OPTIONS_EXPORT ExcludeConstraint final : public Constraint {
public:
    ExcludeConstraint(const OptionFactory_base& option, Predicate condition);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    const OptionFactory_base& option_;
    Predicate condition_;
};

/// At most one of the options may be given (where the condition holds).
class ORVANTA_OPTIONS_EXPORT MutuallyIncompatible final : public Constraint {
public:
    explicit MutuallyIncompatible(std::vector<const OptionFactory_base*> options,
                                  boost::optional<Predicate> when = boost::none);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    std::vector<const OptionFactory_base*> options_;
    boost::optional<Predicate> when_;
};

/// The first option may not be given together with any of the others (where the condition holds). An
/// other option given with value texts counts only when it has one of those values.
class ORVANTA_OPTIONS_EXPORT Incompatible final : public Constraint {
public:
    struct Other {
        const OptionFactory_base* option;
        boost::optional<Predicate> when;
    };

    Incompatible(const OptionFactory_base& option, std::vector<Other> others, boost::optional<Predicate> when);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    Predicate otherCondition(const Other& other) const;

    const OptionFactory_base& option_;
    std::vector<Other> others_;
    boost::optional<Predicate> when_;
};

/// Collects the options of an `Incompatible` rule: `Incompatible_helper(a)(b)(c, {"x"})`.
class ORVANTA_OPTIONS_EXPORT Incompatible_helper {
public:
    explicit Incompatible_helper(const OptionFactory_base* option, boost::optional<Predicate> when = boost::none);
    Incompatible_helper& operator()(const OptionFactory_base& other);
    Incompatible_helper& operator()(const OptionFactory_base& other, const std::vector<std::string>& valueTexts);
    std::unique_ptr<Constraint> build() const;

private:
    const OptionFactory_base* option_;
    boost::optional<Predicate> when_;
    std::vector<Incompatible::Other> others_;
};

/// Where the context holds, a given option must have one of the allowed values ("%custom" stands for
/// every custom value). Elsewhere the rule says nothing.
class ORVANTA_OPTIONS_EXPORT RestrictedValues final : public Constraint {
public:
    RestrictedValues(const OptionFactory_base& option, Predicate context, const std::vector<std::string>& allowed);
    OptionsDomain computeDomains() const override;
    void display(std::ostream& out) const override;
    void check(const boost::program_options::variables_map& vm) const override;

private:
    const OptionFactory_base& option_;
    Predicate context_;
    std::vector<std::string> allowedTexts_;
    Domain allowed_;
};

}  // namespace orvanta::options
