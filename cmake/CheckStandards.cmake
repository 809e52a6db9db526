# Builds main.cpp with g++ and clang++ as C++11, 14, 17, 20 and 23, with
# their warnings as errors, and runs every end-to-end case against each
# program; fails if any pair warns or any case fails. At -O2, not
# -fsyntax-only, since some of g++'s warnings come from the optimiser. The
# programs are left in build/standards/.
#
#   cmake -P cmake/CheckStandards.cmake

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/cmake/Warnings.cmake")

set(standards 11 14 17 20 23)
set(work "${root}/build/standards")
file(GLOB cases LIST_DIRECTORIES true RELATIVE "${root}/tests/e2e/cases" "${root}/tests/e2e/cases/*")
set(failed)

foreach(compiler IN ITEMS g++ clang++)
    find_program(path_${compiler} ${compiler})
    if(NOT path_${compiler})
        message(FATAL_ERROR "CheckStandards: ${compiler} is not installed")
    endif()
    if(compiler STREQUAL "g++")
        set(warnings ${SWAP_OVERLOADS_GCC_WARNINGS})
    else()
        set(warnings ${SWAP_OVERLOADS_CLANG_WARNINGS})
    endif()
    foreach(standard IN LISTS standards)
        # C++23 is still called c++2b by these compiler versions.
        set(flag "-std=c++${standard}")
        if(standard EQUAL 23)
            set(flag "-std=c++2b")
        endif()
        set(name "${compiler} C++${standard}")
        set(dir "${work}/${compiler}-${standard}")
        file(REMOVE_RECURSE "${dir}")
        file(MAKE_DIRECTORY "${dir}")
        execute_process(
            COMMAND ${path_${compiler}} ${flag} -O2 -Werror ${warnings}
                "${root}/main.cpp" -o "${dir}/swap-overloads"
            RESULT_VARIABLE status
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output)
        if(NOT status EQUAL 0 OR NOT output STREQUAL "")
            message(STATUS "${name}: FAILED to build cleanly\n${output}")
            list(APPEND failed "${name}")
            continue()
        endif()
        set(failed_cases)
        foreach(case IN LISTS cases)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -DPROGRAM=${dir}/swap-overloads
                    -DCASE=${root}/tests/e2e/cases/${case} -DWORK_DIR=${dir}/e2e/${case}
                    -P "${root}/tests/e2e/run_case.cmake"
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
            if(NOT status EQUAL 0)
                message(STATUS "${name}: e2e.${case} FAILED\n${output}")
                list(APPEND failed_cases "${case}")
            endif()
        endforeach()
        if(failed_cases)
            list(JOIN failed_cases ", " failed_cases)
            list(APPEND failed "${name} (e2e: ${failed_cases})")
        else()
            message(STATUS "${name}: clean, every e2e case passed")
        endif()
    endforeach()
endforeach()

if(failed)
    list(JOIN failed "; " failed)
    message(FATAL_ERROR "main.cpp is not clean or not right with: ${failed}")
endif()
