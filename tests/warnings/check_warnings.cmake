# Compiles fixture.cpp once with the warning list of the compiler in use,
# from cmake/Warnings.cmake as the build reads it, and checks each of the
# fixture's "// expect" lines: the flag is in the list, and the compiler
# reports the diagnostic (or, after "no", does not). Every flag of both lists
# must have such a line, so that a flag dropped from the list, or added without
# a snippet, fails with its name:
#
#   cmake -DCOMPILER=<c++> -DCOMPILER_ID=<CMAKE_CXX_COMPILER_ID> -DWORK_DIR=<dir>
#         -P check_warnings.cmake
#
# At -O2, since g++ finds a null dereference only when optimising; with no
# flags of the build's own, which could undo that (the sanitize preset's -O0).

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Warnings.cmake")
require_variables(COMPILER COMPILER_ID WORK_DIR)

set(fixture "${CMAKE_CURRENT_LIST_DIR}/fixture.cpp")
set(list_file cmake/Warnings.cmake)
set(fixture_file tests/warnings/fixture.cpp)
# The test targets' relaxations are flags of the list too.
set(flags_GNU ${SWAP_OVERLOADS_GCC_WARNINGS})
set(flags_Clang ${SWAP_OVERLOADS_CLANG_WARNINGS} ${SWAP_OVERLOADS_CLANG_TEST_RELAXED})
set(compiler "${COMPILER_ID}")
if(compiler STREQUAL "AppleClang")
    set(compiler Clang)
endif()

# The expectations: compiler, flag, whether reported, diagnostic; one list each.
set(errors "")
set(ids "")
set(expected_flags "")
set(present "")
set(diagnostics "")
file(STRINGS "${fixture}" lines REGEX "^// expect ")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^// expect (GNU|Clang) (-[^ :]+): (no )?-W([^ ]+)$")
        string(APPEND errors "\n  ${fixture_file}: not '// expect GNU|Clang FLAG: [no] -WDIAGNOSTIC': ${line}")
        continue()
    endif()
    list(APPEND ids "${CMAKE_MATCH_1}")
    list(APPEND expected_flags "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_3)
        list(APPEND present NO)
    else()
        list(APPEND present YES)
    endif()
    list(APPEND diagnostics "${CMAKE_MATCH_4}")
endforeach()

# Both lists against the lines, whichever compiler is in use.
foreach(id IN ITEMS GNU Clang)
    set(covered "")
    foreach(line_id flag IN ZIP_LISTS ids expected_flags)
        if(line_id STREQUAL id)
            list(APPEND covered "${flag}")
            if(NOT flag IN_LIST flags_${id})
                string(APPEND errors "\n  ${flag}: ${fixture_file} expects a diagnostic of it from ${id}, "
                    "but ${list_file} no longer holds it")
            endif()
        endif()
    endforeach()
    foreach(flag IN LISTS flags_${id})
        if(NOT flag IN_LIST covered)
            string(APPEND errors "\n  ${flag}: ${list_file} holds it for ${id}, but ${fixture_file} has no "
                "snippet for it: add one and its line '// expect ${id} ${flag}: -W<what it reports>'")
        endif()
    endforeach()
endforeach()

# The C locale keeps the diagnostics plain; colours are off.
set(ENV{LC_ALL} C)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(command "${COMPILER}" -std=c++17 -O2 -fdiagnostics-color=never ${flags_${compiler}}
    -c "${fixture}" -o "${WORK_DIR}/fixture.o")
execute_process(COMMAND ${command} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
list(JOIN command " " command)
message(STATUS "warnings.list: ${command}\n${output}")
if(NOT status EQUAL 0)
    string(APPEND errors "\n  ${fixture_file} does not compile with ${COMPILER}, as shown above")
endif()

foreach(line_id flag reported diagnostic IN ZIP_LISTS ids expected_flags present diagnostics)
    if(NOT line_id STREQUAL compiler)
        continue()
    endif()
    # [-Wname], [-Wname=level] or, where warnings are errors, [-Werror=name].
    string(REGEX REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1" name "${diagnostic}")
    if(output MATCHES "\\[-W(error=)?${name}[]=]")
        if(NOT reported)
            string(APPEND errors "\n  ${flag}: ${COMPILER} reports [-W${diagnostic}] for ${fixture_file}, "
                "which ${flag} of ${list_file} is there to turn off")
        endif()
    elseif(reported)
        string(APPEND errors "\n  ${flag}: ${COMPILER} no longer reports [-W${diagnostic}] for its snippet "
            "in ${fixture_file}, with ${list_file}'s list")
    endif()
endforeach()

if(errors)
    message(FATAL_ERROR "warnings.list: the warning list and its fixture disagree:${errors}")
endif()
