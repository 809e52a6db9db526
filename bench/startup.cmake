# Counts the instructions of two whole processes under callgrind, the
# program and the floor, and prints both counts and their ratio.
#
#   cmake -DVALGRIND=<valgrind> -DPROGRAM=<binary> -DFLOOR=<binary>
#         -DWORK_DIR=<dir> -P startup.cmake
#
# Instruction counts, unlike times, come out the same from run to run.

if(NOT VALGRIND)
    message(FATAL_ERROR "bench: valgrind is not installed")
endif()

# Runs binary under callgrind, leaving its output in <name>.out, and sets
# out_var to the number of instructions its whole process executed.
function(count_instructions name binary out_var)
    execute_process(
        COMMAND ${VALGRIND} --tool=callgrind
            "--callgrind-out-file=${WORK_DIR}/${name}.callgrind" "${binary}"
        OUTPUT_FILE "${WORK_DIR}/${name}.out"
        ERROR_VARIABLE report
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT report MATCHES "Collected : ([0-9]+)")
        message(FATAL_ERROR "bench: callgrind could not count ${binary}:\n${report}")
    endif()
    set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

count_instructions(program "${PROGRAM}" program_count)
count_instructions(floor "${FLOOR}" floor_count)

# Both must have written the same bytes, or the floor measures something else.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/program.out" "${WORK_DIR}/floor.out"
    RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "bench: the floor does not write what the program writes")
endif()

# The ratio to two decimals, rounded.
math(EXPR hundredths "(${program_count} * 100 + ${floor_count} / 2) / ${floor_count}")
math(EXPR whole "${hundredths} / 100")
math(EXPR fraction "${hundredths} % 100")
if(fraction LESS 10)
    set(fraction "0${fraction}")
endif()

# One report on standard output, after the build tool's own lines.
string(CONCAT report
    "Start-up, instructions of the whole process (valgrind --tool=callgrind):\n"
    "  swap-overloads: ${program_count}\n"
    "  floor:          ${floor_count}\n"
    "  ratio:          ${whole}.${fraction}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
