#pragma once

/// The description of a group: its option descriptions in catalogue order and, for the root, the
/// descriptions of its groups. Parsing, the canonical command line and help take any description, so a
/// single group parses as the root does.

#include <orvanta/options/framework/export.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvanta::options {

class OptionsFactory;
class OptionDescription_base;
class OptionFactory_base;

namespace detail {
class NameIndex;
}

class ORVANTA_OPTIONS_EXPORT OptionsDescription {
public:
    explicit OptionsDescription(const OptionsFactory& factory);
    OptionsDescription(const OptionsDescription&) = delete;
    OptionsDescription& operator=(const OptionsDescription&) = delete;
    virtual ~OptionsDescription();

    const OptionsFactory& factory() const { return *factory_; }
    /// Options in the order they were added; synonyms follow their target.
    const std::vector<OptionDescription_base*>& options() const { return options_; }
    const std::vector<OptionsDescription*>& subs() const { return subs_; }
    /// Synonym name to target name.
    const std::map<std::string, std::string>& synonyms() const { return synonyms_; }

    /// Called by each option description as it is built.
    void add(OptionDescription_base& option);
    /// Called by each synonym as it is built; a name mapped already keeps its first target.
    void addSynonym(const std::string& synonym, const std::string& target);
    /// Adds a group's description; it is not owned.
    void addSub(OptionsDescription& sub);

    /// The description of an option of this tree that holds the option's field, or null.
    const OptionDescription_base* descriptionOf(const OptionFactory_base& option) const;

    /// The names of the whole tree, built on first use; any number of threads may ask at once. Two
    /// options of one tree with one name throw `std::logic_error`, on every call.
    const detail::NameIndex& names() const;

private:
    void dropNames();

    const OptionsFactory* factory_;
    std::vector<OptionDescription_base*> options_;
    std::vector<OptionsDescription*> subs_;
    std::map<std::string, std::string> synonyms_;
    // The index is built under the lock and published once whole; a reader that sees it published sees
    // it built. Adding to the tree drops it.
    mutable std::mutex namesLock_;
    mutable std::unique_ptr<detail::NameIndex> names_;
    mutable std::atomic<const detail::NameIndex*> publishedNames_{nullptr};
};

}  // namespace orvanta::options
