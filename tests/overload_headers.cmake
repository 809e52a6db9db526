# Writes the two headers the tests compile against, from the list of the
# overload set, tests/overloads.txt, so that no test copies that list:
#
#   cmake -DLIST=<tests/overloads.txt> -DOUTPUT_DIR=<dir> -P overload_headers.cmake
#
#   listed_overloads.h   a declaration of each listed overload, returning
#                        nothing, as the unit tests call them; main.cpp's
#                        object, which they link, defines them
#   listed_pair_types.h  swap_tests::ListedPairTypes, a TypeList of the
#                        pair types the list names, in its order, which
#                        overload_set.cpp checks main.cpp's own set against
#
# Neither reads main.cpp: what it declares is the compiler's to see. Each
# includes <string>, and any "#include <header>" line of the list, for a
# listed type declared elsewhere. A header is written only where it
# changes, so that touching the list recompiles no test needlessly.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/RequireVariables.cmake")
require_variables(LIST OUTPUT_DIR)

file(STRINGS "${LIST}" includes REGEX "^#include <[^>]+>$")
list(PREPEND includes "#include <string>")
list(REMOVE_DUPLICATES includes)
list(JOIN includes "\n" includes)

file(STRINGS "${LIST}" listed REGEX "^[^#]")
if(NOT listed)
    message(FATAL_ERROR "${LIST} lists no overload")
endif()
set(types)
set(declarations "")
foreach(overload IN LISTS listed)
    if(NOT overload MATCHES "^mySwap\\(([^,]+)&, ([^,]+)&\\)$" OR
            NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
        message(FATAL_ERROR "${LIST}: '${overload}' is no mySwap(T&, T&) of a type T")
    endif()
    list(APPEND types "${CMAKE_MATCH_1}")
    string(APPEND declarations "void ${overload};\n")
endforeach()
list(JOIN types ", " types)

file(CONFIGURE OUTPUT "${OUTPUT_DIR}/listed_overloads.h" CONTENT [[
// The overloads that tests/overloads.txt lists, as main.cpp's object defines
// them; written from that list by tests/overload_headers.cmake.
#ifndef SWAP_OVERLOADS_LISTED_OVERLOADS_H
#define SWAP_OVERLOADS_LISTED_OVERLOADS_H

@includes@

@declarations@
#endif
]] @ONLY)

file(CONFIGURE OUTPUT "${OUTPUT_DIR}/listed_pair_types.h" CONTENT [[
// The pair types of the overload set that tests/overloads.txt lists, in
// main's call order; written from that list by tests/overload_headers.cmake.
#ifndef SWAP_OVERLOADS_LISTED_PAIR_TYPES_H
#define SWAP_OVERLOADS_LISTED_PAIR_TYPES_H

@includes@

namespace swap_tests {

// A list of types, to be taken apart by a template.
template <typename... Types>
struct TypeList {};

using ListedPairTypes = TypeList<@types@>;

}  // namespace swap_tests

#endif
]] @ONLY)
