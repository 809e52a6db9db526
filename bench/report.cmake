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

# The report's line of figures, which README.md quotes for one toolchain:
#   Linked normally, <millions> million; cheapest, <mode>: <ratio> times fewer
# Sets out_var to it.
function(startup_figures millions mode ratio out_var)
    set(${out_var} "Linked normally, ${millions} million; cheapest, ${mode}: ${ratio} times fewer" PARENT_SCOPE)
endfunction()

# How far a quoted figure (two decimals) may be from the run's: 0.02
# million and 0.10 times, some ten times what the build's own path and the
# machine change, and less than one more pair of lines changes them.
set(STARTUP_QUOTE_TOLERANCE_MILLIONS 2)
set(STARTUP_QUOTE_TOLERANCE_RATIO 10)

# Sets out_var to how text, README.md's, misquotes the run's figures, or to
# "" where its quoted line of figures holds them within the tolerances.
function(startup_check_quote text millions mode ratio out_var)
    startup_figures(${millions} ${mode} ${ratio} printed)
    set(pattern "Linked normally, ([0-9]+\\.[0-9][0-9]) million; cheapest, ([a-z-]+): ([0-9]+\\.[0-9][0-9]) times fewer")
    if(NOT text MATCHES "\n${pattern}\n")
        set(${out_var} "it quotes no line of figures (\"Linked normally, ... times fewer\"); this run printed\n  ${printed}" PARENT_SCOPE)
        return()
    endif()
    set(quoted "${CMAKE_MATCH_0}")
    string(STRIP "${quoted}" quoted)
    set(quoted_mode "${CMAKE_MATCH_2}")
    string(REPLACE "." "" quoted_millions "${CMAKE_MATCH_1}")
    string(REPLACE "." "" quoted_ratio "${CMAKE_MATCH_3}")
    string(REPLACE "." "" run_millions "${millions}")
    string(REPLACE "." "" run_ratio "${ratio}")
    math(EXPR off_millions "${quoted_millions} - ${run_millions}")
    math(EXPR off_ratio "${quoted_ratio} - ${run_ratio}")
    string(REPLACE "-" "" off_millions "${off_millions}")
    string(REPLACE "-" "" off_ratio "${off_ratio}")
    if(NOT quoted_mode STREQUAL mode OR off_millions GREATER STARTUP_QUOTE_TOLERANCE_MILLIONS
        OR off_ratio GREATER STARTUP_QUOTE_TOLERANCE_RATIO)
        set(${out_var} "it quotes\n  ${quoted}\nwhere this run printed\n  ${printed}" PARENT_SCOPE)
    else()
        set(${out_var} "" PARENT_SCOPE)
    endif()
endfunction()
