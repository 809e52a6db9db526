# Checks that the manual page the build installs names the project's version
# in its .Os line, which configure fills in, and has a date of its own in its
# .Dd line, as its footer shows them:
#
#   cmake -DMANUAL=<configured page> -DVERSION=<version> -P check_version.cmake

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(MANUAL VERSION)

file(STRINGS "${MANUAL}" lines REGEX "^\\.(Os|Dd)")
if(NOT lines MATCHES "^\\.Dd [A-Z][a-z]+ [1-9][0-9]?, [0-9][0-9][0-9][0-9];\\.Os swap-overloads ${VERSION}$")
    message(FATAL_ERROR "manual.version: ${MANUAL} should have the lines\n"
        "  .Dd <Month D, YYYY>\n  .Os swap-overloads ${VERSION}\nbut has\n  ${lines}")
endif()
