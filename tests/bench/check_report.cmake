# Checks the start-up benchmark's readings and arithmetic (bench/report.cmake)
# on fixed inputs, hyperfine's JSON of both schemas among them:
#
#   cmake -DREPORT=<bench/report.cmake> -DFIXTURES=<dir> -P check_report.cmake
#
# With -DCASE=unknown-schema, it reads a schema it does not know, which must
# end in an error; the run without CASE checks that it does.

cmake_policy(VERSION 3.25)

foreach(var IN ITEMS REPORT FIXTURES)
    if(NOT ${var})
        message(FATAL_ERROR "check_report.cmake: ${var} is not set")
    endif()
endforeach()
include("${REPORT}")

if(CASE STREQUAL "unknown-schema")
    startup_hyperfine_median([=[{"schema_version": 3, "results": [{"median": 0.5}]}]=] 0 median)
    message(STATUS "read a median of ${median} from schema_version 3")
    return()
endif()

set(failures "")

# Records a failure unless actual equals expected.
function(expect what actual expected)
    if(NOT actual STREQUAL expected)
        set(failures "${failures}\n  ${what}: ${actual}, expected ${expected}" PARENT_SCOPE)
    endif()
endfunction()

# The wall-clock median of each command, from hyperfine 1.19 (results[i].median)
# and hyperfine 2.0 (schema_version 2, where the summary also holds the
# medians of CPU time and peak memory): fixture, index, median in ns.
foreach(case IN ITEMS
        "hyperfine-schema-1.json|0|1128116"
        "hyperfine-schema-1.json|1|1037669"
        "hyperfine-schema-2.json|0|2126815"
        "hyperfine-schema-2.json|1|1458041")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 fixture)
    list(GET case 1 index)
    list(GET case 2 expected)
    file(READ "${FIXTURES}/${fixture}" json)
    startup_hyperfine_median("${json}" ${index} median)
    startup_nanoseconds("${median}" nanoseconds)
    expect("median of command ${index} in ${fixture}, ns" "${nanoseconds}" "${expected}")
endforeach()

# A schema it does not know ends the benchmark rather than giving a figure.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DREPORT=${REPORT} -DFIXTURES=${FIXTURES} -DCASE=unknown-schema
        -P ${CMAKE_CURRENT_LIST_FILE}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT output MATCHES "schema_version 3 is neither 1 nor 2")
    string(APPEND failures "\n  schema_version 3 was read, not refused:\n${output}")
endif()

# Seconds as JSON writes them, to whole nanoseconds: seconds, nanoseconds.
foreach(case IN ITEMS
        "0.000412|412000"
        "4.12e-4|412000"
        "0.0014580410000000002|1458041"
        "1|1000000000"
        "0.0|0"
        "5e-10|0")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 seconds)
    list(GET case 1 expected)
    startup_nanoseconds("${seconds}" nanoseconds)
    expect("${seconds} s in ns" "${nanoseconds}" "${expected}")
endforeach()

# The gate: default count, cheapest static count, and whether it passes.
# 86,572 * 1.03 is 89,169.16, so 89,169 is the last count it allows.
foreach(case IN ITEMS
        "111744|111744|pass"
        "89169|86572|pass"
        "89170|86572|fail"
        "662991|111744|fail")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 default_count)
    list(GET case 1 cheapest)
    list(GET case 2 expected)
    startup_gate(${default_count} ${cheapest} why)
    set(verdict pass)
    if(NOT why STREQUAL "")
        set(verdict fail)
    endif()
    expect("gate for ${default_count} over ${cheapest}" "${verdict}" "${expected}")
endforeach()

# The median of the rounds, whose numbers sort by value, not as text.
startup_median("10700;9800;11200" median)
expect("median of 10700, 9800, 11200" "${median}" 10700)
startup_median("4;1;3;2" median)
expect("median of four" "${median}" 2)

startup_ratio(662991 111744 ratio)
expect("ratio 662991 / 111744" "${ratio}" 5.93)
startup_ratio(1 3 ratio)
expect("ratio 1 / 3" "${ratio}" 0.33)

startup_thousands(1858176 text)
expect("1858176 grouped" "${text}" 1,858,176)
startup_thousands(999 text)
expect("999 grouped" "${text}" 999)
startup_thousands(100000 text)
expect("100000 grouped" "${text}" 100,000)

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "bench.report:${failures}")
endif()
