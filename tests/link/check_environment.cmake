# Checks that main.cpp's own code reads no environment variable, under any
# name: its object may import none of the C library's ways into the
# environment. What the C++ library reads for itself, in its own code, is
# not main.cpp's and is not looked at.
#
#   cmake -DNM=<nm> -DOBJECT=<main.cpp's object> -P check_environment.cmake
#
# The object is main-object, unoptimised and without LTO, so that a read is
# an undefined symbol of it whatever the compiler would fold elsewhere.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(NM OBJECT)

execute_process(
    COMMAND "${NM}" --undefined-only "${OBJECT}"
    OUTPUT_VARIABLE symbols
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "link.environment: ${NM} cannot read ${OBJECT}:\n${errors}")
endif()

# getenv and its secure forms, and the variable that holds the environment
# under each of its names; a leading dot where a symbol names a function's
# code rather than its descriptor.
string(REGEX MATCHALL
    "[ \n]\\.?(getenv|secure_getenv|__secure_getenv|__libc_secure_getenv|environ|__environ|_environ)\n"
    reads "\n${symbols}\n")
if(reads)
    string(REGEX REPLACE "[ \n]" "" reads "${reads}")
    list(REMOVE_DUPLICATES reads)
    list(JOIN reads ", " reads)
    message(FATAL_ERROR "link.environment: main.cpp reads the environment (${OBJECT} imports "
        "${reads}), where the program is to ignore it")
endif()
message(STATUS "link.environment: main.cpp's object imports no way into the environment")
