# Checks that the manual page the build installs has the version and the date
# of the changelog's newest entry, which configure fills in, in its .Os and
# .Dd lines, as its footer shows them:
#
#   cmake -DMANUAL=<configured page> -DVERSION=<version> -DDATE=<Month D, YYYY>
#         -P check_version.cmake

cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(MANUAL VERSION DATE)

file(STRINGS "${MANUAL}" lines REGEX "^\\.(Os|Dd)")
if(NOT lines STREQUAL ".Dd ${DATE};.Os swap-overloads ${VERSION}")
    message(FATAL_ERROR "manual.version: ${MANUAL} should have the lines\n"
        "  .Dd ${DATE}\n  .Os swap-overloads ${VERSION}\nbut has\n  ${lines}")
endif()
