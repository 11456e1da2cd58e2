/*
 * Represents a set of option combinations as a union of rows, each row holding one domain per
 * option in the order of `options_`. Binary operations first widen this object to the columns of
 * both sides, then combine rows and merge what they can. Negation is built from these operations,
 * and subtraction from negation. A row with an empty domain is never stored, so having no rows
 * means the empty set.
 */
#include <orvanta/options/framework/options/rules/options_domain.hpp>

#include <algorithm>
#include <ostream>

namespace orvanta::options {

// One row without columns restricts nothing, so this is the set of all combinations; `nothing` has
// no row at all.
OptionsDomain::OptionsDomain() : rows_(1) {}

OptionsDomain::OptionsDomain(const OptionFactory_base& option, Domain domain) : options_{&option} {
    addRow({std::move(domain)});
}

OptionsDomain OptionsDomain::nothing() {
    OptionsDomain none;
    none.rows_.clear();
    return none;
}

bool OptionsDomain::contains(const boost::program_options::variables_map& vm) const {
    return std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) {
        for (std::size_t i = 0; i < options_.size(); ++i) {
            if (!options_[i]->isIn(row[i], vm)) return false;
        }
        return true;
    });
}

void OptionsDomain::include(const std::vector<const OptionFactory_base*>& others) {
    for (const auto* option : others) {
        if (std::find(options_.begin(), options_.end(), option) != options_.end()) continue;
        options_.push_back(option);
        // A new column starts as the universe, which leaves the set unchanged.
        for (auto& row : rows_) row.push_back(option->universe());
    }
}

// Reorders a row of `source` to the columns of this object. Options that only `source` has would
// be dropped, so `include` must run first.
OptionsDomain::Row OptionsDomain::alignedRow(const OptionsDomain& source, const Row& row) const {
    Row aligned;
    aligned.reserve(options_.size());
    for (const auto* option : options_) {
        const auto at = std::find(source.options_.begin(), source.options_.end(), option);
        aligned.push_back(at == source.options_.end() ? option->universe() : row[at - source.options_.begin()]);
    }
    return aligned;
}

void OptionsDomain::addRow(Row row) {
    if (std::any_of(row.begin(), row.end(), [](const Domain& d) { return d.isEmpty(); })) return;
    rows_.push_back(std::move(row));
}

OptionsDomain& OptionsDomain::operator&=(const OptionsDomain& other) {
    // Must come before the rows are moved out, so that they gain the new columns too.
    include(other.options_);
    std::vector<Row> mine = std::move(rows_);
    rows_.clear();
    for (const Row& otherRow : other.rows_) {
        const Row aligned = alignedRow(other, otherRow);
        // Every row meets every other row: 2 rows and 3 rows give up to 6, less those that become
        // empty.
        for (const Row& row : mine) {
            Row both;
            both.reserve(row.size());
            for (std::size_t i = 0; i < row.size(); ++i) both.push_back(row[i] & aligned[i]);
            addRow(std::move(both));
        }
    }
    simplify();
    return *this;
}

OptionsDomain& OptionsDomain::operator|=(const OptionsDomain& other) {
    include(other.options_);
    for (const Row& row : other.rows_) addRow(alignedRow(other, row));
    simplify();
    return *this;
}

OptionsDomain& OptionsDomain::operator-=(const OptionsDomain& other) { return *this &= -other; }

OptionsDomain OptionsDomain::operator-() const {
    // Not (r1 or r2 ...) is (not r1) and (not r2) ...; a row is left where one of its options leaves its
    // domain, whatever the others do.
    OptionsDomain result;
    result.include(options_);
    for (const Row& row : rows_) {
        OptionsDomain outside = nothing();
        outside.options_ = options_;
        // The row [A, B] gives [not A, any] and [any, not B]. An unrestricted option has an empty
        // complement and `addRow` drops its row, so negating everything gives nothing.
        for (std::size_t i = 0; i < row.size(); ++i) {
            Row escape;
            escape.reserve(row.size());
            for (std::size_t j = 0; j < row.size(); ++j)
                escape.push_back(j == i ? row[j].complement() : options_[j]->universe());
            outside.addRow(std::move(escape));
        }
        outside.simplify();
        result &= outside;
    }
    return result;
}

void OptionsDomain::simplify() {
    // Merge rows that agree on every option but one; what remains is the same set, with fewer rows.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t a = 0; a < rows_.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < rows_.size() && !merged; ++b) {
                std::size_t differing = 0;
                std::size_t at = 0;
                for (std::size_t i = 0; i < options_.size() && differing < 2; ++i) {
                    if (!(rows_[a][i] == rows_[b][i])) {
                        ++differing;
                        at = i;
                    }
                }
                if (differing >= 2) continue;
                // With no difference, row b is a duplicate and is just erased. With one, [1, x]
                // and [2, x] become [1 or 2, x].
                if (differing == 1) rows_[a][at] = rows_[a][at] | rows_[b][at];
                rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(b));
                // Starts over, since a merged row may now fit an earlier one. Each pass removes a
                // row, so the loop ends.
                merged = true;
            }
        }
    }
}

std::ostream& operator<<(std::ostream& out, const OptionsDomain& domain) {
    if (domain.rows_.empty()) return out << "nothing";
    for (std::size_t r = 0; r < domain.rows_.size(); ++r) {
        out << (r == 0 ? "" : " | ") << '[';
        for (std::size_t i = 0; i < domain.options_.size(); ++i) {
            out << (i == 0 ? "" : ", ") << '-' << domain.options_[i]->name() << ' ' << domain.rows_[r][i];
        }
        out << ']';
    }
    return out;
}

}  // namespace orvanta::options
