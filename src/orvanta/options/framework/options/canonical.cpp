/*
 * Writes an entry's name, then a blank and the unquoted value; an empty value still gets its
 * blank.
 */
#include <orvanta/options/framework/options/canonical.hpp>

#include <ostream>

namespace orvanta::options {

std::ostream& operator<<(std::ostream& out, const CanonicalCommandLine::Option& entry) {
    out << entry.name;
    if (entry.value) out << ' ' << *entry.value;
    return out;
}

}  // namespace orvanta::options
