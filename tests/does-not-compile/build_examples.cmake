# Builds the examples of does-not-compile/ in one run of the build tool,
# each compile through keep-diagnostic.sh, which keeps what the compiler
# says beside each object for check_diagnostic.cmake to read: one build
# where each example's test ran one of its own, one after another.
#
#   cmake -DBUILD_DIR=<build> -DCONFIG=<configuration> -DTARGETS=<t,...>
#         -DOBJECTS=<object,...> -P build_examples.cmake
#
# CONFIG may be empty, in a single-configuration build without a build type.
# The objects, never written by a compile that fails, and what was kept
# of the last build are removed first, so that every example compiles again.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(BUILD_DIR TARGETS OBJECTS)

string(REPLACE "," ";" targets "${TARGETS}")
string(REPLACE "," ";" objects "${OBJECTS}")
foreach(object IN LISTS objects)
    file(REMOVE "${object}" "${object}.diagnostic" "${object}.status")
endforeach()
set(config_option)
if(CONFIG)
    set(config_option --config "${CONFIG}")
endif()
set(command ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${targets} ${config_option}
    --parallel --verbose)
execute_process(COMMAND ${command} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
list(JOIN command " " command)
message(STATUS "does-not-compile: ${command}\n${log}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "does-not-compile: the build of the examples failed (see above)")
endif()
