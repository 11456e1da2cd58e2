/*
 * Builds the shared target and compiler group on first use and gives it the rules that pair,
 * exclude, limit or rewrite its options.
 */
#include <orvanta/options/groups/target_compiler/target_compiler.hpp>

namespace orvanta::options {

const TargetCompiler_Factory& TargetCompiler_Factory::instance() {
    static const TargetCompiler_Factory factory;
    return factory;
}

TargetCompiler_Factory::TargetCompiler_Factory()
    : OptionsFactory("TargetCompiler", "TARGET_COMPILER") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_TARGET_COMPILER) {
    setTitle("Target & Compiler");

    forbid(sfr_types, sfrTypesWithoutCompiler);
    require(extensions_for_spec_files, isSet(ada_include_dir));
    // Each needs the other, so `asm_begin` and `asm_end` come together or not at all; the regex
    // pair below works the same way.
    require(asm_begin, isSet(asm_end));
    require(asm_end, isSet(asm_begin));
    restrictValues(target, langProduct.within({"ADA"}, {}),
                   {"1750a", "i386", "m68k", "powerpc32bit", "powerpc64bit", "sparc"});
    require(regex_replace_rgx, isSet(regex_replace_fmt));
    require(regex_replace_fmt, isSet(regex_replace_rgx));
    incompatible(Incompatible_helper(&fast_analysis)(trovexAnalysis.generate_integration_context_info));
    atMostOneOf({&big_endian, &little_endian});
    atMostOneOf({&char_is_16bits, &short_is_8bits});
    // A `compiler` of `clang3.5` becomes `clang3.x`; the rule names no other value.
    replaceValues({&compiler}, {&compiler}, {{{"clang3.5"}, {"clang3.x"}}});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(TargetCompiler, ORVANTA_TARGET_COMPILER)

}  // namespace orvanta::options
