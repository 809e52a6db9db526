# Runs an example of compiles/ and compares what it prints with what the
# README says it prints, compiles/NAME.txt beside tests/, byte for byte,
# showing a unified diff (diff -u) where they differ:
#
#   cmake -DPROGRAM=<example> -DEXPECTED=<NAME.txt> -DWORK_DIR=<dir>
#         [-DEMULATOR=<command>] -P check_output.cmake
#
# EMULATOR, a list, starts the example where it cannot run by itself (a
# cross build's qemu). The example must exit 0 and print nothing on
# standard error.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CompareFiles.cmake")
require_variables(PROGRAM EXPECTED WORK_DIR)

get_filename_component(name "${PROGRAM}" NAME)
if(NOT EXISTS "${EXPECTED}")
    message(FATAL_ERROR "${name}: no expected output: write ${EXPECTED}, "
        "what the README says the example prints")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}"
    WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_FILE "${WORK_DIR}/stdout"
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

set(faults)
same_bytes(same "${EXPECTED}" "${WORK_DIR}/stdout")
if(NOT same)
    shown_difference(shown "${EXPECTED}" "expected ${EXPECTED}" "${WORK_DIR}/stdout" "actual ${name}")
    message(NOTICE "${name}: its output differs:\n${shown}")
    list(APPEND faults "its output")
endif()
if(NOT status STREQUAL "0")
    message(NOTICE "${name}: exit status ${status}, not 0")
    list(APPEND faults "its status")
endif()
if(NOT errors STREQUAL "")
    message(NOTICE "${name}: printed on standard error:\n${errors}")
    list(APPEND faults "its standard error")
endif()
if(faults)
    list(JOIN faults ", " faults)
    message(FATAL_ERROR "${name}: ${faults} not as the README says (see above)")
endif()
