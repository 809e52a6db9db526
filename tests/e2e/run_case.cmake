# Runs one end-to-end case, a folder of tests/e2e/cases/ (start.sh says
# what it holds), and compares the program's standard output, standard
# error and exit status each with the case's, byte for byte, showing a
# unified diff (diff -u) of each that differs:
#
#   cmake -DCASE=<folder> -DPROGRAM=<program> -DWORK_DIR=<dir>
#         [-DEMULATOR=<command>] [-DOPENS_UNCHECKED=<why>] -P run_case.cmake
#   cmake -DCONTROL=<controls/CASE.COMPARISON.sh> -DWORK_DIR=<dir> -P run_case.cmake
#
# EMULATOR, a list, starts the program where it cannot run by itself (a
# cross build's qemu). A case that holds "opens" runs the program under
# strace, and compares the files it opened, less those the loader opened
# for its libraries, with that list; where an emulator runs it, or where
# OPENS_UNCHECKED says why the build's program opens files of its own (a
# sanitizer's runtime), the case compares the rest and says why it did not
# take the list: the test gate's native build takes it. A control is a
# fake program, run as the case CASE is, that is right but for one thing:
# it passes only when COMPARISON (stdout, stderr, status or opens), and no
# other, finds it wrong.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CompareFiles.cmake")
require_variables(WORK_DIR)

set(mismatch_expected)
if(DEFINED CONTROL)
    get_filename_component(control_name "${CONTROL}" NAME)
    if(NOT control_name MATCHES "^(.+)\\.(stdout|stderr|status|opens)\\.sh$")
        message(FATAL_ERROR "e2e control ${CONTROL}: not named <case>.<stdout|stderr|status|opens>.sh")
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

# strace lists every open the program and its children attempt, in order,
# failed ones too, whichever library function or system call makes it (a
# preloaded shim would see only the functions it wraps). The loader's
# opens are the same calls, told apart by what the loader says it loads
# (LD_TRACE_LOADED_OBJECTS, as ldd asks it).
set(opens_skipped)
set(trace)
if(EXISTS "${CASE}/opens")
    if(EMULATOR)
        set(opens_skipped "strace would trace the emulator, not the program")
    elseif(OPENS_UNCHECKED)
        set(opens_skipped "${OPENS_UNCHECKED}")
    else()
        find_program(STRACE strace)
        if(NOT STRACE)
            message(FATAL_ERROR "${title}: lists the files the program opens with strace, "
                "which is not installed (Debian: strace)")
        endif()
        list(GET command 0 traced)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 "${traced}"
            OUTPUT_VARIABLE loaded ERROR_QUIET RESULT_VARIABLE unloadable)
        if(unloadable)
            message(FATAL_ERROR "${title}: the loader cannot list the libraries of ${traced}")
        endif()
        set(trace "${WORK_DIR}/strace")
        set(command "${STRACE}" -f -qq -e signal=none -o "${trace}"
            "-e" "trace=/^(open|openat|openat2|creat|open_by_handle_at)$" -- ${command})
    endif()
endif()

execute_process(COMMAND /bin/sh "${start}" "${CASE}" "${WORK_DIR}" ${command}
    OUTPUT_FILE "${WORK_DIR}/stdout"
    ERROR_FILE "${WORK_DIR}/stderr"
    RESULT_VARIABLE status)

# The opens that are not the loader's, one a line: the loader's are its
# cache, its preload list, each library it loads, and, failed, a library's
# file name in another directory as it searches for it.
if(trace)
    string(REGEX MATCHALL "=> (/[^\n]*) \\(0x" libraries "${loaded}")
    list(TRANSFORM libraries REPLACE "^=> (.*) \\(0x$" "\\1")
    set(library_names ${libraries})
    list(TRANSFORM library_names REPLACE "^.*/" "")
    file(STRINGS "${trace}" calls)
    set(opened)
    foreach(call IN LISTS calls)
        if(NOT call MATCHES "^[0-9]+ +[a-z0-9_]+\\((AT_FDCWD, )?\"([^\"]*)\".* = (-?[0-9]+)")
            string(APPEND opened "${call}\n")
            continue()
        endif()
        set(path "${CMAKE_MATCH_2}")
        set(result "${CMAKE_MATCH_3}")
        get_filename_component(file_name "${path}" NAME)
        if(path MATCHES "^/etc/ld\\.so\\.(cache|preload)$" OR path IN_LIST libraries
                OR (result EQUAL -1 AND file_name IN_LIST library_names))
            continue()
        endif()
        string(APPEND opened "${path}\n")
    endforeach()
    file(WRITE "${WORK_DIR}/opens" "${opened}")
endif()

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
    same_bytes(same "${CASE}/${stream}" "${actual}")
    if(same)
        return()
    endif()
    shown_difference(shown "${CASE}/${stream}" "expected ${expected}" "${actual}" "actual ${stream}")
    message(NOTICE "${title}: ${stream} differs:\n${shown}")
    set(mismatches ${mismatches} ${stream} PARENT_SCOPE)
endfunction()

if(EXISTS "${CASE}/stdout")
    compare(stdout)
endif()
compare(stderr)
if(trace)
    compare(opens)
endif()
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
elseif(opens_skipped)
    message(STATUS "${title}: the files the program opens are listed by the native build only: ${opens_skipped}")
endif()
