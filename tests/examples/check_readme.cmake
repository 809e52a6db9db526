# Holds the README to the examples: every example of compiles/ and
# does-not-compile/ is named in it, beside its claim, and each copy it
# shows of what an example prints or of what a compiler says is the
# example's:
#
#   cmake -DDOCUMENT=<README.md> -DSOURCE_DIR=<the sources>
#         -DEXPECTED_DIR=<tests/> -DWORK_DIR=<dir> -P check_readme.cmake
#
# A copy is the fenced block right after a comment line that names it:
#   <!-- prints: compiles/NAME.cpp -->
#       byte for byte tests/compiles/NAME.txt, a diff where it differs;
#   <!-- says: does-not-compile/NAME.cpp, COMPILER -->
#       a line for each line of tests/does-not-compile/NAME.COMPILER.txt,
#       which check_diagnostic.cmake holds the compiler to, each holding
#       one line's words, in their order, and no other line.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CompareFiles.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../does-not-compile/words.cmake")
require_variables(DOCUMENT SOURCE_DIR EXPECTED_DIR WORK_DIR)

file(READ "${DOCUMENT}" text)
set(faults)

file(GLOB examples RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/compiles/*.cpp"
    "${SOURCE_DIR}/does-not-compile/*.cpp")
foreach(example IN LISTS examples)
    string(FIND "${text}" "`${example}`" at)
    if(at EQUAL -1)
        string(APPEND faults "\n  ${example} is not named in the README (`${example}`)")
    endif()
endforeach()

# Whether line holds the words of a line of an expectation file (words.cmake).
function(holds line words result)
    words_pattern(pattern "${words}")
    if(line MATCHES "${pattern}")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(rest "${text}")
set(copies 0)
while(rest MATCHES "<!-- (prints|says): ([^ ,]+)(, ([A-Za-z]+))? -->\n```[a-z]*\n")
    set(kind "${CMAKE_MATCH_1}")
    set(example "${CMAKE_MATCH_2}")
    set(compiler "${CMAKE_MATCH_4}")
    string(FIND "${rest}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "```\n" end)
    string(SUBSTRING "${rest}" 0 ${end} copy)
    math(EXPR copies "${copies} + 1")
    get_filename_component(name "${example}" NAME_WLE)
    if(kind STREQUAL "prints")
        set(expected "${EXPECTED_DIR}/compiles/${name}.txt")
        if(NOT example MATCHES "^compiles/" OR NOT EXISTS "${expected}")
            string(APPEND faults "\n  the README shows what ${example} prints, but ${expected} does not exist")
            continue()
        endif()
        file(READ "${expected}" want)
        if(NOT copy STREQUAL want)
            file(WRITE "${WORK_DIR}/${name}.txt" "${copy}")
            shown_difference(shown "${expected}" "expected ${expected}" "${WORK_DIR}/${name}.txt" "README.md's copy")
            string(APPEND faults "\n  the README's copy of what ${example} prints differs:\n${shown}")
        endif()
    else()
        set(expected "${EXPECTED_DIR}/does-not-compile/${name}.${compiler}.txt")
        if(NOT example MATCHES "^does-not-compile/" OR NOT EXISTS "${expected}")
            string(APPEND faults "\n  the README quotes ${compiler} on ${example}, but ${expected} does not exist")
            continue()
        endif()
        file(STRINGS "${expected}" patterns)
        string(REGEX REPLACE "\n$" "" copy "${copy}")
        string(REPLACE ";" "," copy "${copy}")
        string(REPLACE "\n" ";" lines "${copy}")
        list(LENGTH lines said)
        list(LENGTH patterns named)
        if(NOT said EQUAL named)
            string(APPEND faults "\n  the README quotes ${said} lines of ${compiler} on ${example}, "
                "and ${expected} names ${named}: one for each")
        endif()
        foreach(words IN LISTS patterns)
            set(found FALSE)
            set(index 0)
            foreach(line IN LISTS lines)
                holds("${line}" "${words}" found)
                if(found)
                    list(REMOVE_AT lines ${index})
                    break()
                endif()
                math(EXPR index "${index} + 1")
            endforeach()
            if(NOT found)
                string(APPEND faults "\n  no line of the README's quote of ${compiler} on ${example} says: ${words}")
            endif()
        endforeach()
    endif()
endwhile()
if(copies EQUAL 0)
    string(APPEND faults "\n  the README marks no copy of an example's output or diagnostic")
endif()
if(faults)
    message(NOTICE "docs.readme-examples: ${DOCUMENT}:${faults}")
    message(FATAL_ERROR "docs.readme-examples: the README and its examples disagree (see above)")
endif()
message(STATUS "docs.readme-examples: ${copies} copies, each the example's")
