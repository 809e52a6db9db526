# same_bytes(<var> <file> <file>) sets var TRUE where the two files hold the
# same bytes, and FALSE where they differ or one is missing. Read in the
# script's own process: `cmake -E compare_files` would start another cmake,
# which costs each e2e case and example test more than all the rest it does.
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
