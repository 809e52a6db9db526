# Checks the start-up benchmark's arithmetic (bench/report.cmake) on fixed
# inputs: its gate at the budget's edge and as the output grows, its check
# of README.md's quote, its ratios and its grouping of digits.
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

# The gate: the least the program adds to a floor, the lines it prints,
# and whether it passes. The budget itself passes and one instruction more
# fails; 68,660 is the program as landed with g++ 12, 74,250 the same with a
# regex built at start-up; 71,506 and 79,206, the program with a pair of
# long longs or of doubles more, two lines more.
startup_budget(10 budget)
math(EXPR over "${budget} + 1")
foreach(case IN ITEMS "68660|10|pass" "${budget}|10|pass" "${over}|10|fail" "74250|10|fail"
        "71506|12|pass" "79206|12|pass" "79206|10|fail")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 added)
    list(GET case 1 lines)
    list(GET case 2 expected)
    startup_gate(${added} ${lines} why)
    set(verdict pass)
    if(NOT why STREQUAL "")
        set(verdict fail)
    endif()
    expect("gate for ${added} added over ${lines} lines" "${verdict}" "${expected}")
endforeach()

# The quote: a README quoting 1.86 million and static, 21.48 times, against
# a run's figures (millions|mode|ratio), and whether it holds them; then a
# README that quotes none.
set(readme "## Start-up\n\n```text\nLinked normally, 1.86 million; cheapest, static: 21.48 times fewer\n```\n")
foreach(case IN ITEMS "1.86|static|21.48|pass" "1.88|static|21.38|pass" "1.84|static|21.58|pass"
        "1.89|static|21.48|fail" "1.83|static|21.48|fail" "1.86|static|21.37|fail" "1.86|static|21.59|fail"
        "1.86|static-pie|21.48|fail" "1.86|static|20.80|fail")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 millions)
    list(GET case 1 mode)
    list(GET case 2 ratio)
    list(GET case 3 expected)
    startup_check_quote("${readme}" ${millions} ${mode} ${ratio} why)
    set(verdict pass)
    if(NOT why STREQUAL "")
        set(verdict fail)
    endif()
    expect("quote against ${millions} million, ${mode}, ${ratio} times" "${verdict}" "${expected}")
endforeach()
startup_check_quote("## Start-up\n\nIt starts 15 to 20 times cheaper.\n" 1.86 static 21.48 why)
if(why STREQUAL "")
    expect("quote in a README that quotes no figures" pass fail)
endif()

# numerator|denominator|ratio, and number|grouped.
foreach(case IN ITEMS "1859087|86581|21.47" "1|3|0.33" "1|20|0.05" "1858743|1000000|1.86")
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
