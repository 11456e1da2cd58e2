/*
 * Generates the word tables of the nine target and compiler enumerations from the same lists that
 * declare them, so an enumerator and its word cannot drift apart when a list changes.
 */
#include <orvanta/options/groups/target_compiler/target_compiler_types.hpp>

namespace TargetCompiler_Types {
ORVANTA_ENUM_WORDS(sign_of_char, ORVANTA_SIGN_OF_CHAR, anyCase)
ORVANTA_ENUM_WORDS(wchar_t_definition, ORVANTA_WCHAR_T_DEFINITION, anyCase)
ORVANTA_ENUM_WORDS(size_t_type, ORVANTA_SIZE_T_TYPE, anyCase)
ORVANTA_ENUM_WORDS(wchar_t_type, ORVANTA_WCHAR_T_TYPE, anyCase)
ORVANTA_ENUM_WORDS(pack_alignment, ORVANTA_PACK_ALIGNMENT, anyCase)
ORVANTA_ENUM_WORDS(c_version, ORVANTA_C_VERSION, anyCase)
ORVANTA_ENUM_WORDS(cpp_version, ORVANTA_CPP_VERSION, anyCase)
ORVANTA_ENUM_WORDS(OS_Target, ORVANTA_OS_TARGET, anyCase)
ORVANTA_ENUM_WORDS(enum_type_definition, ORVANTA_ENUM_TYPE_DEFINITION, anyCase)
}  // namespace TargetCompiler_Types
