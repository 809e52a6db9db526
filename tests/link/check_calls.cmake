# Checks that main calls each overload of tests/overloads.txt once, in the
# order listed there, and no other exchange, reading main.cpp's object
# (main_calls.cmake says how):
#
#   cmake -DREADELF=<readelf> -DOBJECT=<object> -P check_calls.cmake

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/main_calls.cmake")
require_variables(READELF OBJECT)

read_main_calls(link.calls "${READELF}" "${OBJECT}" found)
read_overload_list(expected)

if(NOT found STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN found "\n  " found_text)
    message(FATAL_ERROR "link.calls: main in ${OBJECT} calls, in this order,\n  ${found_text}\n"
        "where ${overload_list} lists\n  ${expected_text}\n"
        "Either main calls the wrong exchange, or the overload set changed and "
        "${overload_list} is to list it.")
endif()
list(LENGTH expected count)
message(STATUS "link.calls: main calls each of the ${count} listed overloads once, in order")
