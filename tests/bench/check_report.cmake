# Checks the start-up benchmark's arithmetic (bench/report.cmake) on fixed
# inputs: its gate, its ratios and its grouping of digits.
#
#   cmake -DREPORT=<bench/report.cmake> -P check_report.cmake

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(REPORT)
include("${REPORT}")

set(failures "")

# Records a failure unless actual equals expected.
function(expect what actual expected)
    if(NOT actual STREQUAL expected)
        set(failures "${failures}\n  ${what}: ${actual}, expected ${expected}" PARENT_SCOPE)
    endif()
endfunction()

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

# numerator|denominator|ratio, and number|grouped.
foreach(case IN ITEMS "662991|111744|5.93" "1|3|0.33" "1|20|0.05")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 numerator)
    list(GET case 1 denominator)
    list(GET case 2 expected)
    startup_ratio(${numerator} ${denominator} ratio)
    expect("ratio ${numerator} / ${denominator}" "${ratio}" "${expected}")
endforeach()
foreach(case IN ITEMS "1858176|1,858,176" "999|999" "100000|100,000")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 number)
    list(GET case 1 expected)
    startup_thousands(${number} text)
    expect("${number} grouped" "${text}" "${expected}")
endforeach()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "bench.report:${failures}")
endif()
