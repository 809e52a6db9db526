# Writes the built program's output into the expected output, and shows
# the difference for review: the way to change what the tests expect when
# main.cpp's output changes on purpose.
#
#   cmake --build <build> --target update-expected-output
#   (runs: cmake -DPROGRAM=<program> -DGOLDEN=<file> [-DEMULATOR=<command>] -P update.cmake)
#
# A program that writes to standard error or fails is refused: its output
# is no expectation.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(PROGRAM GOLDEN)

set(new "${GOLDEN}.new")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}"
    OUTPUT_FILE "${new}" ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT errors STREQUAL "")
    file(REMOVE "${new}")
    message(FATAL_ERROR "update-expected-output: ${PROGRAM} ended with status ${status}, "
        "and wrote to standard error:\n${errors}\n${GOLDEN} is left as it was")
endif()

execute_process(COMMAND diff -u --label "${GOLDEN} (before)" --label "${GOLDEN} (now)"
    "${GOLDEN}" "${new}" OUTPUT_VARIABLE difference RESULT_VARIABLE differs)
if(differs EQUAL 0)
    file(REMOVE "${new}")
    message(STATUS "update-expected-output: ${GOLDEN} already holds the program's output")
    return()
endif()
file(RENAME "${new}" "${GOLDEN}")
message(NOTICE "${difference}")
message(STATUS "update-expected-output: ${GOLDEN} now holds the program's output (diff above). "
    "The README's and the manual page's copies are yours to update; the docs. tests compare them.")
