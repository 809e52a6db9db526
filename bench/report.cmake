# The arithmetic and the readings of the start-up benchmark, in functions of
# their own so that tests/bench checks them without running anything.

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

# Sets out_var to the whole nanoseconds in seconds, a decimal number as JSON
# writes it (0.000412, or 4.12e-4): CMake's math knows only integers.
function(startup_nanoseconds seconds out_var)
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
function(startup_microseconds nanoseconds out_var)
    math(EXPR tenths "(${nanoseconds} + 50) / 100")
    math(EXPR whole "${tenths} / 10")
    math(EXPR fraction "${tenths} % 10")
    set(${out_var} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()

# Sets out_var to the wall-clock median, in seconds, of the command at index
# in hyperfine's exported JSON. Hyperfine 1 writes it as results[i].median;
# hyperfine 2 (schema_version 2) as results[i].summary.time_wall_clock.median,
# beside the medians of other measures, which must not be taken for it.
function(startup_hyperfine_median json index out_var)
    string(JSON schema ERROR_VARIABLE missing GET "${json}" schema_version)
    if(missing)
        set(path median)
    elseif(schema EQUAL 2)
        set(path summary time_wall_clock median)
    else()
        message(FATAL_ERROR "bench: hyperfine's JSON schema_version ${schema} is neither 1 nor 2")
    endif()
    string(JSON median ERROR_VARIABLE error GET "${json}" results ${index} ${path})
    if(error)
        message(FATAL_ERROR "bench: hyperfine's JSON has no wall-clock median for command ${index}: ${error}")
    endif()
    set(${out_var} "${median}" PARENT_SCOPE)
endfunction()

# Sets out_var to the median of a list of whole numbers; of an even count,
# the lower of the middle two.
function(startup_median numbers out_var)
    list(SORT numbers COMPARE NATURAL)
    list(LENGTH numbers count)
    math(EXPR middle "(${count} - 1) / 2")
    list(GET numbers ${middle} median)
    set(${out_var} ${median} PARENT_SCOPE)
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
