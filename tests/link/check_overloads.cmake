# Reads the program's symbol table and checks that its global functions
# named mySwap are exactly the overloads tests/overloads.txt lists:
#
#   cmake -DNM=<nm> -DREADELF=<readelf> -DPROGRAM=<binary> -DOBJECT=<main.cpp's object>
#         -P check_overloads.cmake
#
# A link-time optimised link inlines the five into main, so where main.cpp's
# object is LLVM bitcode or has .gnu.lto_/.llvm.lto sections it is read in
# place of the program. Names are compared demangled, with each library's
# spelling of std::string (__cxx11, __1, its template arguments) folded.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/demangled.cmake")
require_variables(NM READELF PROGRAM OBJECT)

# Bitcode starts with "BC" 0xC0DE, or with the wrapper's 0x0B17C0DE.
file(READ "${OBJECT}" magic LIMIT 4 HEX)
set(lto NO)
if(magic MATCHES "^(4243c0de|dec0170b)$")
    set(lto YES)
else()
    execute_process(
        COMMAND "${READELF}" --wide --section-headers "${OBJECT}"
        OUTPUT_VARIABLE sections
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "link.overloads: ${READELF} cannot read ${OBJECT}:\n${errors}")
    endif()
    if(sections MATCHES " \\.(gnu\\.lto_|llvm\\.lto)")
        set(lto YES)
    endif()
endif()
if(lto)
    message(STATUS "link.overloads: a link-time optimised build: reading ${OBJECT}")
    set(PROGRAM "${OBJECT}")
endif()

execute_process(
    COMMAND "${NM}" --extern-only --defined-only --demangle "${PROGRAM}"
    OUTPUT_VARIABLE symbols
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "link.overloads: ${NM} cannot read ${PROGRAM}:\n${errors}")
endif()

# Every definition named mySwap, or a template of that name, as
# "<kind> <signature>". The lines are matched in the whole text, since some
# of the library's demangled names would not survive as CMake list items.
string(REGEX MATCHALL "\n[-0-9a-fA-F]* *[A-Za-z] mySwap[(<][^\n]*" lines "\n${symbols}")
set(found)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n[-0-9a-fA-F]* *([A-Za-z]) " "\\1 " line "${line}")
    fold_string_spelling(line)
    list(APPEND found "${line}")
endforeach()
list(SORT found)

# T: a global definition in the program's code.
read_overload_list(listed)
set(expected)
foreach(overload IN LISTS listed)
    list(APPEND expected "T ${overload}")
endforeach()
list(SORT expected)

if(NOT found STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN found "\n  " found_text)
    message(FATAL_ERROR "link.overloads: the global mySwap definitions of ${PROGRAM} are\n  "
        "${found_text}\nwhere ${overload_list} lists\n  ${expected_text}\n"
        "Either an overload is missing or not global, or the overload set changed and "
        "${overload_list} is to list it.")
endif()
