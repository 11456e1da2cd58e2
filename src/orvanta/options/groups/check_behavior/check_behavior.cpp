#include <orvanta/options/groups/check_behavior/check_behavior.hpp>

namespace orvanta::options {

const CheckBehavior_Factory& CheckBehavior_Factory::instance() {
    static const CheckBehavior_Factory factory;
    return factory;
}

CheckBehavior_Factory::CheckBehavior_Factory()
    : OptionsFactory("CheckBehavior", "CHECK_BEHAVIOR") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_CHECK_BEHAVIOR) {
    // Checking globals' initialisation, or assuming no default initialisation, needs the checks.
    forbid(disable_initialization_checks, isSet(check_globals_init) | isSet(no_def_init_glob));
    require(check_infinite, Predicate(allowNonFiniteFloats));
    require(check_nan, Predicate(allowNonFiniteFloats));
    require(init_stage_detection_method, isSet(check_globals_init) | isSet(initOnlyMode.init_only_mode));
    require(functions_called_before_main, Predicate(mainGeneratorOrCppUnitByUnit));
    require(functions_called_before_loop, Predicate(mainGeneratorOrCppClassAnalyzer));
    restrictValues(class_analyzer, langProduct.within({"SQ"}, {"CPP", "C-CPP"}), {"all", "%custom", "none"});
    require(main_generator_calls, Predicate(mainGeneratorOrCppUnitByUnit));
    restrictValues(functions_called_in_loop, langProduct.within({"TQ", "SQ"}, {"C", "CPP", "C-CPP"}),
                   {"none", "all", "%custom"});
    require(functions_called_in_loop, Predicate(mainGeneratorOrCppClassAnalyzer));
    restrictValues(main, langProduct.within({"SQ"}, {"CPP", "C-CPP"}),
                   {"_tmain", "wmain", "_tWinMain", "wWinMain", "WinMain", "DllMain"});
    incompatible(check_globals_init, {&unitByUnit.unit_by_unit, &precision.shared_variables_mode, &main_generator});
    incompatible(initOnlyMode.init_only_mode, {&main_generator});
    // Every value of each option is listed: the old options are refused with the new ones whatever they hold.
    excludeReplaced({&scalar_overflows_behavior, &scalar_overflows_checks},
                    {&signed_integer_overflows, &unsigned_integer_overflows}, boost::none,
                    {"truncate-on-error,none", "truncate-on-error,signed", "truncate-on-error,signed-and-unsigned",
                     "wrap-around,none", "wrap-around,signed", "wrap-around,signed-and-unsigned"},
                    {"allow,allow", "forbid,allow", "forbid,forbid", "warn-with-wrap-around,allow",
                     "warn-with-wrap-around,warn-with-wrap-around"});
    setTitle("Check Behavior");
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(CheckBehavior, ORVANTA_CHECK_BEHAVIOR)

}  // namespace orvanta::options
