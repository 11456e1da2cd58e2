#pragma once

/// What help shows, for the parser's suggestions: an unknown name is taken only for a name that help lists.

#include <orvanta/options/framework/export.hpp>

#include <unordered_set>

namespace orvanta::options {
class OptionDescription_base;
class OptionsDescription;
}  // namespace orvanta::options

namespace orvanta::options::detail {

/// The options, synonyms aside, that help shows for the tree.
ORVANTA_OPTIONS_EXPORT std::unordered_set<const OptionDescription_base*> optionsInHelp(
    const OptionsDescription& description);

}  // namespace orvanta::options::detail
