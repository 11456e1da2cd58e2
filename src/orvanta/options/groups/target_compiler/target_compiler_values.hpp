#pragma once

/// The machine and compiler the sources are written for: type sizes and signs, the language versions,
/// the preprocessor macros and the commands run around the analysis.

#include <orvanta/options/framework/export.hpp>
#include <orvanta/options/framework/values/fields.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler_types.hpp>

#include <boost/any.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace orvanta::options {

#define ORVANTA_TARGET_COMPILER(OPTION, SYNONYM)                                       \
    OPTION(default_sign_of_char, Optional<TargetCompiler_Types::sign_of_char>)         \
    OPTION(align, Optional<unsigned int>)                                              \
    OPTION(little_endian, bool)                                                        \
    OPTION(big_endian, bool)                                                           \
    OPTION(sfr_types, List<type::SfrType>)                                             \
    OPTION(wchar_t_is, Optional<TargetCompiler_Types::wchar_t_definition>)             \
    OPTION(size_t_type_is, Optional<TargetCompiler_Types::size_t_type>)                \
    OPTION(wchar_t_type_is, Optional<TargetCompiler_Types::wchar_t_type>)              \
    OPTION(no_extern_C, bool)                                                          \
    OPTION(ignore_pragma_pack, bool)                                                   \
    OPTION(no_stl_stubs, bool)                                                         \
    OPTION(pack_alignment_value, Optional<TargetCompiler_Types::pack_alignment>)       \
    OPTION(ada_include_dir, List<type::Directory>)                                     \
    OPTION(extensions_for_spec_files, Optional<std::string>)                           \
    OPTION(storage_unit, Optional<unsigned int>)                                       \
    OPTION(D, type::SharingVariable<type::MacroDefine>)                                \
    OPTION(U, type::SharingVariable<type::MacroUndefine>)                              \
    OPTION(include, List<type::File>)                                                  \
    OPTION(no_uliterals, bool)                                                         \
    OPTION(dos, bool)                                                                  \
    OPTION(pre_analysis_command, Optional<type::Command>)                              \
    OPTION(post_preprocessing_command, Optional<type::Command>)                        \
    OPTION(asm_begin, List<std::string>)                                               \
    OPTION(asm_end, List<std::string>)                                                 \
    OPTION(c_version, Optional<TargetCompiler_Types::c_version>)                       \
    OPTION(cpp_version, Optional<TargetCompiler_Types::cpp_version>)                   \
    OPTION(div_round_down, bool)                                                       \
    OPTION(logical_signed_right_shift, bool)                                           \
    OPTION(stop_if_compile_error, bool)                                                \
    OPTION(fast_analysis, bool, .displayGroup = "TROVEX_ANALYSIS")                     \
    OPTION(custom_target, Optional<CustomTargetTuple>)                                 \
    OPTION(compiler, Optional<std::string>)                                            \
    OPTION(target, Optional<std::string>)                                              \
    OPTION(OS_target, Optional<TargetCompiler_Types::OS_Target>)                       \
    OPTION(enum_type_definition, Optional<TargetCompiler_Types::enum_type_definition>) \
    OPTION(double_is_64bits, bool)                                                     \
    OPTION(long_long_is_64bits, bool)                                                  \
    OPTION(long_is_32bits, bool)                                                       \
    OPTION(char_is_16bits, bool)                                                       \
    OPTION(short_is_8bits, bool)                                                       \
    OPTION(int_is_32bits, bool)                                                        \
    OPTION(pointer_is_32bits, bool)                                                    \
    OPTION(pointer_is_24bits, bool)                                                    \
    OPTION(base_type_directly_visible, bool)                                           \
    OPTION(regex_replace_rgx, Optional<type::File>)                                    \
    OPTION(regex_replace_fmt, Optional<type::File>)

namespace detail {

/// The members that lead the `TargetCompiler` values, before its option fields.
struct TargetCompiler_Sharing {
    /// The struct's own macro lists, `D` then `U`.
    std::vector<type::SharingVariable_base*> sharingVariables;
    /// (number, value) pairs of the shape a list's `sharedValues()` gives; nothing fills them.
    std::vector<std::pair<std::uint64_t, boost::any>> sharedValues;
};

}  // namespace detail

ORVANTA_VALUE_FIELDS(TargetCompiler, ORVANTA_TARGET_COMPILER)

/// A copy lists its own `D` and `U`, never those of its source; an assignment copies the fields and
/// leaves each list where it is. A move copies: a moved value would have to allocate its list anyway.
/// The members are defined in the library, so that a file which only reads the values does not compile
/// every field's constructor.
struct ORVANTA_OPTIONS_EXPORT TargetCompiler : detail::TargetCompiler_Sharing, detail::TargetCompiler_Fields<> {
    TargetCompiler();
    TargetCompiler(const TargetCompiler& other);
    TargetCompiler& operator=(const TargetCompiler& other);
    ~TargetCompiler();
};

}  // namespace orvanta::options
