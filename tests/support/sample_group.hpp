/*
 * Two macro tables drive this group: the colour words make the enumeration, and the option rows
 * make the fields of Sample, the entries of Sample_Factory and the description that goes with
 * them. A row added to the option table therefore reaches all three together. The factory adds a
 * title and one rule on top, and sampleFactory shares a single instance of it.
 */
#pragma once

/// A small group of every shape of option, for tests of the framework.

#include <orvanta/options/options.hpp>

#define ORVANTA_SAMPLE_COLOURS(WORD, ALSO) \
    WORD(red, "red")                       \
    WORD(green, "green")                   \
    WORD(blue, "Blue")                     \
    ALSO(blue, "bleu")

namespace Sample_Types {
ORVANTA_ENUM(Colour, ORVANTA_SAMPLE_COLOURS)
}  // namespace Sample_Types

namespace orvanta::options::testing {

using Selection = type::EnumOrAlternate<Sample_Types::Colour, type::CustomValue<std::vector<type::FunctionName>>>;

// The flag on raw also keeps its items whole at commas: samplesOf gives it "-raw" twice and
// expects exactly two items.
#define ORVANTA_SAMPLE(OPTION, SYNONYM)                             \
    OPTION(flag, bool)                                              \
    SYNONYM(f, flag)                                                \
    OPTION(verbose, type::IncrementedFlag)                          \
    OPTION(colour, Optional<Sample_Types::Colour>)                  \
    OPTION(count, Optional<unsigned int>)                           \
    OPTION(offset, Optional<int>)                                   \
    OPTION(name, Optional<std::string>)                             \
    SYNONYM(n, name)                                                \
    OPTION(file, Optional<type::File>)                              \
    OPTION(prog, Optional<type::Program>, .defaultText = "orvanta") \
    OPTION(selection, Optional<Selection>)                          \
    OPTION(items, List<std::string>)                                \
    OPTION(functions, List<type::FunctionName>)                     \
    OPTION(raw, List<std::string>, .flags = valueMayNameOption)     \
    OPTION(dirs, List<type::Directory>)                             \
    OPTION(per_source, type::OptionsForSources)                     \
    OPTION(password, Optional<std::string>, .secret = true)         \
    OPTION(D, type::SharingVariable<type::MacroDefine>)             \
    OPTION(U, type::SharingVariable<type::MacroUndefine>)

struct Sample {
    ORVANTA_FIELDS(ORVANTA_SAMPLE)
};

class Sample_Factory final : public OptionsFactory {
public:
    ORVANTA_ENTRIES(ORVANTA_SAMPLE)

    Sample_Factory() : OptionsFactory("Sample", "SAMPLE") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_SAMPLE) {
        setTitle("Sample Options");
        // A line with -colour red alone breaks this rule; adding -name x, or its synonym -n x,
        // satisfies it.
        require(colour, isSet(name));
    }
};

ORVANTA_DESCRIPTION(Sample, ORVANTA_SAMPLE)

inline const Sample_Factory& sampleFactory() {
    // Built on the first call, once even when threads race, so references to its entries stay
    // valid between tests.
    static const Sample_Factory factory;
    return factory;
}

}  // namespace orvanta::options::testing
