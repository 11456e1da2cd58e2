/*
 * Builds the shared Solvane group on first use and adds the rules that govern its options. Many
 * rules reach into the groups for checks, multitasking and unit-by-unit runs, through references
 * that are set before the constructor body starts. The body first names the conditions that
 * several rules share, then states which values are accepted, what an option needs and which
 * options exclude one another.
 */
#include <orvanta/options/groups/solvane_verification/solvane_verification.hpp>

namespace orvanta::options {

const SolvaneVerification_Factory& SolvaneVerification_Factory::instance() {
    static const SolvaneVerification_Factory factory;
    return factory;
}

SolvaneVerification_Factory::SolvaneVerification_Factory()
    : OptionsFactory("SolvaneVerification", "SOLVANE_VERIFICATION")
          ORVANTA_ENTRY_INITIALIZERS(ORVANTA_SOLVANE_VERIFICATION) {
    setTitle("Solvane Verification");

    const auto& cb = checkBehavior;
    const auto& mt = multitasking;
    const Predicate cppLanguage(langProduct.cppLanguage);
    // Either option is enough: `class_only` with `unit_by_unit` and no `class_analyzer` meets the
    // rules that use this condition.
    const Predicate classAnalyzerOrUnitByUnit = isSet(cb.class_analyzer) | isSet(unitByUnit.unit_by_unit);
    const Predicate mainGeneratorOrCppClassAnalyzer(cb.mainGeneratorOrCppClassAnalyzer);

    // `public` is accepted here, but not for the two loop options below, which otherwise take the
    // same words.
    restrictValues(main_generator_writes_variables, langProduct.within({"SQ"}, {"C"}),
                   {"none", "public", "all", "%custom"});
    require(main_generator_writes_variables, Predicate(cb.mainGeneratorOrCppUnitByUnit));
    restrictValues(variables_written_before_loop, langProduct.within({"TQ", "SQ"}, {"C", "CPP", "C-CPP"}),
                   {"none", "all", "%custom"});
    require(variables_written_before_loop, mainGeneratorOrCppClassAnalyzer);
    restrictValues(variables_written_in_loop, langProduct.within({"TQ", "SQ"}, {"C", "CPP", "C-CPP"}),
                   {"none", "all", "%custom"});
    require(variables_written_in_loop, mainGeneratorOrCppClassAnalyzer);
    require(functions_called_after_loop, mainGeneratorOrCppClassAnalyzer);
    require(class_only, classAnalyzerOrUnitByUnit);
    restrictValues(class_analyzer_calls, langProduct.within({"SQ"}, {"CPP", "C-CPP"}),
                   {"all", "all-public", "inherited-all", "inherited-all-public", "unused", "unused-public",
                    "inherited-unused", "inherited-unused-public", "%custom"});
    // Holds for every language. The conflict list further down names the same pair only under
    // `cppLanguage`, so without this line the pair would pass elsewhere.
    forbid(class_analyzer_calls, isSet(variables_written_before_loop));
    require(class_analyzer_calls, classAnalyzerOrUnitByUnit);
    require(no_constructors_init_check, classAnalyzerOrUnitByUnit);
    require(unit_by_unit_common_source, isSet(unitByUnit.unit_by_unit));

    incompatible(cb.main_generator, {&mt.temporal_exclusions_file, &mt.critical_section_begin, &mt.entry_points},
                 Predicate(langProduct.mainGeneratorExcludesMultitasking));
    incompatible(cb.main_generator_calls,
                 {&functions_called_after_loop, &cb.functions_called_before_loop, &variables_written_before_loop,
                  &variables_written_in_loop},
                 cppLanguage);
    incompatible(cb.functions_called_before_main, {&functions_called_after_loop, &cb.functions_called_in_loop},
                 cppLanguage);
    incompatible(class_analyzer_calls,
                 {&functions_called_after_loop, &cb.functions_called_before_loop, &cb.functions_called_in_loop,
                  &variables_written_before_loop, &variables_written_in_loop},
                 cppLanguage);
    // The first option conflicts with each one listed, not those with one another: `main` excludes
    // `main_generator` and also `class_analyzer`, but this rule lets the latter two stand
    // together.
    incompatible(cb.main, {&cb.main_generator, &cb.class_analyzer});
    atMostOneOf({&cb.functions_called_before_loop, &cb.functions_called_before_main});
    atMostOneOf({&cb.functions_called_in_loop, &cb.main_generator_calls});
    atMostOneOf({&main_generator_writes_variables, &variables_written_before_loop});
    // Limited by `cppLanguage`, unlike the rule above it. Where that does not hold,
    // `main_generator_writes_variables` may be combined with `variables_written_in_loop` but still
    // not with `variables_written_before_loop`.
    atMostOneOf({&main_generator_writes_variables, &variables_written_in_loop}, cppLanguage);
    incompatible(mt.enable_concurrency_detection, {&cb.main_generator, &cb.class_analyzer, &unitByUnit.unit_by_unit});

    require(main_generator_files_to_ignore, Predicate(cb.mainGeneratorOrCppUnitByUnit));
    require(main_generator_bounded_loop, isSet(cb.main_generator));
    // A rule between two options of the precision group, kept with the Solvane rules it belongs to.
    forbid(precision.shared_variables_mode, isSet(precision.simplified_solvane));
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(SolvaneVerification, ORVANTA_SOLVANE_VERIFICATION)

}  // namespace orvanta::options
