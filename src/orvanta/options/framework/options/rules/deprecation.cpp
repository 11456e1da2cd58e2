/*
 * Builds, checks and prints rules over lists of options, and rewrites old options into new ones. A
 * value tuple runs parallel to its option list, so the index alone ties a value to its option. A
 * constraint that can refuse states its condition twice: `computeDomains` gives the allowed
 * combinations and `check` tests one set of variables and throws. Both sides go through paired
 * helpers (`matchedCombinations` with `firstHeld`, `matchDomain` with `anyMatches`), so a change
 * to one needs the same change in the other. The `make...` functions turn value texts into typed
 * tuples before a rule is constructed.
 */
#include <orvanta/options/framework/options/rules/deprecation.hpp>

#include <orvanta/options/framework/options/options_description.hpp>
#include <orvanta/options/framework/options/rules/parsed_options.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace orvanta::options::deprecation {

namespace po = boost::program_options;

namespace {

std::string textOf(const Predicate& predicate) {
    std::ostringstream out;
    out << predicate;
    return out.str();
}

std::string tupleText(const OptionList& options, const ValueTuple& values,
                      const std::function<bool(const OptionFactory_base*)>& selector = {}) {
    std::ostringstream out;
    displayOptionValueTuple(out, options, values, selector);
    return out.str();
}

// The empty list is refused first, so a count of 0 never passes as a match for a list of no
// options.
void requireSameLength(const OptionList& options, std::size_t count) {
    if (options.empty()) throw std::invalid_argument("a rule needs at least one option");
    if (count != options.size()) throw std::invalid_argument("a value tuple needs one value per option");
}

OptionsDomain allSet(const OptionList& options) {
    // A default domain holds every combination, so each `&=` can only narrow it; an empty list
    // would leave it unrestricted.
    OptionsDomain domain;
    for (const auto* option : options) domain &= OptionsDomain(*option, option->isSetDomain(true));
    return domain;
}

/// Every option set and, when there are tuples, one of them held: where the bans and abandoned-option
/// rules apply.
OptionsDomain matchedCombinations(const OptionList& options, const TupleSet& tuples) {
    if (tuples.empty()) return allSet(options);
    // A union has to start from nothing: a default domain already holds everything and would
    // swallow every tuple added to it.
    OptionsDomain held = OptionsDomain::nothing();
    for (const auto& tuple : tuples) held |= tupleDomain(options, tuple);
    // These are the same two conditions that `firstHeld` tests on the variables: every option set,
    // and one tuple held.
    return allSet(options) & held;
}

// Needs a tuple as long as the list, since `tuple[i]` is not range checked. With no options it is
// true, because nothing contradicts it.
bool holdsTuple(const OptionList& options, const ValueTuple& tuple, const po::variables_map& vm) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!options[i]->hasValueIn(tuple[i], vm)) return false;
    }
    return true;
}

/// The first tuple held completely, with every option set; without tuples, every option set.
template <class Tuples, class Key>
const ValueTuple* firstHeld(const OptionList& options, const Tuples& tuples, const po::variables_map& vm, Key key,
                            bool& applies) {
    // `applies` carries the answer, not the returned pointer: null with `applies` true means that
    // there were no tuples to choose from, null with `applies` false means that the rule does not
    // concern these variables.
    applies = std::all_of(options.begin(), options.end(), [&](const auto* option) { return option->isSetIn(vm); });
    if (!applies || tuples.empty()) return nullptr;
    for (const auto& entry : tuples) {
        // `key` has to return a reference into the container, because the address outlives this
        // call and `Forbid2::check` compares it with the addresses of its own entries.
        if (holdsTuple(options, key(entry), vm)) return &key(entry);
    }
    // Every option is set, but with values that no tuple lists, so the earlier result is taken
    // back.
    applies = false;
    return nullptr;
}

// The key for containers whose entries are the tuples themselves; it returns its argument by
// reference so that `firstHeld` can take the address.
const ValueTuple& itself(const ValueTuple& tuple) { return tuple; }

TupleSet tupleSetOf(const OptionList& options, const std::vector<std::vector<std::string>>& valueLists) {
    // The comparator carries the options because only they know how to order their values. Lists
    // that compare equal collapse into one tuple, and a list of the wrong length throws in
    // `strings2values`.
    TupleSet tuples(ValueTupleLess{options});
    for (const auto& texts : valueLists) tuples.insert(strings2values(options, texts));
    return tuples;
}

/// Where a match of the group is found: with no tuples any option set; otherwise any position of any
/// tuple held.
bool anyMatches(const OptionList& options, const TupleSet& tuples, const po::variables_map& vm) {
    if (tuples.empty()) {
        return std::any_of(options.begin(), options.end(), [&](const auto* option) { return option->isSetIn(vm); });
    }
    // This is looser than `holdsTuple`: for options -a, -b and the tuple (1, 2), -a with 1 is
    // already a match, whatever -b holds.
    for (const auto& tuple : tuples) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i]->hasValueIn(tuple[i], vm)) return true;
        }
    }
    return false;
}

// The domain form of `anyMatches`: a union over every position of every tuple, or over the options
// being set when there are no tuples.
OptionsDomain matchDomain(const OptionList& options, const TupleSet& tuples) {
    if (tuples.empty()) return anySetDomain(options);
    OptionsDomain domain = OptionsDomain::nothing();
    for (const auto& tuple : tuples) {
        for (std::size_t i = 0; i < options.size(); ++i)
            domain |= OptionsDomain(*options[i], options[i]->domainOfValue(tuple[i]));
    }
    return domain;
}

// Without a condition the result is the default domain, which holds everything and so changes
// nothing when it is intersected.
OptionsDomain whenDomain(const boost::optional<Predicate>& when) { return when ? when->domain() : OptionsDomain(); }

}  // namespace

// The first position that differs decides and later ones are not read. If the first position gives
// 1 and the second gives 2, the result is 2; only a full run of 1s counts as equal. Both tuples
// need a value for every option.
int compareValueTuples(const OptionList& options, const ValueTuple& a, const ValueTuple& b) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int result = options[i]->compare(a[i], b[i]);
        if (result != 1) return result;
    }
    return 1;
}

void displayOptionList(std::ostream& out, const OptionList& options) {
    for (std::size_t i = 0; i < options.size(); ++i) out << (i == 0 ? "-" : ", -") << options[i]->name();
}

// Every option gets a slot, even when it has no value, so that position i still belongs to
// `options[i]`.
ValueTuple currentValues(const OptionList& options, const po::variables_map& vm) {
    ValueTuple values;
    values.reserve(options.size());
    for (const auto* option : options) values.push_back(option->valueIn(vm));
    return values;
}

void displayOptionValueTuple(std::ostream& out, const OptionList& options, const ValueTuple& values,
                             const std::function<bool(const OptionFactory_base*)>& selector) {
    // Entries are collected before anything is printed, since an option can be skipped and the
    // separators depend on the entries that are left, not on the option positions.
    CanonicalEntries entries;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionFactory_base* option = options[i];
        if ((selector && !selector(option)) || values[i].empty() || option->flagBit2()) continue;
        // This comes before `canonicalValue`, so the value of a secret option never reaches the
        // text. The test for a missing value has already run, so "(hidden)" appears only when
        // there is a value.
        if (option->isSecret()) {
            entries.emplace_back("-" + option->name(), "(hidden)");
            continue;
        }
        option->canonicalValue(std::back_inserter(entries), values[i]);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) out << (i == 0 ? "" : " ") << entries[i];
}

std::string valueTupleText(const po::variables_map& vm, const OptionList& options) {
    return tupleText(options, currentValues(options, vm));
}

ValueTuple strings2values(const OptionList& options, const std::vector<std::string>& texts) {
    // The length is checked before the loop because `texts[i]` is indexed by option position.
    requireSameLength(options, texts.size());
    ValueTuple values;
    values.reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) values.push_back(options[i]->string2value(texts[i]));
    return values;
}

TupleSet parseValueTuples(const OptionList& options, const std::set<std::string>& texts) {
    TupleSet tuples(ValueTupleLess{options});
    for (const auto& text : texts) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // The loop runs one step past the last character so that the end of the text closes the
        // last field. For "1,2" the comma at 1 yields "1" and sets `start` to 2, then i = 3 yields
        // "2". Adjacent commas give an empty field between them, and a value cannot itself contain
        // a comma because there is no escape.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i != text.size() && text[i] != ',') continue;
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        // The number of fields must equal the number of options, otherwise `strings2values`
        // throws.
        tuples.insert(strings2values(options, fields));
    }
    return tuples;
}

OptionsDomain tupleDomain(const OptionList& options, const ValueTuple& values) {
    // Starts from every combination and is narrowed once per option, so all positions have to hold
    // together.
    OptionsDomain domain;
    for (std::size_t i = 0; i < options.size(); ++i)
        domain &= OptionsDomain(*options[i], options[i]->domainOfValues({values[i]}));
    return domain;
}

OptionsDomain anySetDomain(const OptionList& options) {
    // Starts from nothing, so an empty list gives an empty domain, just as `anyMatches` finds no
    // match in an empty list.
    OptionsDomain domain = OptionsDomain::nothing();
    for (const auto* option : options) domain |= OptionsDomain(*option, option->isSetDomain(true));
    return domain;
}

// Exclude1

Exclude1::Exclude1(boost::optional<Predicate> when, OptionList oldOptions, TupleSet oldTuples, OptionList newOptions,
                   TupleSet newTuples)
    : when_(std::move(when)),
      oldOptions_(std::move(oldOptions)),
      oldTuples_(std::move(oldTuples)),
      newOptions_(std::move(newOptions)),
      newTuples_(std::move(newTuples)) {}

// Returns null when the groups overlap, so the caller has to test the result. Without tuples, a
// shared option would match both groups by itself and the rule would refuse its use alone.
std::unique_ptr<Constraint> makeExclude1(const boost::optional<Predicate>& when, const OptionList& oldOptions,
                                         const std::set<std::string>& oldValueTexts, const OptionList& newOptions,
                                         const std::set<std::string>& newValueTexts) {
    // Options are compared by name here, not by address, and before the value texts are parsed;
    // texts of overlapping groups are therefore never converted.
    std::set<std::string> oldNames;
    for (const auto* option : oldOptions) oldNames.insert(option->name());
    for (const auto* option : newOptions) {
        if (oldNames.count(option->name()) != 0) return nullptr;
    }
    return std::make_unique<Exclude1>(when, oldOptions, parseValueTuples(oldOptions, oldValueTexts), newOptions,
                                      parseValueTuples(newOptions, newValueTexts));
}

OptionsDomain Exclude1::computeDomains() const {
    // The inner intersection is what the rule refuses; the negation turns it into what the rule
    // allows.
    return -(whenDomain(when_) & matchDomain(oldOptions_, oldTuples_) & matchDomain(newOptions_, newTuples_));
}

void Exclude1::display(std::ostream& out) const {
    out << "Exclude1 (";
    displayOptionList(out, oldOptions_);
    out << ", ";
    displayOptionList(out, newOptions_);
    out << ')';
    if (when_) out << " when " << *when_;
}

void Exclude1::check(const po::variables_map& vm) const {
    if (when_ && !when_->holds(vm)) return;
    // One match on each side is enough; the matching positions need not correspond between the old
    // and the new group.
    if (!anyMatches(oldOptions_, oldTuples_, vm) || !anyMatches(newOptions_, newTuples_, vm)) return;
    // The message shows the current values of both whole groups, not just the options that
    // matched. The condition is appended last and only together with the message variant that
    // takes it.
    std::vector<std::string> arguments{valueTupleText(vm, oldOptions_), valueTupleText(vm, newOptions_)};
    if (when_) arguments.push_back(textOf(*when_));
    throw ConstraintViolation(
        this,
        formatMessage(when_ ? GenericOptionsMessageId::exclusionWhen : GenericOptionsMessageId::exclusion, arguments));
}

// Forbid2

Forbid2::Forbid2(boost::optional<Predicate> when, OptionList oldOptions, OptionList newOptions, Mapping mapping)
    : when_(std::move(when)),
      oldOptions_(std::move(oldOptions)),
      newOptions_(std::move(newOptions)),
      mapping_(std::move(mapping)) {
    // The checks read the members because the parameters have already been moved from.
    if (oldOptions_.empty() || newOptions_.empty()) throw std::invalid_argument("a ban needs old and new options");
    // Without a mapping, `check` prints the old values under the names of the new options,
    // position by position, which needs lists of equal length. A mapping brings its own new
    // values, so the lengths may then differ.
    if (mapping_.empty() && oldOptions_.size() != newOptions_.size()) {
        throw std::invalid_argument("a ban without values needs as many new options as old ones");
    }
}

std::unique_ptr<Constraint> makeForbid2(const boost::optional<Predicate>& when, const OptionList& oldOptions,
                                        const OptionList& newOptions, const ValueMappingEntries& entries) {
    Forbid2::Mapping mapping;
    const ValueTupleLess less{oldOptions};
    for (const auto& [oldTexts, newTexts] : entries) {
        // Both sides are converted before the search for duplicates, so a malformed entry throws
        // even when its old tuple is already known.
        ValueTuple replacement = strings2values(newOptions, newTexts);
        ValueTuple old = strings2values(oldOptions, oldTexts);
        // Two tuples are equal when neither sorts before the other. The first entry for an old
        // tuple wins: with a sorting before b, the entries b to x, a to y, b to z leave a to y, b
        // to x.
        const bool known = std::any_of(mapping.begin(), mapping.end(), [&](const auto& entry) {
            return !less(entry.first, old) && !less(old, entry.first);
        });
        if (!known) mapping.emplace_back(std::move(old), std::move(replacement));
    }
    // Kept in the order of the old tuples, so that the first one held is found as a sorted set would.
    std::stable_sort(mapping.begin(), mapping.end(),
                     [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    return std::make_unique<Forbid2>(when, oldOptions, newOptions, std::move(mapping));
}

std::unique_ptr<Constraint> makeForbid2(const PredicateDefinition& when, const OptionList& oldOptions,
                                        const OptionList& newOptions, const ValueMappingEntries& entries) {
    return makeForbid2(boost::optional<Predicate>(Predicate(when)), oldOptions, newOptions, entries);
}

OptionsDomain Forbid2::computeDomains() const {
    // Only the old tuples decide what is refused; the replacements serve the message. An empty
    // mapping leaves no keys, and the rule then covers every combination with all old options set.
    TupleSet keys(ValueTupleLess{oldOptions_});
    for (const auto& entry : mapping_) keys.insert(entry.first);
    return -(whenDomain(when_) & matchedCombinations(oldOptions_, keys));
}

void Forbid2::display(std::ostream& out) const {
    out << "Forbid2 (";
    displayOptionList(out, oldOptions_);
    out << ", ";
    displayOptionList(out, newOptions_);
    out << ')';
    if (when_) out << " when " << *when_;
}

void Forbid2::check(const po::variables_map& vm) const {
    if (when_ && !when_->holds(vm)) return;
    bool applies = false;
    const ValueTuple* held = firstHeld(
        oldOptions_, mapping_, vm, [](const auto& entry) -> const ValueTuple& { return entry.first; }, applies);
    if (!applies) return;
    const ValueTuple current = currentValues(oldOptions_, vm);
    // The replacement of the first tuple held; a list holding the old word among others has it too.
    const ValueTuple* replacement = &current;
    for (const auto& entry : mapping_) {
        // `held` points into `mapping_`, so comparing addresses finds its entry without comparing
        // values again.
        if (held == &entry.first) replacement = &entry.second;
    }
    std::vector<std::string> arguments{tupleText(oldOptions_, current), tupleText(newOptions_, *replacement)};
    if (when_) arguments.push_back(textOf(*when_));
    throw ConstraintViolation(
        this,
        formatMessage(when_ ? GenericOptionsMessageId::replacedWhen : GenericOptionsMessageId::replaced, arguments));
}

// Forbid3

Forbid3::Forbid3(boost::optional<Predicate> when, OptionList options, TupleSet forbiddenTuples)
    : when_(std::move(when)), options_(std::move(options)), forbiddenTuples_(std::move(forbiddenTuples)) {}

OptionsDomain Forbid3::computeDomains() const {
    return -(whenDomain(when_) & matchedCombinations(options_, forbiddenTuples_));
}

void Forbid3::display(std::ostream& out) const {
    out << "Forbid3 (";
    displayOptionList(out, options_);
    out << ')';
    if (when_) out << " when " << *when_;
}

void Forbid3::check(const po::variables_map& vm) const {
    if (when_ && !when_->holds(vm)) return;
    bool applies = false;
    // Only `applies` matters here: the message shows the values in use, not the tuple that
    // matched.
    firstHeld(options_, forbiddenTuples_, vm, itself, applies);
    if (!applies) return;
    std::vector<std::string> arguments{valueTupleText(vm, options_)};
    if (when_) arguments.push_back(textOf(*when_));
    throw ConstraintViolation(
        this,
        formatMessage(when_ ? GenericOptionsMessageId::forbiddenWhen : GenericOptionsMessageId::forbidden, arguments));
}

// Replace1

Replace1::Replace1(OptionList oldOptions, OptionList newOptions, boost::optional<Predicate> when,
                   boost::optional<ValueMapping> mapping)
    : oldOptions_(std::move(oldOptions)),
      newOptions_(std::move(newOptions)),
      when_(std::move(when)),
      mapping_(std::move(mapping)) {
    if (oldOptions_.empty() || newOptions_.empty())
        throw std::invalid_argument("a replacement needs old and new options");
    // A renaming hands value i of the old list to new option i, so the lengths must agree. With a
    // mapping they may differ, for instance one old option becoming two new ones; each side is
    // then checked against its own tuple.
    if (!mapping_ && oldOptions_.size() != newOptions_.size()) {
        throw std::invalid_argument("a renaming needs as many new options as old ones");
    }
    if (mapping_) {
        requireSameLength(oldOptions_, mapping_->oldValues.size());
        requireSameLength(newOptions_, mapping_->newValues.size());
    }
}

bool Replace1::operator==(const Transformation& other) const {
    const auto* same = dynamic_cast<const Replace1*>(&other);
    if (same == nullptr) return false;
    if (same == this) return true;
    // The lists are compared before the tuples because `compareValueTuples` walks both tuples with
    // the options of this object.
    if (same->oldOptions_ != oldOptions_ || same->newOptions_ != newOptions_) return false;
    if (bool(same->when_) != bool(when_) || (when_ && !(*when_ == *same->when_))) return false;
    if (bool(same->mapping_) != bool(mapping_)) return false;
    if (!mapping_) return true;
    // `compareValueTuples` gives 1 for equal, so its result cannot be used as a truth value.
    return compareValueTuples(oldOptions_, mapping_->oldValues, same->mapping_->oldValues) == 1 &&
           compareValueTuples(newOptions_, mapping_->newValues, same->mapping_->newValues) == 1;
}

// Leaves its result in `domainBefore` and `domainAfter` instead of returning it; both branches
// have to fill both.
void Replace1::computeDomains() const {
    if (!mapping_) {
        auto [after, before] = SetOperation<SetOperationCarte::bothDifferences, OptionsDomain>::invoke(
            anySetDomain(newOptions_), anySetDomain(oldOptions_));
        domainAfter = std::move(after);
        domainBefore = std::move(before);
    } else {
        domainBefore = tupleDomain(oldOptions_, mapping_->oldValues);
        OptionsDomain after = tupleDomain(newOptions_, mapping_->newValues);
        for (const auto* option : oldOptions_) {
            // After the change an old option is unset, unless it is also a new one: that one
            // receives a value from the new tuple, and demanding that it be unset would contradict
            // it.
            if (std::find(newOptions_.begin(), newOptions_.end(), option) == newOptions_.end()) {
                after &= OptionsDomain(*option, option->isSetDomain(false));
            }
        }
        domainAfter = std::move(after);
    }
    // The condition limits only where the change starts from; `domainAfter` is left as computed.
    if (when_) *domainBefore &= when_->domain();
}

void Replace1::proceedChange(ParsedOptions& parsed, const OptionsDescription& root) const {
    const po::variables_map& vm = parsed.variables();
    // Copied before anything is removed, since the loop below takes the old options out of the
    // variables that `vm` refers to. The renaming and the warning both still need these values.
    const ValueTuple oldValues = currentValues(oldOptions_, vm);
    const ValueTuple& newValues = mapping_ ? mapping_->newValues : oldValues;
    // All removals come before the first addition. An option in both lists would otherwise lose
    // the value it has just been given.
    for (const auto* option : oldOptions_) {
        if (const auto* description = root.descriptionOf(*option)) parsed.removeOption(*description);
    }
    for (std::size_t i = 0; i < newOptions_.size(); ++i) {
        // A value carries over unchanged; an old option that was not set gives nothing.
        if (newValues[i].empty() || newOptions_[i]->hasValueIn(newValues[i], parsed.variables())) continue;
        if (const auto* description = root.descriptionOf(*newOptions_[i])) parsed.addValue(*description, newValues[i]);
    }
    // Selects what the warning mentions. When -a 1, -b 2 becomes -a 1, -c 3, the option -a is in
    // both lists with equal values and is left out of both halves. An option in only one list, or
    // with a missing value on either side, counts as changed.
    const auto changed = [&](const OptionFactory_base* option) {
        const auto oldAt = std::find(oldOptions_.begin(), oldOptions_.end(), option);
        const auto newAt = std::find(newOptions_.begin(), newOptions_.end(), option);
        if (oldAt == oldOptions_.end() || newAt == newOptions_.end()) return true;
        const boost::any& before = oldValues[static_cast<std::size_t>(oldAt - oldOptions_.begin())];
        const boost::any& after = newValues[static_cast<std::size_t>(newAt - newOptions_.begin())];
        return before.empty() || after.empty() || option->compare(before, after) != 1;
    };
    warn(formatMessage(GenericOptionsMessageId::replacementWarning,
                       {tupleText(oldOptions_, oldValues, changed), tupleText(newOptions_, newValues, changed)}));
}

void Replace1::display(std::ostream& out) const {
    out << "Deprecation(1), ";
    if (when_) out << *when_ << ' ';
    out << '{';
    displayOptionList(out, oldOptions_);
    out << "} -> {";
    displayOptionList(out, newOptions_);
    out << '}';
    if (!mapping_) return;
    // With a mapping the line ends in the value pairs, for example "{-a, -b} -> {-c} : (1, 2) ->
    // (3)".
    const auto values = [&out](const OptionList& options, const ValueTuple& tuple) {
        for (std::size_t i = 0; i < options.size(); ++i)
            out << (i == 0 ? "" : ", ") << options[i]->value2string(tuple[i]);
    };
    out << " : (";
    values(oldOptions_, mapping_->oldValues);
    out << ") -> (";
    values(newOptions_, mapping_->newValues);
    out << ')';
}

// Abandoned options

ErrorAbandoned2::ErrorAbandoned2(OptionList options, TupleSet abandonedTuples)
    : options_(std::move(options)), abandonedTuples_(std::move(abandonedTuples)) {}

// There is no condition to intersect here, so the allowed set is simply everything outside the
// matched combinations.
OptionsDomain ErrorAbandoned2::computeDomains() const { return -matchedCombinations(options_, abandonedTuples_); }

void ErrorAbandoned2::display(std::ostream& out) const {
    out << "ErrorAbandoned2 (";
    displayOptionList(out, options_);
    out << ')';
}

void ErrorAbandoned2::check(const po::variables_map& vm) const {
    bool applies = false;
    firstHeld(options_, abandonedTuples_, vm, itself, applies);
    if (!applies) return;
    throw ConstraintViolation(this, formatMessage(GenericOptionsMessageId::abandoned, {valueTupleText(vm, options_)}));
}

WarnAbandoned1::WarnAbandoned1(OptionList options, TupleSet abandonedTuples)
    : options_(std::move(options)), abandonedTuples_(std::move(abandonedTuples)) {}

// The empty braces build the default domain, which holds every combination, so this rule excludes
// none.
OptionsDomain WarnAbandoned1::computeDomains() const { return {}; }

void WarnAbandoned1::display(std::ostream& out) const {
    out << "WarnAbandoned1 (";
    displayOptionList(out, options_);
    out << ')';
}

void WarnAbandoned1::check(const po::variables_map& vm) const {
    bool applies = false;
    firstHeld(options_, abandonedTuples_, vm, itself, applies);
    // Warns and returns normally, so the checks that follow still run.
    if (applies) warn(formatMessage(GenericOptionsMessageId::abandonedWarning, {valueTupleText(vm, options_)}));
}

std::unique_ptr<Constraint> makeErrorAbandoned2(const OptionList& options,
                                                const std::vector<std::vector<std::string>>& valueLists) {
    // An empty `valueLists` gives no tuples, and the rule then refuses every combination in which
    // all the options are set, whatever their values.
    return std::make_unique<ErrorAbandoned2>(options, tupleSetOf(options, valueLists));
}

std::unique_ptr<Constraint> makeWarnAbandoned1(const OptionList& options,
                                               const std::vector<std::vector<std::string>>& valueLists) {
    return std::make_unique<WarnAbandoned1>(options, tupleSetOf(options, valueLists));
}

// Settings that became the default

RemovalForDefault2::RemovalForDefault2(OptionList options, ValueTuple defaultValues)
    : options_(std::move(options)), defaultValues_(std::move(defaultValues)) {
    // Also rules out an empty list, for which `holdsTuple` would be true and `check` would refuse
    // every configuration.
    requireSameLength(options_, defaultValues_.size());
}

OptionsDomain RemovalForDefault2::computeDomains() const { return -tupleDomain(options_, defaultValues_); }

void RemovalForDefault2::display(std::ostream& out) const {
    out << "RemovalForDefault2 (";
    displayOptionList(out, options_);
    out << ')';
}

void RemovalForDefault2::check(const po::variables_map& vm) const {
    // All options must have their listed value at once; a single one differing from its default
    // makes the whole group acceptable.
    if (!holdsTuple(options_, defaultValues_, vm)) return;
    throw ConstraintViolation(
        this, "'" + valueTupleText(vm, options_) + "' is now the default; remove it from the configuration.");
}

}  // namespace orvanta::options::deprecation
