# Runs one end-to-end case, a folder of tests/e2e/cases/ (start.sh says
# what it holds), and compares the program's standard output, standard
# error and exit status each with the case's, byte for byte, showing a
# unified diff (diff -u) of each that differs:
#
#   cmake -DCASE=<folder> -DPROGRAM=<program> -DWORK_DIR=<dir>
#         [-DEMULATOR=<command>] -P run_case.cmake
#   cmake -DCONTROL=<controls/CASE.COMPARISON.sh> -DWORK_DIR=<dir> -P run_case.cmake
#
# EMULATOR, a list, starts the program where it cannot run by itself (a
# cross build's qemu). A control is a fake program, run as the case CASE
# is, that is right but for one thing: it passes only when COMPARISON
# (stdout, stderr or status), and no other, finds it wrong.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(WORK_DIR)

set(mismatch_expected)
if(DEFINED CONTROL)
    get_filename_component(control_name "${CONTROL}" NAME)
    if(NOT control_name MATCHES "^(.+)\\.(stdout|stderr|status)\\.sh$")
        message(FATAL_ERROR "e2e control ${CONTROL}: not named <case>.<stdout|stderr|status>.sh")
    endif()
    set(CASE "${CMAKE_CURRENT_LIST_DIR}/cases/${CMAKE_MATCH_1}")
    set(mismatch_expected "${CMAKE_MATCH_2}")
    set(command /bin/sh "${CONTROL}")
    set(title "e2e control ${control_name}")
else()
    require_variables(CASE PROGRAM)
    set(command ${EMULATOR} "${PROGRAM}")
    get_filename_component(name "${CASE}" NAME)
    set(title "e2e case ${name}")
endif()

set(start "${CMAKE_CURRENT_LIST_DIR}/start.sh")
execute_process(COMMAND /bin/sh "${start}" --check "${CASE}"
    RESULT_VARIABLE unreadable ERROR_VARIABLE why)
if(unreadable)
    message(FATAL_ERROR "${why}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND /bin/sh "${start}" "${CASE}" "${WORK_DIR}" ${command}
    OUTPUT_FILE "${WORK_DIR}/stdout"
    ERROR_FILE "${WORK_DIR}/stderr"
    RESULT_VARIABLE status)

# diffutils is Essential in Debian; elsewhere, without diff, both are shown.
find_program(DIFF diff)
set(mismatches)

# Compares the case's file STREAM with what the program wrote there.
function(compare stream)
    set(expected "${CASE}/${stream}")
    set(actual "${WORK_DIR}/${stream}")
    # The case's file may be a link to the one expected output; name that.
    get_filename_component(real "${expected}" REALPATH)
    if(NOT real STREQUAL expected)
        set(expected "${expected} (${real})")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${CASE}/${stream}" "${actual}"
        RESULT_VARIABLE differs)
    if(NOT differs)
        return()
    endif()
    if(DIFF)
        execute_process(COMMAND "${DIFF}" -u --label "expected ${expected}"
            --label "actual ${stream}" "${CASE}/${stream}" "${actual}"
            OUTPUT_VARIABLE shown)
    else()
        file(READ "${CASE}/${stream}" want)
        file(READ "${actual}" got)
        set(shown "expected ${expected}:\n${want}\nactual ${stream}:\n${got}\n")
    endif()
    string(REGEX REPLACE "\n$" "" shown "${shown}")
    message(NOTICE "${title}: ${stream} differs:\n${shown}")
    set(mismatches ${mismatches} ${stream} PARENT_SCOPE)
endfunction()

if(EXISTS "${CASE}/stdout")
    compare(stdout)
endif()
compare(stderr)
file(READ "${CASE}/status" expected_status)
string(STRIP "${expected_status}" expected_status)
if(NOT status STREQUAL expected_status)
    message(NOTICE "${title}: status differs: expected ${expected_status}, actual ${status}")
    list(APPEND mismatches status)
endif()

if(mismatch_expected)
    if(NOT mismatches STREQUAL mismatch_expected)
        list(JOIN mismatches ", " found)
        if(NOT mismatches)
            set(found "nothing")
        endif()
        message(FATAL_ERROR "${title}: the runner must find this fake's ${mismatch_expected} "
            "wrong, and only that; it found wrong: ${found}")
    endif()
    message(STATUS "${title}: rejected for its ${mismatch_expected} alone, as it must be")
elseif(mismatches)
    list(JOIN mismatches ", " found)
    message(FATAL_ERROR "${title}: ${found} not as expected (see above)")
endif()
