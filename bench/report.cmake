# The start-up benchmark's arithmetic and its gate, apart so that tests/bench
# checks them without running anything.

# Sets out_var to numerator / denominator, rounded to two decimals.
function(startup_ratio numerator denominator out_var)
    math(EXPR hundredths "(${numerator} * 100 + ${denominator} / 2) / ${denominator}")
    math(EXPR whole "${hundredths} / 100")
    math(EXPR fraction "${hundredths} % 100")
    if(fraction LESS 10)
        set(fraction "0${fraction}")
    endif()
    set(${out_var} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()

# Sets out_var to number with a comma between each group of three digits.
function(startup_thousands number out_var)
    set(grouped "")
    while(number MATCHES "^([0-9]+)([0-9][0-9][0-9])$")
        set(grouped ",${CMAKE_MATCH_2}${grouped}")
        set(number "${CMAKE_MATCH_1}")
    endwhile()
    set(${out_var} "${number}${grouped}" PARENT_SCOPE)
endfunction()

# The most instructions the program may add to the floor linked the same
# way, in the mode where it adds least: there the difference is the C++
# library's start-up and main's own work, 48,000 to 69,000 with the
# toolchains of Debian 12 and 13. A regex or a named locale built at
# start-up adds more than the margin left.
set(STARTUP_BUDGET 72000)

# Sets out_var to why added, the least the program adds to a floor, fails
# the gate, or to "" where it passes.
function(startup_gate added out_var)
    if(added GREATER STARTUP_BUDGET)
        startup_thousands(${added} added_text)
        startup_thousands(${STARTUP_BUDGET} budget_text)
        set(${out_var} "the program adds at least ${added_text} instructions to the floor, above the budget of ${budget_text}" PARENT_SCOPE)
    else()
        set(${out_var} "" PARENT_SCOPE)
    endif()
endfunction()
