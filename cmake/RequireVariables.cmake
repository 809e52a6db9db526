# require_variables(VAR...) stops the cmake -P script that calls it, naming
# it, unless each variable is set and not empty.
function(require_variables)
    get_filename_component(script "${CMAKE_CURRENT_LIST_FILE}" NAME)
    foreach(var IN LISTS ARGN)
        if("${${var}}" STREQUAL "")
            message(FATAL_ERROR "${script}: ${var} is not set")
        endif()
    endforeach()
endfunction()
