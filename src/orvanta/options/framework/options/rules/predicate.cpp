/*
 * Builds conditions as trees of immutable nodes behind shared pointers. The leaves test one option
 * or a ready-made domain; the inner nodes join, negate or refer to other predicates. Evaluation,
 * the domain and the printed text each come from a walk down the same tree, so a new kind of node
 * has to keep the three in agreement. Negation is printed by asking the operand for its negated
 * text, which lets a leaf word it naturally instead of being wrapped in "not (...)".
 */
#include <orvanta/options/framework/options/rules/predicate.hpp>

#include <stdexcept>

namespace orvanta::options {

namespace po = boost::program_options;

Predicate::Impl::~Impl() = default;

void Predicate::Impl::printNegated(std::ostream& out) const {
    out << "not (";
    print(out);
    out << ')';
}

namespace {

// Tests whether an option's set state matches expected_. The option is held by reference and has
// to outlive the predicate.
class IsSetImpl final : public Predicate::Impl {
public:
    IsSetImpl(const OptionFactory_base& option, bool expected) : option_(option), expected_(expected) {}
    bool holds(const po::variables_map& vm) const override { return option_.isSetIn(vm) == expected_; }
    OptionsDomain domain() const override { return {option_, option_.isSetDomain(expected_)}; }
    void print(std::ostream& out) const override { out << option_.messageIsSet(expected_); }
    // Flipping the flag gives the option's own wording for the opposite state, in place of the
    // default "not (...)".
    void printNegated(std::ostream& out) const override { out << option_.messageIsSet(!expected_); }
    bool equals(const Impl& other) const override {
        const auto* same = dynamic_cast<const IsSetImpl*>(&other);
        // Options are compared by address, so two predicates are equal only if they refer to the
        // same factory object.
        return same != nullptr && &same->option_ == &option_ && same->expected_ == expected_;
    }

private:
    const OptionFactory_base& option_;
    bool expected_;
};

class HasValueInImpl final : public Predicate::Impl {
public:
    // The texts are converted once, here, so that evaluation compares values and does not parse
    // again. An empty list is refused because the condition could never hold and would have no
    // value to print.
    HasValueInImpl(const OptionFactory_base& option, const std::vector<std::string>& texts) : option_(option) {
        if (texts.empty()) throw std::invalid_argument("a value test needs at least one value");
        for (const auto& text : texts) values_.push_back(option.string2value(text));
    }
    // One matching value is enough, and the search stops at the first.
    bool holds(const po::variables_map& vm) const override {
        for (const auto& value : values_) {
            if (option_.hasValueIn(value, vm)) return true;
        }
        return false;
    }
    OptionsDomain domain() const override { return {option_, option_.domainOfValues(values_)}; }
    void print(std::ostream& out) const override {
        if (values_.size() == 1) {
            out << option_.messageHasValue(values_.front());
            return;
        }
        out << '-' << option_.name() << ' ';
        // The last separator is " or " and the earlier ones are ", ". With three values, i = 1
        // writes ", " and i = 2 writes " or ", giving "-lang C, CPP or C-CPP".
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (i != 0) out << (i + 1 == values_.size() ? " or " : ", ");
            out << option_.value2string(values_[i]);
        }
    }
    bool equals(const Impl& other) const override {
        const auto* same = dynamic_cast<const HasValueInImpl*>(&other);
        // The sizes have to agree before the loop indexes both lists. Values are compared position
        // by position, so the same values in another order make an unequal predicate.
        if (same == nullptr || &same->option_ != &option_ || same->values_.size() != values_.size()) return false;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            // Only a result of 1 counts as equal; every other result makes the predicates differ.
            if (option_.compare(values_[i], same->values_[i]) != 1) return false;
        }
        return true;
    }

private:
    const OptionFactory_base& option_;
    std::vector<boost::any> values_;
};

class WithinImpl final : public Predicate::Impl {
public:
    WithinImpl(OptionsDomain domain, std::string text) : domain_(std::move(domain)), text_(std::move(text)) {}
    bool holds(const po::variables_map& vm) const override { return domain_.contains(vm); }
    OptionsDomain domain() const override { return domain_; }
    void print(std::ostream& out) const override { out << text_; }
    bool equals(const Impl& other) const override {
        const auto* same = dynamic_cast<const WithinImpl*>(&other);
        return same != nullptr && same->text_ == text_;
    }

private:
    OptionsDomain domain_;
    std::string text_;
};

// Joins two predicates with "and" or "or". The domain follows the same choice: intersection for
// "and", union for "or".
class BinaryImpl final : public Predicate::Impl {
public:
    BinaryImpl(Predicate a, Predicate b, bool isAnd) : a_(std::move(a)), b_(std::move(b)), isAnd_(isAnd) {}
    bool holds(const po::variables_map& vm) const override {
        // The second operand is not evaluated when the first one decides the result.
        return isAnd_ ? (a_.holds(vm) && b_.holds(vm)) : (a_.holds(vm) || b_.holds(vm));
    }
    OptionsDomain domain() const override { return isAnd_ ? a_.domain() & b_.domain() : a_.domain() | b_.domain(); }
    void print(std::ostream& out) const override {
        printOperand(out, a_);
        out << (isAnd_ ? " and " : " or ");
        printOperand(out, b_);
    }
    bool equals(const Impl& other) const override {
        const auto* same = dynamic_cast<const BinaryImpl*>(&other);
        // The operands are compared in order, so a & b does not equal b & a.
        return same != nullptr && same->isAnd_ == isAnd_ && same->a_ == a_ && same->b_ == b_;
    }

private:
    // Brackets an operand only if it is itself a join of the other kind: (a | b) & c prints "(a or
    // b) and c", while a & b & c prints without brackets.
    void printOperand(std::ostream& out, const Predicate& operand) const {
        const auto* binary = dynamic_cast<const BinaryImpl*>(&operand.impl());
        const bool bracket = binary != nullptr && binary->isAnd_ != isAnd_;
        if (bracket) out << '(';
        out << operand;
        if (bracket) out << ')';
    }

    Predicate a_;
    Predicate b_;
    bool isAnd_;
};

// Negates by complementing: the result of holds, and the operand's domain. Printing swaps the
// operand's two texts, so a double negation prints as the plain operand.
class NotImpl final : public Predicate::Impl {
public:
    explicit NotImpl(Predicate a) : a_(std::move(a)) {}
    bool holds(const po::variables_map& vm) const override { return !a_.holds(vm); }
    OptionsDomain domain() const override { return -a_.domain(); }
    void print(std::ostream& out) const override { a_.impl().printNegated(out); }
    void printNegated(std::ostream& out) const override { a_.impl().print(out); }
    // The pointer refers to a member, so it is valid only as long as this node lives.
    const Predicate* negationOf() const override { return &a_; }
    bool equals(const Impl& other) const override {
        const auto* same = dynamic_cast<const NotImpl*>(&other);
        return same != nullptr && same->a_ == a_;
    }

private:
    Predicate a_;
};

// Stands for a named definition and forwards to its predicate at each call. Equality is by the
// definition's address: two definitions with the same condition differ, and a reference does not
// equal the condition it names.
class ReferenceImpl final : public Predicate::Impl {
public:
    explicit ReferenceImpl(const PredicateDefinition& definition) : definition_(definition) {}
    bool holds(const po::variables_map& vm) const override { return definition_.predicate().holds(vm); }
    OptionsDomain domain() const override { return definition_.predicate().domain(); }
    void print(std::ostream& out) const override { printState(out, true); }
    void printNegated(std::ostream& out) const override { printState(out, false); }
    bool equals(const Impl& other) const override {
        const auto* same = dynamic_cast<const ReferenceImpl*>(&other);
        return same != nullptr && &same->definition_ == &definition_;
    }

private:
    void printState(std::ostream& out, bool state) const {
        // A definition may give a text for one state only; the other state then falls back to
        // printing the condition.
        if (const auto text = definition_.texts().find(state); text != definition_.texts().end()) {
            out << text->second;
        } else if (state) {
            definition_.predicate().impl().print(out);
        } else {
            definition_.predicate().impl().printNegated(out);
        }
    }

    const PredicateDefinition& definition_;
};

}  // namespace

// Refusing null here lets the other methods dereference impl_ without a check.
Predicate::Predicate(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {
    if (!impl_) throw std::invalid_argument("a predicate needs an implementation");
}

Predicate::Predicate(const PredicateDefinition& definition) : impl_(std::make_shared<ReferenceImpl>(definition)) {}

// Copying the operands copies shared pointers, so the new node shares the existing subtrees.
Predicate operator&(const Predicate& a, const Predicate& b) {
    return Predicate(std::make_shared<BinaryImpl>(a, b, true));
}

Predicate operator|(const Predicate& a, const Predicate& b) {
    return Predicate(std::make_shared<BinaryImpl>(a, b, false));
}

Predicate operator!(const Predicate& a) { return Predicate(std::make_shared<NotImpl>(a)); }

std::ostream& operator<<(std::ostream& out, const Predicate& predicate) {
    predicate.impl_->print(out);
    return out;
}

PredicateDefinition::PredicateDefinition(std::string name, Predicate predicate, std::map<bool, std::string> texts)
    : name_(std::move(name)), predicate_(std::move(predicate)), texts_(std::move(texts)) {}

namespace predicate {

Predicate IsSet(const OptionFactory_base& option, bool expected) {
    return Predicate(std::make_shared<IsSetImpl>(option, expected));
}

// Uses a list of one, so the result equals HasValueIn called with the same single text.
Predicate HasValue(const OptionFactory_base& option, const std::string& text) {
    return Predicate(std::make_shared<HasValueInImpl>(option, std::vector<std::string>{text}));
}

Predicate HasValueIn(const OptionFactory_base& option, const std::vector<std::string>& texts) {
    return Predicate(std::make_shared<HasValueInImpl>(option, texts));
}

// Nothing checks that the text describes the domain, so a caller has to keep the two in step.
Predicate Within(OptionsDomain domain, std::string text) {
    return Predicate(std::make_shared<WithinImpl>(std::move(domain), std::move(text)));
}

}  // namespace predicate

Predicate makeIsSet(const OptionFactory_base& option, bool expected) { return predicate::IsSet(option, expected); }

Predicate makeHasValue(const OptionFactory_base& option, const std::string& text) {
    return predicate::HasValue(option, text);
}

}  // namespace orvanta::options
