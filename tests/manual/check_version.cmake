# Checks that the manual page the build installs has the .Os line, which its
# footer shows, naming the program and the project's version (configure
# fills it in from the changelog's newest entry):
#
#   cmake -DMANUAL=<configured page> -DVERSION=<version> -P check_version.cmake

cmake_policy(VERSION 3.25)

foreach(var IN ITEMS MANUAL VERSION)
    if(NOT ${var})
        message(FATAL_ERROR "check_version.cmake: ${var} is not set")
    endif()
endforeach()

file(STRINGS "${MANUAL}" os_lines REGEX "^\\.Os")
if(NOT os_lines STREQUAL ".Os swap-overloads ${VERSION}")
    message(FATAL_ERROR "manual.version: ${MANUAL} should have the one line\n"
        "  .Os swap-overloads ${VERSION}\nbut has\n  ${os_lines}")
endif()
