#include <orvanta/options/groups/unofficial/unofficial.hpp>

namespace orvanta::options {

const Unofficial_Factory& Unofficial_Factory::instance() {
    static const Unofficial_Factory factory;
    return factory;
}

Unofficial_Factory::Unofficial_Factory()
    : OptionsFactory("Unofficial", "UNOFFICIAL") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_UNOFFICIAL) {
    setOfficial(false);

    const OptionFactory_base& product = langProduct.edition();
    require(debug_fast_analysis, isSet(targetCompiler.fast_analysis));
    require(try_catch, isSet(targetCompiler.fast_analysis));
    // The AUTOSAR settings form a chain: the browse scripts need the behaviour description, which,
    // like the front end's flags, needs -autosar.
    require(autosar_cfe_extra_flags, isSet(autosar));
    require(autosar_behavior_description_artifact, isSet(autosar));
    require(autosar_browse_scripts_dir, isSet(autosar_behavior_description_artifact));
    require(feature_off_checkers, Predicate(codingStandardsCodeMetrics.tqOrTqInSq));
    // The two regex-replace files only work as a pair.
    require(regex_replace_rgx_cc, isSet(regex_replace_fmt_cc));
    require(regex_replace_fmt_cc, isSet(regex_replace_rgx_cc));
    require(checkers_sq, Predicate(codingStandardsCodeMetrics.tqOrTqInSq));
    require(disable_checkers_sq, Predicate(codingStandardsCodeMetrics.tqOrTqInSq));
    require(find_robustness_defects_for_checkers, isSet(trovexAnalysis.checks_using_system_input_values));
    // Only the three named Trovex editions; the family word "TQ" is not among them.
    require(static_values_in_source_tooltips,
            hasValueIn(product, {"orvanta-trovex-access", "orvanta-trovex", "orvanta-trovex-server"}));
    // The query output file belongs to the query product alone, which cannot do without it.
    forbid(ovar_cxxfe_query_output_file, !hasValue(product, "orvanta-internal-cxxfe-query"));
    requiredBy(ovar_cxxfe_query_output_file, hasValue(product, "orvanta-internal-cxxfe-query"));
    require(generate_integration_context_info_uri, hasValue(product, "orvanta-trovex-server"));
    incompatible(
        Incompatible_helper(&detect_overflows_on_operator_not)(checkBehavior.scalar_overflows_checks, {"none"}));
    incompatible(Incompatible_helper(&autosar)(initOnlyMode.init_only_mode)(checkBehavior.check_globals_init));
    atMostOneOf({&continue_with_compile_error, &targetCompiler.stop_if_compile_error});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(Unofficial, ORVANTA_UNOFFICIAL)

}  // namespace orvanta::options
