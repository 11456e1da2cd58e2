# Compiles a file that includes only values.hpp, alone, and fails if anything it depends on belongs to
# the catalogue, the rules or Boost.Program_options: of the library it may reach only the values headers,
# the value types, the enumerations and the fields.
#   cmake -DCOMPILER=... -DINCLUDES=dir|dir... -DSOURCE=file.cpp -DOUTPUT=stem -P values_only.cmake
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
execute_process(COMMAND "${COMPILER}" -std=c++20 ${includes} -MD -MF "${OUTPUT}.d" -c "${SOURCE}" -o "${OUTPUT}.o"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SOURCE} does not compile with values.hpp alone")
endif()

file(READ "${OUTPUT}.d" dependencies)
string(REPLACE "\\\n" " " dependencies "${dependencies}")
string(REGEX MATCHALL "[^ \t\n:]+" files "${dependencies}")
set(light "/orvanta/options/(values\\.hpp|generated/generated_values\\.hpp|groups/[a-z_]+/[a-z_]+_(values|types)\\.hpp|framework/export\\.hpp|framework/values/(fields|types|enumeration)\\.hpp)$")
set(heavy)
foreach(file IN LISTS files)
    if(file MATCHES "program_options" OR (file MATCHES "/orvanta/options/" AND NOT file MATCHES "${light}"))
        list(APPEND heavy "${file}")
    endif()
endforeach()
if(heavy)
    list(JOIN heavy "\n  " heavy)
    message(FATAL_ERROR "A file that includes values.hpp depends on\n  ${heavy}")
endif()
