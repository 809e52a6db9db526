# Writes the two headers the tests compile against, so that neither copies
# main.cpp's declarations nor the list of its overload set:
#
#   cmake -DMAIN=<main.cpp> -DLIST=<tests/overloads.txt> -DOUTPUT_DIR=<dir>
#         -P overload_headers.cmake
#
#   declared_overloads.h  main.cpp's own #include lines and its declarations
#                         of mySwap, each a line of its own, as written there
#   listed_overloads.h    swap_tests::ListedPairTypes, a TypeList of the
#                         pair types the list names, in its order
#
# A header is written only where it changes, so that touching main.cpp
# recompiles no test.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/RequireVariables.cmake")
require_variables(MAIN LIST OUTPUT_DIR)

file(STRINGS "${MAIN}" includes REGEX "^#include <[^>]+>")
# A declaration at file scope: it starts the line and ends in ";", no body.
file(STRINGS "${MAIN}" declarations REGEX "^[A-Za-z_][^{}=]*[^A-Za-z0-9_]mySwap *\\([^{}]*\\)[^{}]*;")
if(NOT declarations)
    message(FATAL_ERROR "${MAIN} declares no mySwap on a line of its own, as the tests' "
        "declarations are read from (${CMAKE_CURRENT_LIST_FILE})")
endif()
list(JOIN includes "\n" includes)
list(JOIN declarations "\n" declarations)
file(CONFIGURE OUTPUT "${OUTPUT_DIR}/declared_overloads.h" CONTENT [[
// main.cpp's declarations, read from it by tests/overload_headers.cmake.
#ifndef SWAP_OVERLOADS_DECLARED_OVERLOADS_H
#define SWAP_OVERLOADS_DECLARED_OVERLOADS_H

@includes@

@declarations@

#endif
]] @ONLY)

file(STRINGS "${LIST}" listed REGEX "^[^#]")
set(types)
foreach(overload IN LISTS listed)
    if(NOT overload MATCHES "^mySwap\\(([^,]+)&, ([^,]+)&\\)$" OR
            NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
        message(FATAL_ERROR "${LIST}: '${overload}' is no mySwap(T&, T&) of a type T")
    endif()
    list(APPEND types "${CMAKE_MATCH_1}")
endforeach()
list(JOIN types ", " types)
file(CONFIGURE OUTPUT "${OUTPUT_DIR}/listed_overloads.h" CONTENT [[
// The pair types of the overload set that tests/overloads.txt lists, in
// main's call order, read from it by tests/overload_headers.cmake.
#ifndef SWAP_OVERLOADS_LISTED_OVERLOADS_H
#define SWAP_OVERLOADS_LISTED_OVERLOADS_H

#include "declared_overloads.h"

namespace swap_tests {

// A list of types, to be taken apart by a template.
template <typename... Types>
struct TypeList {};

using ListedPairTypes = TypeList<@types@>;

}  // namespace swap_tests

#endif
]] @ONLY)
