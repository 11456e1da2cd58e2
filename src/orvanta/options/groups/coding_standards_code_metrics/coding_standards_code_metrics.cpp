#include <orvanta/options/groups/coding_standards_code_metrics/coding_standards_code_metrics.hpp>

namespace orvanta::options {

const CodingStandardsCodeMetrics_Factory& CodingStandardsCodeMetrics_Factory::instance() {
    static const CodingStandardsCodeMetrics_Factory factory;
    return factory;
}

CodingStandardsCodeMetrics_Factory::CodingStandardsCodeMetrics_Factory()
    : OptionsFactory("CodingStandardsCodeMetrics", "CODING_RULES")
          ORVANTA_ENTRY_INITIALIZERS(ORVANTA_CODING_STANDARDS_CODE_METRICS) {
    setTitle("Coding Rules");

    // The flag is set on behalf of a rules file named by any of these; a message about it names them.
    options_checker_checkers_selection_file.valueMessages.emplace(
        true,
        "any of -autosar-cpp14 from-file, -cert-c from-file, -cert-cpp from-file, -custom-rules from-file, "
        "-iso-17961 from-file, -jsf-coding-rules from-file, -misra-ac-agc from-file, -misra-cpp from-file, "
        "-misra2 from-file, -misra3 from-file, -guidelines from-file");

    require(full_misra, (isSet(misra2) | isSet(misra3)) | isSet(misra_ac_agc));
    require(enable_checkers, Predicate(tqOrTqInSq));
    require(misra3_agc_mode, isSet(misra3) | isSet(checkers_activation_file));
    requiredBy(checkers_selection_file, isSet(options_checker_checkers_selection_file));
    forbid(checkers_selection_file, hasValue(langProduct.edition(), "orvanta-trovex-access"));
    incompatible(checkers_activation_file,
                 {&autosar_cpp14, &cert_c, &cert_cpp, &custom_rules, &iso_17961, &jsf_coding_rules, &misra_ac_agc,
                  &misra_cpp, &misra2, &misra3, &guidelines, &checkers, &checkers_selection_file, &enable_checkers});

    // The CERT and ISO 17961 rule sets were once asked for through checker names and MISRA subsets; each
    // now has an option of its own, which also depends on the language of the sources.
    const Predicate c = hasValue(langProduct.lang, "C");
    const Predicate cpp = hasValue(langProduct.lang, "CPP");
    const Predicate cAndCpp = hasValue(langProduct.lang, "C-CPP");
    const Predicate trovex(langProduct.trovexProduct);
    const Predicate certCAll = hasValue(cert_c, "all");
    const Predicate certCAllRules = hasValue(cert_c, "all-rules");
    const Predicate checkersCertAll = hasValue(checkers, "CERT-all");
    const Predicate enabledCertAll = hasValue(enable_checkers, "CERT-all");
    const Predicate misra3CertAll = hasValue(misra3, "CERT-all");

    const auto ban = [this](const boost::optional<Predicate>& when, const deprecation::OptionList& oldOptions,
                            const deprecation::OptionList& newOptions,
                            const deprecation::ValueMappingEntries& entries) {
        add_constraint(deprecation::makeForbid2(when, oldOptions, newOptions, entries));
    };
    const auto banForTrovex = [this](const deprecation::OptionList& oldOptions,
                                     const deprecation::OptionList& newOptions,
                                     const deprecation::ValueMappingEntries& entries) {
        add_constraint(deprecation::makeForbid2(langProduct.trovexProduct, oldOptions, newOptions, entries));
    };

    ban(c, {&checkers, &cert_c}, {&cert_c}, {{{"CERT-all", "all-rules"}, {"all"}}});
    ban(c & !certCAllRules, {&checkers}, {&cert_c}, {{{"CERT-all"}, {"all"}}});
    ban((c & trovex) & !checkersCertAll, {&enable_checkers, &cert_c}, {&cert_c},
        {{{"CERT-all", "all-rules"}, {"all"}}});
    ban((c & trovex) & !certCAllRules, {&enable_checkers}, {&cert_c}, {{{"CERT-all"}, {"all"}}});
    ban((c & trovex) & !((certCAll | checkersCertAll) | misra3CertAll), {&enable_checkers}, {&cert_c},
        {{{"CERT-rules"}, {"all-rules"}}});
    ban(cpp & trovex, {&enable_checkers}, {&cert_cpp}, {{{"CERT-all"}, {"all"}}, {{"CERT-rules"}, {"all"}}});
    ban((cAndCpp & trovex) & !((certCAll | checkersCertAll) | misra3CertAll), {&enable_checkers}, {&cert_c, &cert_cpp},
        {{{"CERT-rules"}, {"all-rules", "all"}}});
    ban((cAndCpp & trovex) & !checkersCertAll, {&enable_checkers, &cert_c}, {&cert_c, &cert_cpp},
        {{{"CERT-all", "all-rules"}, {"all", "all"}}});
    ban((cAndCpp & trovex) & !certCAllRules, {&enable_checkers}, {&cert_c, &cert_cpp},
        {{{"CERT-all"}, {"all", "all"}}});
    banForTrovex({&enable_checkers}, {&iso_17961}, {{{"ISO-17961"}, {"all"}}});
    ban(c & !((certCAll | enabledCertAll) | misra3CertAll), {&checkers}, {&cert_c}, {{{"CERT-rules"}, {"all-rules"}}});
    ban(cpp, {&checkers}, {&cert_cpp}, {{{"CERT-all"}, {"all"}}, {{"CERT-rules"}, {"all"}}});
    ban(cAndCpp, {&checkers, &cert_c}, {&cert_c, &cert_cpp}, {{{"CERT-all", "all-rules"}, {"all", "all"}}});
    ban(cAndCpp & !certCAllRules, {&checkers}, {&cert_c, &cert_cpp}, {{{"CERT-all"}, {"all", "all"}}});
    ban(cAndCpp & !((certCAll | enabledCertAll) | misra3CertAll), {&checkers}, {&cert_c, &cert_cpp},
        {{{"CERT-rules"}, {"all-rules", "all"}}});
    ban(boost::none, {&checkers}, {&iso_17961}, {{{"ISO-17961"}, {"all"}}});
    ban(trovex & !(checkersCertAll | enabledCertAll), {&misra3, &cert_c}, {&cert_c},
        {{{"CERT-all", "all-rules"}, {"all"}}});
    ban(trovex & !certCAllRules, {&misra3}, {&cert_c}, {{{"CERT-all"}, {"all"}}});
    ban(trovex & !((certCAll | checkersCertAll) | enabledCertAll), {&misra3}, {&cert_c},
        {{{"CERT-rules"}, {"all-rules"}}});
    ban(!trovex, {&misra3}, {&misra3}, {{{"CERT-all"}, {"all"}}, {{"CERT-rules"}, {"all"}}});
    banForTrovex({&misra3}, {&iso_17961}, {{{"ISO-17961"}, {"all"}}});
    ban(!trovex, {&misra3}, {&misra3}, {{{"ISO-17961"}, {"all"}}});
    banForTrovex({&misra_cpp}, {&cert_cpp}, {{{"CERT-all"}, {"all"}}, {{"CERT-rules"}, {"all"}}});
    ban(!trovex, {&misra_cpp}, {&misra_cpp}, {{{"CERT-all"}, {"all-rules"}}, {{"CERT-rules"}, {"all-rules"}}});
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(CodingStandardsCodeMetrics, ORVANTA_CODING_STANDARDS_CODE_METRICS)

}  // namespace orvanta::options
