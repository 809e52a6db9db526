# Counts the instructions of the default program's whole process under
# callgrind, against the program and the floor (the same ten write calls and
# nothing else) in every link mode; fails where the default is more than
# STARTUP_GATE_PERCENT above the cheapest static mode. Then, where hyperfine
# is installed, prints its wall-clock timing of the default and the floor.
# Every run starts from an empty environment, which the C library's start-up
# reads, so that the counts are the same from run to run and can be a gate.
#
#   cmake -DVALGRIND=<valgrind> -DENV=<env> -DWORK_DIR=<dir>
#         -DDEFAULT=<binary> -DDEFAULT_MODE=<mode> -DMODES=<mode>,<mode>...
#         -DPROGRAM_<mode>=<binary> -DFLOOR_<mode>=<binary>
#         -DDESCRIPTION_<mode>=<words> [-DHYPERFINE=<hyperfine>] -P startup.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/report.cmake)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/RequireVariables.cmake")
require_variables(VALGRIND ENV WORK_DIR DEFAULT DEFAULT_MODE MODES)
string(REPLACE "," ";" MODES "${MODES}")

# The empty environment every measured command starts in.
set(clean_env "${ENV}" -i)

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
endfunction()

# Fails unless the run left in <name>.out wrote what the default wrote, or
# it measures something else.
function(check_output name)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/default.out" "${WORK_DIR}/${name}.out"
        RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "bench: ${name} does not write what the default program writes")
    endif()
endfunction()

# Sets out_var to text left-aligned in width columns, or right-aligned where
# width is negative.
function(column text width out_var)
    string(LENGTH "${text}" length)
    if(width LESS 0)
        math(EXPR pad "-${width} - ${length}")
    else()
        math(EXPR pad "${width} - ${length}")
    endif()
    set(padding "")
    if(pad GREATER 0)
        string(REPEAT " " ${pad} padding)
    endif()
    if(width LESS 0)
        set(${out_var} "${padding}${text}" PARENT_SCOPE)
    else()
        set(${out_var} "${text}${padding}" PARENT_SCOPE)
    endif()
endfunction()

# Appends one row of the table to the variable table.
macro(table_row mode program floor added)
    column("${mode}" 44 c1)
    column("${program}" -16 c2)
    column("${floor}" -10 c3)
    column("${added}" -11 c4)
    string(APPEND table "  ${c1}${c2}${c3}${c4}\n")
endmacro()

count_instructions(default "${DEFAULT}" default_count)

set(table "")
table_row("link mode" "swap-overloads" "floor" "added")
set(cheapest_static "")
set(cheapest_floor "")
foreach(mode IN LISTS MODES)
    count_instructions(program-${mode} "${PROGRAM_${mode}}" program_count)
    count_instructions(floor-${mode} "${FLOOR_${mode}}" floor_count)
    check_output(program-${mode})
    check_output(floor-${mode})
    if(mode MATCHES "^static" AND (cheapest_static STREQUAL "" OR program_count LESS cheapest_static))
        set(cheapest_static ${program_count})
        set(cheapest_static_mode ${mode})
    endif()
    if(cheapest_floor STREQUAL "" OR floor_count LESS cheapest_floor)
        set(cheapest_floor ${floor_count})
        set(cheapest_floor_mode ${mode})
    endif()
    math(EXPR added "${program_count} - ${floor_count}")
    startup_thousands(${program_count} program_text)
    startup_thousands(${floor_count} floor_text)
    startup_thousands(${added} added_text)
    set(label "${DESCRIPTION_${mode}}")
    if(mode STREQUAL DEFAULT_MODE)
        string(APPEND label " (default)")
    endif()
    table_row("${label}" "${program_text}" "${floor_text}" "${added_text}")
endforeach()

math(EXPR added_count "${default_count} - ${cheapest_floor}")
startup_ratio(${default_count} ${cheapest_floor} count_ratio)
startup_thousands(${default_count} default_text)
startup_thousands(${cheapest_floor} cheapest_floor_text)
startup_thousands(${added_count} added_text)

# Appends one line of a summary, its label and its figure, to report.
macro(summary_line label figure)
    column("${label}" 52 c1)
    column("${figure}" -12 c2)
    string(APPEND report "  ${c1}${c2}\n")
endmacro()

set(report "Start-up, instructions of the whole process (valgrind --tool=callgrind, empty environment):\n\n${table}\n")
summary_line("default, ${DESCRIPTION_${DEFAULT_MODE}}" "${default_text}")
summary_line("cheapest floor, ${DESCRIPTION_${cheapest_floor_mode}}" "${cheapest_floor_text}")
summary_line("added over that floor" "${added_text}")
summary_line("ratio" "${count_ratio}")

if(cheapest_static STREQUAL "")
    set(failure "")
    string(APPEND report "\nNo static mode links here, so there is no cheaper link to hold the default to.\n")
else()
    startup_gate(${default_count} ${cheapest_static} failure)
    if(failure STREQUAL "")
        if(DEFAULT_MODE STREQUAL cheapest_static_mode)
            set(verdict "the cheapest static mode of this toolchain")
        else()
            set(verdict "within ${STARTUP_GATE_PERCENT}% of the cheapest, ${DESCRIPTION_${cheapest_static_mode}}")
        endif()
        string(APPEND report "\nThe default, ${DESCRIPTION_${DEFAULT_MODE}}: ${verdict}.\n")
    endif()
endif()

# One report on standard output, after the build tool's own lines.
string(REGEX REPLACE "\n+$" "" report "${report}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
if(NOT failure STREQUAL "")
    message(FATAL_ERROR "bench: ${failure}, ${DESCRIPTION_${cheapest_static_mode}}")
elseif(NOT HYPERFINE)
    message(STATUS "hyperfine is not installed, so the wall-clock timing is skipped")
    return()
endif()

# Wall-clock, as hyperfine itself reports it: each one's time and their ratio.
execute_process(
    COMMAND ${clean_env} "${HYPERFINE}" -N --warmup 100 --runs 1000 --style basic
        --export-markdown "${WORK_DIR}/wall-clock.md"
        -n "default, ${DESCRIPTION_${DEFAULT_MODE}}" "${DEFAULT}"
        -n "cheapest floor, ${DESCRIPTION_${cheapest_floor_mode}}" "${FLOOR_${cheapest_floor_mode}}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "bench: hyperfine failed")
endif()
