#include <orvanta/options/groups/target_compiler/target_compiler.hpp>

namespace orvanta::options {

const TargetCompiler_Factory& TargetCompiler_Factory::instance() {
    static const TargetCompiler_Factory factory;
    return factory;
}

TargetCompiler_Factory::TargetCompiler_Factory() : OptionsFactory("TargetCompiler", "TARGET_COMPILER") {
    setTitle("Target & Compiler");
}

}  // namespace orvanta::options
