#pragma once

/// The internal options: debugging, tracing and tuning of the analyser, extra flags for its front ends
/// and passes, remote-queue and metrics-server settings, and a few product-specific switches. The group
/// is not official, so help leaves it out.

#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/unofficial/unofficial_types.hpp>

namespace orvanta::options {

// The "-extra-flags" lists carry other tools' flags: one item per occurrence, as typed, which may be a
// dash and the name of an option. The value of -password stays in its field and on the canonical line
// and out of every message.
#define ORVANTA_UNOFFICIAL(OPTION, SYNONYM)                                                           \
    OPTION(to_tq, Optional<std::string>)                                                              \
    OPTION(debug, bool)                                                                               \
    OPTION(debug_suif, bool)                                                                          \
    OPTION(debug_global_suif, bool)                                                                   \
    OPTION(debug_vvir, bool)                                                                          \
    OPTION(debug_gnat, bool)                                                                          \
    OPTION(debug_db, type::IncrementedFlag)                                                           \
    OPTION(debug_dump_back_end, bool)                                                                 \
    OPTION(debug_dump_exec, bool)                                                                     \
    OPTION(debug_gen_gui_files, bool)                                                                 \
    OPTION(debug_seminfo, bool)                                                                       \
    OPTION(no_additional_message, bool)                                                               \
    OPTION(use_less_memory, bool)                                                                     \
    OPTION(new_alias_analysis, bool)                                                                  \
    OPTION(keep_all_files, bool)                                                                      \
    OPTION(use_27k_database, bool)                                                                    \
    OPTION(use_new_database, bool)                                                                    \
    OPTION(trovex_keep_green, bool)                                                                   \
    OPTION(code_metrics_debug, bool)                                                                  \
    OPTION(profile, bool)                                                                             \
    OPTION(profile_points, List<std::string>)                                                         \
    OPTION(debug_fast_analysis, Optional<std::string>)                                                \
    OPTION(try_catch, bool)                                                                           \
    OPTION(incremental, bool)                                                                         \
    OPTION(skip_compile, bool)                                                                        \
    OPTION(extra_flags, List<std::string>, .flags = valueMayNameOption)                               \
    OPTION(c_extra_flags, List<std::string>, .flags = valueMayNameOption)                             \
    OPTION(cfe_extra_flags, List<std::string>, .flags = valueMayNameOption)                           \
    OPTION(autosar_cfe_extra_flags, List<std::string>, .flags = valueMayNameOption)                   \
    OPTION(cpp_extra_flags, List<std::string>, .flags = valueMayNameOption)                           \
    OPTION(cppfe_extra_flags, List<std::string>, .flags = valueMayNameOption)                         \
    OPTION(ada_extra_flags, List<std::string>, .flags = valueMayNameOption)                           \
    OPTION(il_extra_flags, List<std::string>, .flags = valueMayNameOption)                            \
    OPTION(concolic_extra_flags, List<std::string>, .flags = valueMayNameOption)                      \
    OPTION(ada95_extra_flags, List<std::string>, .flags = valueMayNameOption)                         \
    OPTION(packaging_extra_flags, List<std::string>, .flags = valueMayNameOption)                     \
    OPTION(dvo_extra_flags, List<std::string>, .flags = valueMayNameOption)                           \
    OPTION(print_dvo_float_multiplicity, bool)                                                        \
    OPTION(modularize_extra_flags, List<std::string>, .flags = valueMayNameOption)                    \
    OPTION(vvir_extra_flags, List<std::string>, .flags = valueMayNameOption)                          \
    OPTION(impact_extra_flags, List<std::string>, .flags = valueMayNameOption)                        \
    OPTION(no_default_system_includes, bool)                                                          \
    OPTION(disable_atomic_critical_sections, bool)                                                    \
    OPTION(Wall, bool)                                                                                \
    OPTION(import_dir, Optional<type::Directory>)                                                     \
    OPTION(detect_overflows_on_operator_not, bool)                                                    \
    OPTION(less_range_information, bool)                                                              \
    OPTION(no_pointer_information, bool)                                                              \
    OPTION(pre_compute, bool)                                                                         \
    OPTION(no_code_blocks, bool)                                                                      \
    OPTION(no_navigation, bool)                                                                       \
    OPTION(rxk, bool)                                                                                 \
    OPTION(autosar, bool)                                                                             \
    OPTION(autosar_behavior_description_artifact, Optional<type::File>)                               \
    OPTION(autosar_browse_scripts_dir, Optional<type::Directory>)                                     \
    OPTION(ignore_ov_annotations, bool)                                                               \
    OPTION(ignore_subnormal_float, bool)                                                              \
    OPTION(precision_on_big_structures, bool)                                                         \
    OPTION(modules, Optional<unsigned int>)                                                           \
    OPTION(function_size_round, Optional<unsigned int>)                                               \
    OPTION(new_be_all_passes_in_one, bool)                                                            \
    OPTION(disable_on_the_fly, bool)                                                                  \
    OPTION(max_compilation_processes, Optional<unsigned int>)                                         \
    OPTION(no_parallel_aggregate_check, bool)                                                         \
    OPTION(from, Optional<std::string>)                                                               \
    OPTION(dvo_file, Optional<type::File>)                                                            \
    OPTION(hzkp_code_analyzer, bool)                                                                  \
    OPTION(protect_global_variables, List<std::string>)                                               \
    OPTION(protect_procedures, List<std::string>)                                                     \
    OPTION(procedures_to_remove, List<std::string>)                                                   \
    OPTION(hzkp_code_without_remove_pointer, bool)                                                    \
    OPTION(disable_ded_for_qblk, bool)                                                                \
    OPTION(hzkp_code_ignore_volatile, bool)                                                           \
    OPTION(force_data_races, bool)                                                                    \
    SYNONYM(force_race_conditions, force_data_races)                                                  \
    OPTION(detect_data_races_on_aliases, bool)                                                        \
    OPTION(interprocedural_aa_tq, bool)                                                               \
    OPTION(no_dynamic_data_table, bool)                                                               \
    OPTION(no_fields_distinction, bool)                                                               \
    OPTION(print_dynamic_data_table, bool)                                                            \
    OPTION(no_inactivity_monitoring, bool)                                                            \
    OPTION(check_options, bool)                                                                       \
    OPTION(safe_allocation, bool)                                                                     \
    OPTION(findings_summary, bool)                                                                    \
    OPTION(gen_gui_files_checker, bool)                                                               \
    OPTION(disable_native_pointers, bool)                                                             \
    OPTION(gen_native_pointers, bool)                                                                 \
    OPTION(no_cause_analysis, bool)                                                                   \
    OPTION(quiet, bool)                                                                               \
    OPTION(no_quiet, bool)                                                                            \
    OPTION(verbose, bool)                                                                             \
    OPTION(fail_if_error, bool)                                                                       \
    OPTION(detect_imprecisions, bool)                                                                 \
    OPTION(light_interprocedural_aliases, bool)                                                       \
    OPTION(show_gray_checks, bool)                                                                    \
    OPTION(feature_off_checkers, bool)                                                                \
    OPTION(only_function, List<std::string>)                                                          \
    OPTION(only_module, List<std::string>)                                                            \
    OPTION(prepare_modularization, bool)                                                              \
    OPTION(print_mdg_in_dot, bool)                                                                    \
    OPTION(function_timeout, Optional<unsigned int>)                                                  \
    OPTION(module_timeout, Optional<unsigned int>)                                                    \
    OPTION(percentage_compilation, Optional<unsigned int>)                                            \
    OPTION(polynomials_over_records, bool)                                                            \
    OPTION(no_fast_link, bool)                                                                        \
    OPTION(force_refined_shared_variables_analysis, bool)                                             \
    OPTION(rough_shared_variables_analysis, bool)                                                     \
    OPTION(no_truncate_huge_initializer, bool)                                                        \
    OPTION(no_macro, bool)                                                                            \
    OPTION(no_macro_in_pp_db, bool)                                                                   \
    OPTION(keep_relaunch_files, bool)                                                                 \
    OPTION(precise_linker_on_useless_code, bool)                                                      \
    OPTION(analyze_unused_functions, bool)                                                            \
    OPTION(analyze_standard_namespaces, bool)                                                         \
    OPTION(do_not_parse_ignored_functions, bool)                                                      \
    OPTION(frontend_free_memory_limit, Optional<unsigned int>)                                        \
    OPTION(main_is_not_a_task, bool)                                                                  \
    OPTION(stub_files, List<type::File>)                                                              \
    OPTION(qblk_info, Optional<type::File>)                                                           \
    OPTION(compiler_parameter, List<std::string>)                                                     \
    OPTION(regex_replace_debug, bool)                                                                 \
    OPTION(regex_replace_rgx_cc, Optional<type::File>)                                                \
    OPTION(regex_replace_fmt_cc, Optional<type::File>)                                                \
    OPTION(threshold_array_cells, Optional<unsigned int>)                                             \
    OPTION(iquote, List<type::Directory>)                                                             \
    OPTION(unroll, List<std::string>)                                                                 \
    OPTION(continue_with_compile_error, bool)                                                         \
    OPTION(oracle_unroll, bool)                                                                       \
    OPTION(force_stl_stubs, bool)                                                                     \
    OPTION(compiler_version, Optional<unsigned int>)                                                  \
    OPTION(checkers_sq, List<std::string>)                                                            \
    OPTION(disable_checkers_sq, List<std::string>)                                                    \
    OPTION(int_to_float_precision_loss_checks, bool)                                                  \
    OPTION(no_stack_size, bool)                                                                       \
    OPTION(run_vvir_test_pass, bool)                                                                  \
    OPTION(use_contracts_for_stubs, bool)                                                             \
    OPTION(lower_exceptions_in_vvir, bool)                                                            \
    OPTION(no_libcxx, bool)                                                                           \
    OPTION(using_std, bool)                                                                           \
    OPTION(explain_loop_dependent_runtime_errors, Optional<std::string>)                              \
    OPTION(nocaml, bool)                                                                              \
    OPTION(plain_numeric, bool)                                                                       \
    OPTION(find_robustness_defects_for_checkers, Optional<std::string>)                               \
    OPTION(static_values_in_source_tooltips, bool)                                                    \
    OPTION(insert_only_files_with_results_in_db, bool)                                                \
    OPTION(dump_preprocessing_info, bool)                                                             \
    OPTION(reanalyze, bool)                                                                           \
    OPTION(ovar_cxxfe_query_output_file, Optional<std::string>)                                       \
    OPTION(from_k_launch, Optional<std::string>, .flags = recordedFlag8)                              \
    OPTION(for_lumivex, bool)                                                                         \
    OPTION(limit_disk_usage, bool)                                                                    \
    OPTION(internal_coding_standard, Optional<type::File>)                                            \
    OPTION(standard_library_functions, Optional<Unofficial_Types::orvanta_library_semantics>)         \
    OPTION(scheduler_port_range, Optional<std::string>)                                               \
    OPTION(module, Optional<std::string>)                                                             \
    OPTION(hostname_ip_address, Optional<std::string>)                                                \
    OPTION(orvanta_metrics_server, Optional<std::string>)                                             \
    OPTION(orvanta_metrics_web_server_protocol, Optional<std::string>)                                \
    OPTION(orvanta_metrics_web_server_port, Optional<std::string>)                                    \
    OPTION(password, Optional<std::string>, .secret = true)                                           \
    OPTION(kdq_username, Optional<std::string>)                                                       \
    OPTION(wait, bool)                                                                                \
    OPTION(download, bool)                                                                            \
    OPTION(no_download, bool, .flags = recordedFlag8)                                                 \
    OPTION(keep_orvanta_job_on_sheduler, bool)                                                        \
    OPTION(keep_tab_in_source, bool)                                                                  \
    OPTION(osek_mode, bool)                                                                           \
    OPTION(autosar_mode, bool)                                                                        \
    OPTION(keep_special_char_in_source, bool)                                                         \
    OPTION(ignore_macro_definition, List<std::string>)                                                \
    OPTION(change_default_ARGUMENT_POINTS_TO_INITIALIZED_VALUE, bool)                                 \
    OPTION(ignore_macro_definition_file, Optional<type::File>)                                        \
    OPTION(generate_results_behavior, Optional<Unofficial_Types::GenerateResultsBehaviorEnum>)        \
    OPTION(do_not_generate_results_behavior, Optional<Unofficial_Types::GenerateResultsBehaviorEnum>) \
    OPTION(no_compilation_database_link, bool)                                                        \
    OPTION(no_vvir_link_project_checkers, bool)                                                       \
    OPTION(consider_malloc_can_initialize, bool)                                                      \
    OPTION(no_internal_statistics, bool)                                                              \
    OPTION(internal_statistics_on_functions, bool)                                                    \
    OPTION(generate_integration_context_info_uri, Optional<std::string>)                              \
    OPTION(import_integration_context_info_uri, Optional<std::string>)                                \
    OPTION(impact_analysis, bool)                                                                     \
    OPTION(defect_in_macro, Optional<Unofficial_Types::macro_expanded_code_violation_policy>)

ORVANTA_VALUES(Unofficial, ORVANTA_UNOFFICIAL)

}  // namespace orvanta::options
