# Fails when a case of cases/ or a control of controls/ has no e2e test
# that ctest runs (e2e.<case>, e2e-control.<case>.<comparison>), or when a
# test runs a case or control that is gone: the folders are read now, the
# tests were registered at the last configure.
#
#   cmake -DE2E=<tests/e2e> -DREGISTERED=<test,test,...> -P check_registered.cmake

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(E2E)

string(REPLACE "," ";" registered "${REGISTERED}")
file(GLOB cases LIST_DIRECTORIES true RELATIVE "${E2E}/cases" "${E2E}/cases/*")
file(GLOB controls RELATIVE "${E2E}/controls" "${E2E}/controls/*")
set(found)
foreach(case IN LISTS cases)
    list(APPEND found "e2e.${case}")
endforeach()
foreach(control IN LISTS controls)
    string(REGEX REPLACE "\\.sh$" "" control "${control}")
    list(APPEND found "e2e-control.${control}")
endforeach()

set(failures)
foreach(test IN LISTS found)
    if(NOT test IN_LIST registered)
        list(APPEND failures "${test} is in ${E2E}, but no test of ctest runs it\
 (configure again, or see why tests/CMakeLists.txt leaves it out)")
    endif()
endforeach()
foreach(test IN LISTS registered)
    if(NOT test IN_LIST found)
        list(APPEND failures "${test} is a test, but its case or control is no longer in ${E2E}")
    endif()
endforeach()
if(failures)
    foreach(failure IN LISTS failures)
        message(NOTICE "${failure}")
    endforeach()
    message(FATAL_ERROR "e2e tests and folders disagree (see above)")
endif()
