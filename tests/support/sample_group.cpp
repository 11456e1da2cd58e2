/*
 * Expands the header's colour and option tables into the definitions that belong in one
 * translation unit.
 */
#include "support/sample_group.hpp"

namespace Sample_Types {
ORVANTA_ENUM_WORDS(Colour, ORVANTA_SAMPLE_COLOURS, anyCase)
}  // namespace Sample_Types

namespace orvanta::options::testing {
ORVANTA_DESCRIPTION_CONSTRUCTOR(Sample, ORVANTA_SAMPLE)
}  // namespace orvanta::options::testing
