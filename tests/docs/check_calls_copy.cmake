# Checks that the README's copy of what the calls target prints is what it
# prints now, line for line, reading the same object in the same way:
#
#   cmake -DDOCUMENT=<README.md> -DREADELF=<readelf> -DOBJECT=<object>
#         -P check_calls_copy.cmake
#
# The copy is the lines under "$ cmake --build <dir> --target calls" in a
# console block, up to the block's end.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../link/main_calls.cmake")
require_variables(DOCUMENT READELF OBJECT)

file(READ "${DOCUMENT}" text)
if(NOT text MATCHES "\n\\$ cmake --build [^ \n]+ --target calls\n(([^`\n][^\n]*\n)*)```\n")
    message(FATAL_ERROR "docs.readme-calls: ${DOCUMENT} has no console block that shows "
        "\"$ cmake --build <dir> --target calls\" and what it prints")
endif()
string(REGEX REPLACE "\n$" "" copy "${CMAKE_MATCH_1}")
string(REPLACE "\n" ";" copy "${copy}")

read_main_calls(docs.readme-calls "${READELF}" "${OBJECT}" printed)
if(NOT copy STREQUAL printed)
    list(JOIN copy "\n  " copy_text)
    list(JOIN printed "\n  " printed_text)
    message(FATAL_ERROR "docs.readme-calls: ${DOCUMENT} shows the calls target printing\n  "
        "${copy_text}\nwhere it prints\n  ${printed_text}")
endif()
