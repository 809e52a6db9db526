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
# way, in the mode where it adds least: the C++ library's start-up, once,
# and main's formatting of each line it prints. Measured statically linked
# on Debian 12, a pair of lines of a string, a long long or an unsigned adds
# 2,500 to 2,900 (g++ 12; 7,800 with libc++), a pair of doubles, the
# costliest, 10,500 (11,800). So each line brings a budget of its own,
# more than a line of any of these kinds costs, and a longer lesson still
# passes; the ten lines of today leave a margin of 3,600 with g++ 12,
# which a regex or a named locale built at start-up exceeds.
set(STARTUP_BUDGET_PER_LINE 6000)
set(STARTUP_BUDGET_BASE 12000)

# Sets out_var to the budget of a program that prints lines lines.
function(startup_budget lines out_var)
    math(EXPR budget "${STARTUP_BUDGET_BASE} + ${lines} * ${STARTUP_BUDGET_PER_LINE}")
    set(${out_var} ${budget} PARENT_SCOPE)
endfunction()

# Sets out_var to why added, the least the program adds to a floor, fails
# the gate for a program that prints lines lines, or to "" where it passes.
function(startup_gate added lines out_var)
    startup_budget(${lines} budget)
    if(added GREATER budget)
        startup_thousands(${added} added_text)
        startup_thousands(${budget} budget_text)
        set(${out_var} "the program adds at least ${added_text} instructions to the floor, above the budget of ${budget_text} for its ${lines} lines" PARENT_SCOPE)
    else()
        set(${out_var} "" PARENT_SCOPE)
    endif()
endfunction()
