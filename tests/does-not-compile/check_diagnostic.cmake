# Passes only when an example of does-not-compile/ fails to compile with
# the diagnostic it is there to show, read from what keep-diagnostic.sh
# kept of its compile in the build (build_examples.cmake):
#
#   cmake -DCASE=<name> -DSOURCE=<example.cpp> -DCOMPILER_ID=<CMAKE_CXX_COMPILER_ID>
#         -DOBJECT=<the example's object> [-DDOCUMENT=<README.md>] -P check_diagnostic.cmake
#
# What each compiler must say is in <name>.<compiler>.txt beside this
# script, one line of the diagnostic a line: its words, in order, where
# " ... " stands for anything between, as compilers reword the rest.
# Without that file the test fails, since any error would pass. A file
# <name>.<compiler>.if-listed.txt asks for its other lines only where a
# line says its first (g++ 14 lists a candidate that g++ 12 does not).
# Where DOCUMENT, the README, quotes this compiler on the example (after a
# line <!-- says: does-not-compile/NAME.cpp, COMPILER -->), its quote holds
# as many errors and as many candidate notes as the compiler wrote, where it
# shows any: so that an overload added shows in the quote.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/words.cmake")
require_variables(CASE SOURCE COMPILER_ID OBJECT)

if(NOT EXISTS "${OBJECT}.status")
    message(FATAL_ERROR "does-not-compile.${CASE}: ${SOURCE} was not compiled: "
        "nothing kept in ${OBJECT}.status (see does-not-compile-build)")
endif()
file(READ "${OBJECT}.status" status)
string(STRIP "${status}" status)
file(READ "${OBJECT}.diagnostic" diagnostic)
# Any colours the build asked the compiler for, taken out.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" diagnostic "${diagnostic}")
message(STATUS "does-not-compile.${CASE}: the compiler said:\n${diagnostic}")

if(status EQUAL 0)
    message(FATAL_ERROR "does-not-compile.${CASE}: ${SOURCE} compiles, "
        "so it no longer shows what it is there to show")
endif()

# Checked after the compile, so that a new example's test shows the
# diagnostic its file is written from.
set(compiler "${COMPILER_ID}")
if(compiler STREQUAL "AppleClang")
    set(compiler Clang)
endif()
set(expected_file "${CMAKE_CURRENT_LIST_DIR}/${CASE}.${compiler}.txt")
if(NOT EXISTS "${expected_file}")
    message(FATAL_ERROR "does-not-compile.${CASE}: no expectations for ${SOURCE} "
        "with the compiler ${COMPILER_ID}: write ${expected_file}, from the diagnostic above")
endif()

# Whether a line of the diagnostic holds the given words, in their order.
function(says words result)
    words_pattern(pattern "${words}")
    if(diagnostic MATCHES "${pattern}")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

file(STRINGS "${expected_file}" expected)
set(conditional "${CMAKE_CURRENT_LIST_DIR}/${CASE}.${compiler}.if-listed.txt")
if(EXISTS "${conditional}")
    file(STRINGS "${conditional}" lines)
    list(POP_FRONT lines first)
    says("${first}" listed)
    if(listed)
        list(APPEND expected ${lines})
    endif()
endif()

set(missing)
foreach(words IN LISTS expected)
    says("${words}" found)
    if(NOT found)
        string(APPEND missing "\n  ${words}")
    endif()
endforeach()
if(DOCUMENT)
    file(READ "${DOCUMENT}" text)
    set(mark "<!-- says: does-not-compile/${CASE}.cpp, ${compiler} -->\n```text\n")
    string(FIND "${text}" "${mark}" at)
    if(NOT at EQUAL -1)
        string(LENGTH "${mark}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${text}" ${at} -1 quote)
        string(FIND "${quote}" "```" end)
        string(SUBSTRING "\n${quote}" 0 ${end} quote)
        foreach(kind IN ITEMS "error: " "note: candidate")
            string(REGEX MATCHALL "\n${kind}" quoted "${quote}")
            string(REGEX MATCHALL "[0-9]: ${kind}" said "${diagnostic}")
            list(LENGTH quoted quoted)
            list(LENGTH said said)
            if(quoted GREATER 0 AND NOT quoted EQUAL said)
                message(FATAL_ERROR "does-not-compile.${CASE}: the compiler wrote ${said} lines "
                    "'${kind}...' (above), and ${DOCUMENT}'s quote of it shows ${quoted}: "
                    "give each its line there, and in ${expected_file}")
            endif()
        endforeach()
    endif()
endif()
if(missing)
    message(FATAL_ERROR "does-not-compile.${CASE}: the compiler refuses ${SOURCE}, "
        "but no line of its diagnostic says${missing}")
endif()
