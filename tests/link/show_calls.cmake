# Prints, one a line, the overload each exchange in main calls, in order,
# as the calls target shows them (main_calls.cmake says how they are read):
#
#   cmake -DREADELF=<readelf> -DOBJECT=<object> -P show_calls.cmake

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/main_calls.cmake")
require_variables(READELF OBJECT)

read_main_calls(calls "${READELF}" "${OBJECT}" found)
list(JOIN found "\n" text)
# On standard output, without message()'s decoration.
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${text}")
