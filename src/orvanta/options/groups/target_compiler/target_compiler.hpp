#pragma once

/// The entries, rules and description of the options listed in `target_compiler_values.hpp`.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler_values.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT TargetCompiler_Factory final : public OptionsFactory {
public:
    static const TargetCompiler_Factory& instance();

    const TrovexAnalysis_Factory& trovexAnalysis = TrovexAnalysis_Factory::instance();
    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_TARGET_COMPILER)

    /// Where `-sfr-types` cannot be used: a C or C++ source without a named compiler.
    const PredicateDefinition sfrTypesWithoutCompiler{"sfr-types-without-compiler",
                                                      isNotSet(compiler) & Predicate(langProduct.sfrTypesNeedCompiler),
                                                      {{true, "-lang C, CPP or C-CPP unless -compiler is given"},
                                                       {false, "-compiler given or -lang other than C, CPP or C-CPP"}}};

private:
    TargetCompiler_Factory();
};

ORVANTA_DESCRIPTION(TargetCompiler, ORVANTA_TARGET_COMPILER)

}  // namespace orvanta::options
