/*
 * Keeps a tree of option descriptions and builds, on demand, an index over it by name, option and
 * position. Descriptions register themselves while they are constructed; the first lookup walks
 * the tree, and later ones read the published index without taking the lock. Adding to a
 * description destroys its index together with the references names() gave out, so a tree should
 * be filled before it is queried.
 */
#include <orvanta/options/framework/options/options_description.hpp>

#include <orvanta/options/framework/options/name_index.hpp>
#include <orvanta/options/framework/options/options_factory.hpp>

#include <mutex>
#include <stdexcept>

namespace orvanta::options {

OptionDescription_base::OptionDescription_base(OptionsDescription& owner, std::string name,
                                               const OptionFactory_base& factory)
    : factory_(&factory), name_(std::move(name)) {
    // Only the address may be used by the owner here: the derived part of this object does not
    // exist yet.
    owner.add(*this);
}

OptionDescription_base::~OptionDescription_base() = default;

void OptionDescription_base::sharedEntries(std::vector<std::pair<std::uint64_t, CanonicalCommandLine::Option>>&) const {
}

OptionsDescription::OptionsDescription(const OptionsFactory& factory) : factory_(&factory) {}

OptionsDescription::~OptionsDescription() = default;

void OptionsDescription::add(OptionDescription_base& option) {
    dropNames();
    options_.push_back(&option);
}

void OptionsDescription::addSynonym(const std::string& synonym, const std::string& target) {
    synonyms_.emplace(synonym, target);
}

void OptionsDescription::addSub(OptionsDescription& sub) {
    dropNames();
    subs_.push_back(&sub);
}

const OptionDescription_base* OptionsDescription::descriptionOf(const OptionFactory_base& option) const {
    return names().descriptionOf(option);
}

const detail::NameIndex& OptionsDescription::names() const {
    if (const detail::NameIndex* index = publishedNames_.load(std::memory_order_acquire)) return *index;
    const std::lock_guard<std::mutex> guard(namesLock_);
    // A thread that waited for the lock may find the index already built by the one before it.
    if (!names_) names_ = std::make_unique<detail::NameIndex>(*this);  // a refused tree keeps no index
    publishedNames_.store(names_.get(), std::memory_order_release);
    return *names_;
}

void OptionsDescription::dropNames() {
    const std::lock_guard<std::mutex> guard(namesLock_);
    // The pointer is withdrawn before the index behind it is destroyed.
    publishedNames_.store(nullptr, std::memory_order_relaxed);
    names_.reset();
}

namespace detail {

std::ostringstream& itemTextStream() {
    thread_local std::ostringstream stream;
    return stream;
}

NameIndex::NameIndex(const OptionsDescription& root) { collect(root); }

void NameIndex::collect(const OptionsDescription& description) {
    for (OptionDescription_base* option : description.options()) {
        if (!byName_.emplace(option->name(), option).second) {
            throw std::logic_error("two options of one tree are named -" + option->name());
        }
        if (option->isSynonym()) continue;
        // The slot is the position the field is about to take: a, a synonym of a, then b give slot
        // 0 to a and 1 to b, while all three names are indexed.
        slots_.emplace(option, fields_.size());
        fields_.push_back(option);
        byFactory_.emplace(&option->factory(), option);
    }
    for (const OptionsDescription* sub : description.subs()) collect(*sub);
}

}  // namespace detail
}  // namespace orvanta::options
