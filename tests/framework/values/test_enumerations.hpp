#pragma once

/// Small enumerations for the tests of the value layer. Their words are defined in enumeration_test.cpp.

#include <orvanta/options/framework/values/enumeration.hpp>

// Numbered out of alphabetical order, so that an order by word would show; "hidden" is read but not shown.
#define ORVANTA_VALUES_TEST_SHADES(WORD, ALSO) \
    WORD(pale, "pale-grey")                    \
    WORD(dark, "Dark")                         \
    WORD(hidden, "hidden", unofficial)         \
    WORD(light, "light")                       \
    ALSO(pale, "pale_grey")                    \
    ALSO(dark, "DIM")

#define ORVANTA_VALUES_TEST_MODES(WORD, ALSO) \
    WORD(on, "On")                            \
    WORD(off, "off")                          \
    ALSO(on, "yes")

#define ORVANTA_VALUES_TEST_SOLE(WORD, ALSO) WORD(only, "auto")

namespace ValuesTest_Types {
ORVANTA_ENUM(Shade, ORVANTA_VALUES_TEST_SHADES)  // read in any case
ORVANTA_ENUM(Mode, ORVANTA_VALUES_TEST_MODES)    // read as typed
ORVANTA_ENUM(Sole, ORVANTA_VALUES_TEST_SOLE)     // a single value
}  // namespace ValuesTest_Types
