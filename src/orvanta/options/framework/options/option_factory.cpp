#include <orvanta/options/framework/options/option_factory.hpp>

#include <orvanta/options/framework/options/errors.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>
#include <orvanta/options/framework/options/table.hpp>

namespace orvanta::options {

namespace po = boost::program_options;

namespace {

/// "report_template" names the option "report-template"; a trailing "_" (a C++ keyword) is dropped.
std::string nameOfField(const std::string& field) {
    std::string name = field;
    if (!name.empty() && name.back() == '_') name.pop_back();
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

}  // namespace

OptionFactory_base::OptionFactory_base(OptionsFactory& owner, const std::string& name, const OptionSpec& spec,
                                       MultiOccurrencePolicy defaultPolicy)
    : owner_(&owner),
      flags_(spec.flags),
      name_(spec.name != nullptr ? std::string(spec.name) : nameOfField(name)),
      policy_(spec.policy.value_or(defaultPolicy)),
      secret_(spec.secret) {
    if (spec.displayGroup != nullptr) displayGroup_ = std::string(spec.displayGroup);
    owner.addToOwner(*this);
}

OptionFactory_base::~OptionFactory_base() = default;

std::string OptionFactory_base::messageIsSet(bool set) const { return (set ? "-" : "not -") + name_; }

boost::any OptionFactory_base::valueIn(const po::variables_map& vm) const {
    const auto found = vm.find(name_);
    if (isFlag()) return found != vm.end() && boost::any_cast<bool>(found->second.value());
    if (found == vm.end()) return {};
    return found->second.value();
}

bool OptionFactory_base::isSetIn(const po::variables_map& vm) const {
    const auto found = vm.find(name_);
    if (found == vm.end() || found->second.empty()) return false;
    return !isFlag() || boost::any_cast<bool>(found->second.value());
}

bool OptionFactory_base::hasValueIn(const boost::any& value, const po::variables_map& vm) const {
    const boost::any current = valueIn(vm);
    return !current.empty() && holds(current, value);
}

bool OptionFactory_base::isIn(const Domain& domain, const po::variables_map& vm) const {
    return domain.contains(valueIn(vm), isOptional());
}

void OptionFactory_base::throwBadValue(const std::string& text) const {
    throw InvalidValue(name_, text, "Bad value ('" + text + "') for -" + name_ + ".");
}

}  // namespace orvanta::options

namespace orvanta::options::detail {

std::string nameOfSynonym(const char* field) {
    std::string name = field;
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

}  // namespace orvanta::options::detail
