# Reads the calls main makes, from the relocations of main's own section in
# main.cpp's object built with -fno-inline -ffunction-sections (no LTO), and
# checks that main calls each of the five overloads once, in the program's
# order (strings, ints, chars, doubles, bools), and no other exchange:
#
#   cmake -DREADELF=<readelf> -DOBJECT=<object> -P check_calls.cmake
#
# The program as built inlines most exchanges into main, so its own code
# does not show them; without inlining, each call main makes is a relocation
# against the function it calls, on every architecture. Names are compared
# demangled, with each library's spelling of std::string folded.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/demangled.cmake")
require_variables(READELF OBJECT)

# The C locale keeps readelf's headings in English, which the search below
# reads.
set(ENV{LC_ALL} C)
execute_process(
    COMMAND "${READELF}" --wide --relocs --demangle "${OBJECT}"
    OUTPUT_VARIABLE relocations
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "link.calls: ${READELF} cannot read ${OBJECT}:\n${errors}")
endif()

# main's section: .text.main, or g++'s .text.startup.main; .rel or .rela
# after the target's kind of relocation. It ends at the next blank line.
string(REGEX MATCH
    "\nRelocation section '\\.rela?\\.text(\\.startup)?\\.main'[^\n]*\n(([^\n]+\n)*)"
    section "\n${relocations}")
if(NOT section)
    message(FATAL_ERROR "link.calls: ${OBJECT} has no relocations for main's own section:\n"
        "${relocations}")
endif()
set(entries "${CMAKE_MATCH_2}")

# Each exchange main calls: any function whose name holds "swap", the five
# overloads and std::swap or a member swap alike.
string(REGEX MATCHALL "[^\n]*[Ss]wap[^\n]*" lines "${entries}")
set(found)
foreach(line IN LISTS lines)
    # A relocation's symbol follows its type (R_...) and value, and is
    # followed by its addend.
    string(REGEX REPLACE "^.* R_[A-Z0-9_]+ +[0-9a-f]+ +" "" line "${line}")
    string(REGEX REPLACE " *[-+] *(0x)?[0-9a-f]+$" "" line "${line}")
    fold_string_spelling(line)
    list(APPEND found "${line}")
endforeach()

set(expected
    "mySwap(std::string&, std::string&)"
    "mySwap(int&, int&)"
    "mySwap(char&, char&)"
    "mySwap(double&, double&)"
    "mySwap(bool&, bool&)")

if(NOT found STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN found "\n  " found_text)
    message(FATAL_ERROR "link.calls: main in ${OBJECT} calls, in this order,\n  ${found_text}\n"
        "expected\n  ${expected_text}")
endif()
message(STATUS "link.calls: main calls each of the five overloads once, in order")
