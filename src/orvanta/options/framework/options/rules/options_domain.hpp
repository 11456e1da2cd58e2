#pragma once

/// Sets of combinations of option values.
///
/// An `OptionsDomain` is a union of rows; a row gives one `Domain` per option, and holds every
/// combination whose values lie in those domains. An option that a domain does not name may take any
/// value or none. So the default-constructed domain, which names no option and has one row, holds every
/// combination, and a domain without rows holds none. Rules describe with it where they hold.

#include <orvanta/options/framework/options/option_factory.hpp>

#include <iosfwd>
#include <utility>
#include <vector>

namespace orvanta::options {

enum class SetOperationCarte { bothDifferences = 6 };

class ORVANTA_OPTIONS_EXPORT OptionsDomain {
public:
    using Row = std::vector<Domain>;

    /// Every combination.
    OptionsDomain();
    /// The combinations in which `option` lies in `domain`.
    OptionsDomain(const OptionFactory_base& option, Domain domain);
    /// No combination.
    static OptionsDomain nothing();

    const std::vector<const OptionFactory_base*>& options() const { return options_; }
    const std::vector<Row>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.empty(); }

    /// Whether the combination of the options' states in `vm` lies in the domain.
    bool contains(const boost::program_options::variables_map& vm) const;

    OptionsDomain& operator&=(const OptionsDomain& other);
    OptionsDomain& operator|=(const OptionsDomain& other);
    OptionsDomain& operator-=(const OptionsDomain& other);
    OptionsDomain operator-() const;

    friend OptionsDomain operator&(OptionsDomain a, const OptionsDomain& b) { return a &= b; }
    friend OptionsDomain operator|(OptionsDomain a, const OptionsDomain& b) { return a |= b; }
    friend OptionsDomain operator-(OptionsDomain a, const OptionsDomain& b) { return a -= b; }
    friend ORVANTA_OPTIONS_EXPORT std::ostream& operator<<(std::ostream& out, const OptionsDomain& domain);

private:
    /// Names every option of `others` too, letting the ones it did not name take any state.
    void include(const std::vector<const OptionFactory_base*>& others);
    Row alignedRow(const OptionsDomain& source, const Row& row) const;
    void addRow(Row row);
    void simplify();

    std::vector<const OptionFactory_base*> options_;
    std::vector<Row> rows_;
};

template <SetOperationCarte, class D>
struct SetOperation;

/// (a − b, b − a)
template <>
struct SetOperation<SetOperationCarte::bothDifferences, OptionsDomain> {
    static std::pair<OptionsDomain, OptionsDomain> invoke(const OptionsDomain& a, const OptionsDomain& b) {
        return {a - b, b - a};
    }
};

}  // namespace orvanta::options
