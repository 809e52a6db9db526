# Runs clang-format over every C++ file of the project, for the build's
# targets of the same names: format-check fails on the first difference,
# format rewrites the files to match .clang-format.
#
#   cmake --build <dir> --target format-check|format
#   cmake -DACTION=format-check|format -DSOURCE_DIR=<the sources> -P cmake/Format.cmake
#
# It looks for the sources and for clang-format when it runs, so that a new
# file, or clang-format installed after configure, counts at the next build.

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/RequireVariables.cmake")
require_variables(ACTION SOURCE_DIR)

find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "format: clang-format is not installed (Debian: clang-format)")
endif()

# Every .cpp and .h, but those of build trees (build/, any directory with a
# CMakeCache.txt), which hold CMake's probes and GoogleTest's sources.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(sources "")
foreach(entry IN LISTS entries)
    if(entry MATCHES "\\.(cpp|h)$")
        list(APPEND sources "${entry}")
    elseif(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry MATCHES "^(build$|\\.)"
            AND NOT EXISTS "${SOURCE_DIR}/${entry}/CMakeCache.txt")
        file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*.cpp" "${SOURCE_DIR}/${entry}/*.h")
        list(APPEND sources ${found})
    endif()
endforeach()
list(SORT sources)

if(ACTION STREQUAL "format")
    set(how -i)
else()
    set(how --dry-run --Werror)
endif()
execute_process(COMMAND "${CLANG_FORMAT}" ${how} ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    COMMAND_ERROR_IS_FATAL ANY)
