/*
 * Holds one macro list for each setting, pairing enumerators with the words that select them. The
 * enumerations are declared from these lists at the end, and the word tables expand the same lists
 * in the library. Every list but `ORVANTA_OS_TARGET` starts with `defined-by-compiler`, which is a
 * value in its own right: the option fields are optional, so leaving an option out is not the same
 * as giving that word.
 */
#pragma once

/// The words of the target and compiler settings. Every reader folds case, so `C99` is `c99`.

#include <orvanta/options/framework/values/enumeration.hpp>

// The trailing underscore keeps `signed_` and `unsigned_` clear of the C++ keywords; the words
// themselves have none.
#define ORVANTA_SIGN_OF_CHAR(WORD, ALSO)             \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(signed_, "signed")                          \
    WORD(unsigned_, "unsigned")

#define ORVANTA_WCHAR_T_DEFINITION(WORD, ALSO)       \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(keyword, "keyword")                         \
    WORD(typedef_, "typedef")

// Only unsigned types are offered, as the standard requires of `size_t`. `unsigned-char` and
// `unsigned-long-long` have no counterpart in the `wchar_t` list below.
#define ORVANTA_SIZE_T_TYPE(WORD, ALSO)              \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(unsigned_char, "unsigned-char")             \
    WORD(unsigned_short, "unsigned-short")           \
    WORD(unsigned_int, "unsigned-int")               \
    WORD(unsigned_long, "unsigned-long")             \
    WORD(unsigned_long_long, "unsigned-long-long")

#define ORVANTA_WCHAR_T_TYPE(WORD, ALSO)             \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(signed_short, "signed-short")               \
    WORD(unsigned_short, "unsigned-short")           \
    WORD(signed_int, "signed-int")                   \
    WORD(unsigned_int, "unsigned-int")               \
    WORD(signed_long, "signed-long")                 \
    WORD(unsigned_long, "unsigned-long")

/// The enumerators are not the alignments they print: `sixteen` is the sixth value.
#define ORVANTA_PACK_ALIGNMENT(WORD, ALSO)           \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(one, "1")                                   \
    WORD(two, "2")                                   \
    WORD(four, "4")                                  \
    WORD(eight, "8")                                 \
    WORD(sixteen, "16")

#define ORVANTA_C_VERSION(WORD, ALSO)                \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(c90, "c90")                                 \
    WORD(c99, "c99")                                 \
    WORD(c11, "c11")                                 \
    WORD(c17, "c17")

#define ORVANTA_CPP_VERSION(WORD, ALSO)              \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(cpp03, "cpp03")                             \
    WORD(cpp11, "cpp11")                             \
    WORD(cpp14, "cpp14")                             \
    WORD(cpp17, "cpp17")

// `ALSO` gives a further spelling of an enumerator already listed, so `no_predefined_OS` and
// `no-predefined-OS` select the same value. `linux_` has its underscore because some compilers
// predefine `linux` as a macro, which would replace the name.
#define ORVANTA_OS_TARGET(WORD, ALSO)          \
    WORD(aonix, "aonix")                       \
    WORD(gnat, "gnat")                         \
    WORD(greenhills, "greenhills")             \
    WORD(linux_, "linux")                      \
    WORD(no_predefined_OS, "no-predefined-OS") \
    ALSO(no_predefined_OS, "no-predefined_OS") \
    ALSO(no_predefined_OS, "no_predefined-OS") \
    ALSO(no_predefined_OS, "no_predefined_OS") \
    WORD(rational, "rational")

#define ORVANTA_ENUM_TYPE_DEFINITION(WORD, ALSO)     \
    WORD(defined_by_compiler, "defined-by-compiler") \
    WORD(auto_signed_first, "auto-signed-first")     \
    WORD(auto_unsigned_first, "auto-unsigned-first")

namespace TargetCompiler_Types {
// `defined_by_compiler` recurs in eight of these enumerations within one namespace, so each must
// keep its enumerators in a scope of its own.
ORVANTA_ENUM(sign_of_char, ORVANTA_SIGN_OF_CHAR)
ORVANTA_ENUM(wchar_t_definition, ORVANTA_WCHAR_T_DEFINITION)
ORVANTA_ENUM(size_t_type, ORVANTA_SIZE_T_TYPE)
ORVANTA_ENUM(wchar_t_type, ORVANTA_WCHAR_T_TYPE)
ORVANTA_ENUM(pack_alignment, ORVANTA_PACK_ALIGNMENT)
ORVANTA_ENUM(c_version, ORVANTA_C_VERSION)
ORVANTA_ENUM(cpp_version, ORVANTA_CPP_VERSION)
ORVANTA_ENUM(OS_Target, ORVANTA_OS_TARGET)
ORVANTA_ENUM(enum_type_definition, ORVANTA_ENUM_TYPE_DEFINITION)
}  // namespace TargetCompiler_Types
