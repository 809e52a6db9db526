# Measures the start-up of the program against the floor, a static program
# that makes the same ten write calls and nothing else:
#
#   cmake -DVALGRIND=<valgrind> -DENV=<env> -DPROGRAM=<binary> -DFLOOR=<binary>
#         -DWORK_DIR=<dir> [-DHYPERFINE=<hyperfine>] -P startup.cmake
#
# It counts the instructions of each whole process under callgrind, and
# prints both counts, what the program adds over the floor, and their ratio.
# Where hyperfine is installed, it also times both side by side.
#
# Both run in the same empty environment, with nothing inherited from the
# caller: the C library's start-up reads every environment variable, so an
# inherited environment would move the counts with the caller's shell.
# Instruction counts, unlike times, then come out the same from run to run.

foreach(var IN ITEMS VALGRIND ENV)
    if(NOT ${var})
        message(FATAL_ERROR "bench: ${var} is not found; the benchmark needs valgrind and env")
    endif()
endforeach()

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

# Sets out_var to numerator / denominator, rounded to two decimals.
function(ratio numerator denominator out_var)
    math(EXPR hundredths "(${numerator} * 100 + ${denominator} / 2) / ${denominator}")
    math(EXPR whole "${hundredths} / 100")
    math(EXPR fraction "${hundredths} % 100")
    if(fraction LESS 10)
        set(fraction "0${fraction}")
    endif()
    set(${out_var} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()

# Sets out_var to the whole nanoseconds in seconds, a decimal number as JSON
# writes it (0.000412, or 4.12e-4): CMake's math knows only integers.
function(nanoseconds seconds out_var)
    if(NOT seconds MATCHES "^([0-9]+)(\\.([0-9]+))?([eE]([-+]?[0-9]+))?$")
        message(FATAL_ERROR "bench: not a number of seconds: ${seconds}")
    endif()
    set(digits "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
    set(exponent "${CMAKE_MATCH_5}")
    if(exponent STREQUAL "")
        set(exponent 0)
    endif()
    # The digits before the decimal point, once scaled to nanoseconds.
    string(LENGTH "${CMAKE_MATCH_1}" whole_digits)
    math(EXPR keep "${whole_digits} + ${exponent} + 9")
    string(LENGTH "${digits}" length)
    while(length LESS keep)
        string(APPEND digits 0)
        math(EXPR length "${length} + 1")
    endwhile()
    if(keep LESS_EQUAL 0)
        set(${out_var} 0 PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${digits}" 0 ${keep} digits)
    string(REGEX MATCH "^0*([0-9]+)$" digits "${digits}")
    set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Sets out_var to nanoseconds as microseconds with one decimal.
function(microseconds nanoseconds out_var)
    math(EXPR tenths "(${nanoseconds} + 50) / 100")
    math(EXPR whole "${tenths} / 10")
    math(EXPR fraction "${tenths} % 10")
    set(${out_var} "${whole}.${fraction}" PARENT_SCOPE)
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

math(EXPR added_count "${program_count} - ${floor_count}")
ratio(${program_count} ${floor_count} count_ratio)

string(CONCAT report
    "Start-up, instructions of the whole process (valgrind --tool=callgrind, empty environment):\n"
    "  swap-overloads: ${program_count}\n"
    "  floor:          ${floor_count}\n"
    "  added:          ${added_count}\n"
    "  ratio:          ${count_ratio}")

if(HYPERFINE)
    # Medians of 2,000 runs each, after 100 to warm up, with no shell between.
    set(json "${WORK_DIR}/hyperfine.json")
    execute_process(
        COMMAND ${clean_env} "${HYPERFINE}" -N --warmup 100 --runs 2000 --style none
            --export-json "${json}" "${PROGRAM}" "${FLOOR}"
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "bench: hyperfine failed:\n${errors}")
    endif()
    file(READ "${json}" results)
    string(JSON program_median GET "${results}" results 0 median)
    string(JSON floor_median GET "${results}" results 1 median)
    nanoseconds("${program_median}" program_ns)
    nanoseconds("${floor_median}" floor_ns)
    microseconds(${program_ns} program_us)
    microseconds(${floor_ns} floor_us)
    ratio(${program_ns} ${floor_ns} time_ratio)
    string(APPEND report "\n\n"
        "Start-up, wall-clock median of 2000 runs each (hyperfine -N, empty environment):\n"
        "  swap-overloads: ${program_us} us\n"
        "  floor:          ${floor_us} us\n"
        "  ratio:          ${time_ratio}")
else()
    string(APPEND report "\n\nhyperfine is not installed, so the wall-clock timing is skipped.")
endif()

# One report on standard output, after the build tool's own lines.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
