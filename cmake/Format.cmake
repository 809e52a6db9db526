# Runs clang-format over every C++ file of the project, for the build's
# targets of the same names: format-check fails on the first difference,
# format rewrites the files to match .clang-format. format-check also runs
# shellcheck, at warning level, over every shell script: each file whose
# first line is a sh or bash #! line or shellcheck's shell directive (as in
# .ci/lib.sh, which the .ci/ scripts source); shellcheck rewrites nothing.
#
#   cmake --build <dir> --target format-check|format
#   cmake -DACTION=format-check|format -DSOURCE_DIR=<the sources> -P cmake/Format.cmake
#
# It looks for the sources and for the tools when it runs, so that a new
# file, or a tool installed after configure, counts at the next build.

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/RequireVariables.cmake")
require_variables(ACTION SOURCE_DIR)

find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "format: clang-format is not installed (Debian: clang-format)")
endif()

# Every file of the project, but those of build trees (build/, any directory
# with a CMakeCache.txt), which hold CMake's probes and GoogleTest's sources,
# and of hidden directories other than .ci/, which holds the scripts.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(files "")
foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY "${SOURCE_DIR}/${entry}")
        list(APPEND files "${entry}")
    elseif(entry STREQUAL ".ci" OR (NOT entry MATCHES "^(build$|\\.)"
            AND NOT EXISTS "${SOURCE_DIR}/${entry}/CMakeCache.txt"))
        file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*")
        list(APPEND files ${found})
    endif()
endforeach()

# Of those, every .cpp and .h.
set(sources ${files})
list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
list(SORT sources)

# And, for format-check, the shell scripts, by their first line.
set(scripts "")
if(ACTION STREQUAL "format-check")
    foreach(file IN LISTS files)
        file(STRINGS "${SOURCE_DIR}/${file}" first LIMIT_COUNT 1)
        if(first MATCHES "^#!(/usr/bin/env |/usr)?/?(bin/)?(ba|da)?sh( |$)" OR first MATCHES "^# shellcheck shell=")
            list(APPEND scripts "${file}")
        endif()
    endforeach()
    if(NOT scripts)
        message(FATAL_ERROR "format-check: no shell script found, where .ci/ holds them")
    endif()
    find_program(SHELLCHECK shellcheck)
    if(NOT SHELLCHECK)
        message(FATAL_ERROR "format-check: shellcheck is not installed (Debian: shellcheck)")
    endif()
endif()

if(ACTION STREQUAL "format")
    set(how -i)
else()
    set(how --dry-run --Werror)
endif()
execute_process(COMMAND "${CLANG_FORMAT}" ${how} ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    COMMAND_ERROR_IS_FATAL ANY)
if(scripts)
    execute_process(COMMAND "${SHELLCHECK}" --severity=warning ${scripts}
        WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "format-check: shellcheck finds warnings in the shell scripts (above)")
    endif()
endif()
if(ACTION STREQUAL "format-check")
    message(STATUS "format-check: passed")
endif()
