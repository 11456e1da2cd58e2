/*
 * Passes set operations on option values from a handle to the implementation it holds, whose class
 * decides how values are stored and combined. A binary operation is dispatched on its left
 * operand, which receives both implementations. Implementations are shared as pointers to const,
 * so copying a handle copies no values.
 */
#include <orvanta/options/framework/values/domain.hpp>

namespace orvanta::options {

Domain::Impl::~Impl() = default;

namespace detail {
void throwForeignDomain() { throw std::invalid_argument("domains of different options cannot be combined"); }
}  // namespace detail

Domain::Domain(ImplPtr impl) : impl_(std::move(impl)) {
    if (!impl_) throw std::invalid_argument("a domain needs an implementation");
}

bool Domain::isEmpty() const { return impl_->isEmpty(); }

bool Domain::isSingleton() const { return impl_->isSingleton(); }

bool Domain::includesNone() const { return impl_->includesNone(); }

bool Domain::contains(const boost::any& value, bool valueIsOptional) const {
    // An empty any has no type to cast, so it is answered here; an empty optional inside an any
    // goes on to the implementation.
    if (value.empty()) return impl_->includesNone();
    return impl_->contains(value, valueIsOptional);
}

std::vector<std::string> Domain::valuesAsStrings() const { return impl_->valuesAsStrings(); }

Domain Domain::universe() const { return Domain(impl_->whole(true)); }

// The universe includes none, so for integers the complement of {1, 2} without none is none and
// everything but 1 and 2.
Domain Domain::complement() const { return universe() - *this; }

Domain& Domain::operator|=(const Domain& other) {
    impl_ = impl_->unite(impl_, other.impl_);
    return *this;
}

Domain operator&(const Domain& a, const Domain& b) { return Domain(a.impl_->intersect(a.impl_, b.impl_)); }

Domain operator|(const Domain& a, const Domain& b) { return Domain(a.impl_->unite(a.impl_, b.impl_)); }

Domain operator-(const Domain& a, const Domain& b) { return Domain(a.impl_->subtract(a.impl_, b.impl_)); }

std::pair<Domain, Domain> split(const Domain& a, const Domain& b) {
    auto [common, rest] = a.impl_->split(a.impl_, b.impl_);
    return {Domain(std::move(common)), Domain(std::move(rest))};
}

std::tuple<Domain, Domain, Domain> partition(const Domain& a, const Domain& b) {
    auto [common, onlyA, onlyB] = a.impl_->partition(a.impl_, b.impl_);
    return {Domain(std::move(common)), Domain(std::move(onlyA)), Domain(std::move(onlyB))};
}

bool operator==(const Domain& a, const Domain& b) { return a.impl_->equals(*b.impl_); }

// Equality is false for a Domain_impl and a domain of another class, whereas ordering them throws.
bool operator<(const Domain& a, const Domain& b) { return a.impl_->less(*b.impl_); }

std::ostream& operator<<(std::ostream& out, const Domain& domain) {
    domain.impl_->print(out);
    return out;
}

}  // namespace orvanta::options
