# Compiles main.cpp with g++ and clang++ as C++11, 14, 17, 20 and 23, with
# their warnings as errors; fails if any pair warns. At -O2, not
# -fsyntax-only, since some of g++'s warnings come from the optimiser.
#
#   cmake -P cmake/CheckStandards.cmake

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/cmake/Warnings.cmake")

set(standards 11 14 17 20 23)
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
        execute_process(
            COMMAND ${path_${compiler}} ${flag} -O2 -Werror ${warnings}
                -c "${root}/main.cpp" -o /dev/null
            RESULT_VARIABLE status
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output)
        if(status EQUAL 0 AND output STREQUAL "")
            message(STATUS "${compiler} C++${standard}: clean")
        else()
            message(STATUS "${compiler} C++${standard}: FAILED\n${output}")
            list(APPEND failed "${compiler} C++${standard}")
        endif()
    endforeach()
endforeach()

if(failed)
    list(JOIN failed ", " failed)
    message(FATAL_ERROR "main.cpp is not clean with: ${failed}")
endif()
