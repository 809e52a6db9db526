# How the test scripts compare a file with the one expected, and show the
# difference.
#
#   include(.../cmake/CompareFiles.cmake)
#   same_bytes(<var> <file> <file>)
#   shown_difference(<var> <expected> <expected-label> <actual> <actual-label>)

# Sets var TRUE where the two files hold the same bytes, and FALSE where they
# differ or one is missing. Read in the script's own process: `cmake -E
# compare_files` would start another cmake, which costs each e2e case and
# example test more than all the rest it does.
function(same_bytes var first second)
    set(${var} FALSE PARENT_SCOPE)
    if(EXISTS "${first}" AND EXISTS "${second}")
        file(READ "${first}" first_bytes HEX)
        file(READ "${second}" second_bytes HEX)
        if(first_bytes STREQUAL second_bytes)
            set(${var} TRUE PARENT_SCOPE)
        endif()
    endif()
endfunction()

# Sets var to a unified diff (diff -u) of the two files, the expected one
# first, each under its label, without its last line feed; diffutils is
# Essential in Debian, and where diff is missing both files are shown whole.
function(shown_difference var expected expected_label actual actual_label)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND "${DIFF}" -u --label "${expected_label}" --label "${actual_label}"
            "${expected}" "${actual}"
            OUTPUT_VARIABLE shown)
    else()
        file(READ "${expected}" want)
        file(READ "${actual}" got)
        set(shown "${expected_label}:\n${want}\n${actual_label}:\n${got}\n")
    endif()
    string(REGEX REPLACE "\n$" "" shown "${shown}")
    set(${var} "${shown}" PARENT_SCOPE)
endfunction()
