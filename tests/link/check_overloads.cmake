# Reads the program's symbol table and checks that it defines exactly five
# global functions named mySwap, one for a pair of each type:
#
#   cmake -DNM=<nm> -DREADELF=<readelf> -DPROGRAM=<binary> -DOBJECT=<main.cpp's object>
#         -P check_overloads.cmake
#
# Where the object holds the compiler's intermediate form, the build is
# link-time optimised, its link has inlined the five into main, and the
# object is read in place of the program. That form is LLVM bitcode from
# clang++, or an ELF object with GCC's .gnu.lto_ sections (or LLVM's
# .llvm.lto, in a fat object) from g++. (llvm-nm prints an object's
# addresses as dashes.)
#
# Each overload is a function of its own, with external linkage and a linker
# name built from its parameter types. The names are compared demangled,
# with the standard library's inline namespace (libstdc++'s __cxx11,
# libc++'s __1) and std::string's template arguments folded away, since the
# two libraries spell std::string differently.

cmake_policy(VERSION 3.25)

foreach(var IN ITEMS NM READELF PROGRAM OBJECT)
    if(NOT ${var})
        message(FATAL_ERROR "check_overloads.cmake: ${var} is not set")
    endif()
endforeach()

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
    string(REGEX REPLACE "std::(__cxx11|__1)::" "std::" line "${line}")
    string(REGEX REPLACE
        "std::basic_string<char, std::char_traits<char>, std::allocator<char> ?>"
        "std::string" line "${line}")
    list(APPEND found "${line}")
endforeach()
list(SORT found)

# T: a global definition in the program's code.
set(expected
    "T mySwap(bool&, bool&)"
    "T mySwap(char&, char&)"
    "T mySwap(double&, double&)"
    "T mySwap(int&, int&)"
    "T mySwap(std::string&, std::string&)")

if(NOT found STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN found "\n  " found_text)
    message(FATAL_ERROR "link.overloads: the global mySwap definitions of ${PROGRAM} are\n  "
        "${found_text}\nexpected\n  ${expected_text}")
endif()
