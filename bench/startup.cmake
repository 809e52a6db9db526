# Counts the instructions of the program's and the floor's whole processes
# under callgrind, in every link mode; prints them, names the mode that
# starts cheapest, and fails where one writes other than GOLDEN, where the
# program adds more than its budget (bench/report.cmake) to the floor in
# every mode, or where README, if given, misquotes the report's figures.
# Every run starts from the same environment, LANG=C.UTF-8 alone, since the
# C library's start-up reads it all, so that the counts can be a gate.
#
#   cmake -DVALGRIND=<valgrind> -DENV=<env> -DDIFF=<diff> -DGOLDEN=<output.txt>
#         [-DREADME=<README.md>] -DWORK_DIR=<dir> -DMODES=<mode>,<mode>...
#         -DPROGRAM_<mode>=<binary> -DFLOOR_<mode>=<binary> -P startup.cmake

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/report.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/RequireVariables.cmake")
require_variables(VALGRIND ENV DIFF GOLDEN WORK_DIR MODES)
string(REPLACE "," ";" MODES "${MODES}")

# A user's locale, which costs start-up work only to a program that asks
# for it.
set(clean_env "${ENV}" -i LANG=C.UTF-8)

# Runs binary under callgrind, leaving its output in <name>.out, and sets
# out_var to the number of instructions its whole process executed.
function(count_instructions name binary out_var)
    execute_process(
        COMMAND ${clean_env} "${VALGRIND}" --tool=callgrind
            "--callgrind-out-file=${WORK_DIR}/${name}.callgrind" "${binary}"
        OUTPUT_FILE "${WORK_DIR}/${name}.out"
        ERROR_VARIABLE report
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT report MATCHES "Collected : ([0-9]+)")
        message(FATAL_ERROR "bench: callgrind could not count ${binary}:\n${report}")
    endif()
    set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
    # The difference goes to the terminal as it is: a message would
    # double-space it.
    execute_process(
        COMMAND "${DIFF}" -u --label "${GOLDEN}" --label "${name}" "${GOLDEN}" "${WORK_DIR}/${name}.out"
        RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "bench: ${binary} does not write the expected output, ${GOLDEN} (the difference above)")
    endif()
endfunction()

# Linked normally first, for the ratios below.
list(REMOVE_ITEM MODES dynamic)
list(PREPEND MODES dynamic)
file(READ "${GOLDEN}" golden_text)
string(REGEX MATCHALL "\n" feeds "${golden_text}")
list(LENGTH feeds lines)
set(cells "link mode" "swap-overloads" "floor" "added")
set(cheapest "")
set(least_added "")
foreach(mode IN LISTS MODES)
    count_instructions(program-${mode} "${PROGRAM_${mode}}" program_${mode})
    count_instructions(floor-${mode} "${FLOOR_${mode}}" floor_count)
    math(EXPR added "${program_${mode}} - ${floor_count}")
    if(cheapest STREQUAL "" OR program_${mode} LESS program_${cheapest})
        set(cheapest ${mode})
    endif()
    if(least_added STREQUAL "" OR added LESS least_added)
        set(least_added ${added})
        set(least_mode ${mode})
    endif()
    list(APPEND cells ${mode})
    foreach(count IN ITEMS program_${mode} floor_count added)
        startup_thousands(${${count}} text)
        list(APPEND cells ${text})
    endforeach()
endforeach()
# printf repeats its format for each row of four cells.
execute_process(COMMAND "${ENV}" printf "  %-16s%16s%11s%10s\\n" ${cells} OUTPUT_VARIABLE table)

startup_ratio(${program_dynamic} ${program_${cheapest}} times)
startup_ratio(${program_dynamic} 1000000 millions)
startup_figures(${millions} ${cheapest} ${times} figures)
math(EXPR saved "${program_dynamic} - ${program_${cheapest}}")
startup_thousands(${saved} saved_text)
startup_thousands(${least_added} least_text)
startup_budget(${lines} budget)
startup_thousands(${budget} budget_text)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo
    "Start-up, instructions of the whole process (valgrind --tool=callgrind):\n\n${table}\n\
${figures}\n\
  (${saved_text} fewer), ready to copy: ${PROGRAM_${cheapest}}\n\
Least added to the floor: ${least_text}, ${least_mode}; the budget for ${lines} lines is ${budget_text}.")
startup_gate(${least_added} ${lines} failure)
if(NOT failure STREQUAL "")
    message(FATAL_ERROR "bench: ${failure}: main.cpp does more work at start-up")
endif()
if(NOT README STREQUAL "")
    file(READ "${README}" readme_text)
    startup_check_quote("${readme_text}" ${millions} ${cheapest} ${times} misquote)
    if(NOT misquote STREQUAL "")
        message(FATAL_ERROR "bench: ${README}, whose Start-up section quotes this toolchain's report, is out of date: ${misquote}")
    endif()
endif()
