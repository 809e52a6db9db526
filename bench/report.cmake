# The start-up benchmark's arithmetic, apart so that tests/bench checks it
# without running anything.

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

# The most the default may count above the cheapest static mode, in percent.
set(STARTUP_GATE_PERCENT 3)

# Sets out_var to why the default's count fails the gate, more than
# STARTUP_GATE_PERCENT above the cheapest static mode's, or to "" where it
# passes.
function(startup_gate default_count cheapest_count out_var)
    math(EXPR limit "${cheapest_count} * (100 + ${STARTUP_GATE_PERCENT}) / 100")
    if(default_count GREATER limit)
        startup_ratio(${default_count} ${cheapest_count} times)
        set(${out_var} "the default counts ${default_count} instructions, ${times} times the cheapest static mode's ${cheapest_count}, above the ${STARTUP_GATE_PERCENT}% allowed" PARENT_SCOPE)
    else()
        set(${out_var} "" PARENT_SCOPE)
    endif()
endfunction()
