/*
 * Keeps the list of macro fields in each values object pointing at that object's own `D` and `U`,
 * however it was constructed.
 */
#include <orvanta/options/groups/target_compiler/target_compiler_values.hpp>

namespace orvanta::options {

TargetCompiler::TargetCompiler() { sharingVariables = {&D, &U}; }

TargetCompiler::TargetCompiler(const TargetCompiler& other)
    : TargetCompiler_Sharing{{}, other.sharedValues}, TargetCompiler_Fields(other) {
    // Pointers taken from `other` would dangle once it is destroyed.
    sharingVariables = {&D, &U};
}

TargetCompiler& TargetCompiler::operator=(const TargetCompiler& other) {
    sharedValues = other.sharedValues;
    TargetCompiler_Fields::operator=(other);
    return *this;
}

TargetCompiler::~TargetCompiler() = default;

}  // namespace orvanta::options
