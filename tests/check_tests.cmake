# Checks the tests as ctest sees them, in every folder of the build and
# however they were added (add_test, gtest_discover_tests): none is disabled
# or expected to fail unless a line of EXCUSED names it and says why, and
# each fixture that a test requires has a test that sets it up, so that no
# test is silently never run or run without what it needs:
#
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build> -DCONFIG=<config>
#         -DEXCUSED=<file of "<test>: why" lines> -P check_tests.cmake

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/RequireVariables.cmake")
require_variables(CTEST BUILD_DIR EXCUSED)

# A build with no configuration named lists its tests without -C.
set(config_option)
if(CONFIG)
    set(config_option -C "${CONFIG}")
endif()
execute_process(
    COMMAND "${CTEST}" --test-dir "${BUILD_DIR}" ${config_option} --show-only=json-v1
    OUTPUT_VARIABLE json
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tests.every-test-runs: ctest cannot list the tests of ${BUILD_DIR}:\n${errors}")
endif()

file(STRINGS "${EXCUSED}" excused_lines REGEX "^[^:]+: .")
set(excused)
foreach(line IN LISTS excused_lines)
    string(REGEX REPLACE ":.*" "" test "${line}")
    list(APPEND excused "${test}")
endforeach()

# Sets the variable var, a JSON array of strings, to a list of them.
function(json_array_to_list var)
    set(items)
    string(JSON length LENGTH "${${var}}")
    if(length GREATER 0)
        math(EXPR last "${length} - 1")
        foreach(index RANGE ${last})
            string(JSON item GET "${${var}}" ${index})
            list(APPEND items "${item}")
        endforeach()
    endif()
    set(${var} "${items}" PARENT_SCOPE)
endfunction()

set(failures)
set(setups)
set(required)
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    # Each test's own object taken out once: every string(JSON) call reads
    # the whole text it is given, and the whole list is long.
    string(JSON entry GET "${json}" tests ${index})
    string(JSON test GET "${entry}" name)
    string(JSON properties ERROR_VARIABLE none GET "${entry}" properties)
    if(none)
        continue()
    endif()
    string(JSON property_count LENGTH "${properties}")
    math(EXPR last_property "${property_count} - 1")
    foreach(property_index RANGE ${last_property})
        string(JSON property_entry GET "${properties}" ${property_index})
        string(JSON property GET "${property_entry}" name)
        string(JSON value GET "${property_entry}" value)
        string(JSON type TYPE "${property_entry}" value)
        if(type STREQUAL "ARRAY")
            json_array_to_list(value)
        endif()
        if(property MATCHES "^(DISABLED|WILL_FAIL)$" AND value AND NOT test IN_LIST excused)
            list(APPEND failures "${test} is ${property}, and no line of tests/CMakeLists.txt's excused_tests says why")
        elseif(property STREQUAL "FIXTURES_SETUP")
            list(APPEND setups ${value})
        elseif(property STREQUAL "FIXTURES_REQUIRED")
            foreach(fixture IN LISTS value)
                list(APPEND required "${fixture}" "${test}")
            endforeach()
        endif()
    endforeach()
endforeach()
while(required)
    list(POP_FRONT required fixture test)
    if(NOT fixture IN_LIST setups)
        list(APPEND failures "${test} requires the fixture ${fixture}, which no test sets up (FIXTURES_SETUP)")
    endif()
endwhile()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "tests.every-test-runs: of the ${count} tests of ${BUILD_DIR}:\n  ${report}")
endif()
message(STATUS "tests.every-test-runs: ${count} tests, none disabled or expected to fail, each fixture set up")
