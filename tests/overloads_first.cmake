# Read by ctest after the unit tests are found (TEST_INCLUDE_FILES, set in
# tests/CMakeLists.txt): each unit test of the overloads sets up the fixture
# overloads, and the suite Report, which compares main's whole output with
# the golden output, requires it, as the e2e cases and install.prefix do.
# A fault in one overload is then reported first by the test that names
# that overload, and the comparisons it spoils are listed as not run.
# Each unit test prints only its failures (GTEST_BRIEF), so that a fault
# reads in a few lines, not GoogleTest's banner about one test. The lists
# unit-tests_TESTS and alloc-tests_TESTS are those gtest_discover_tests
# leaves for ctest (its TEST_LIST).

set(overload_tests)
set(output_tests)
foreach(test IN LISTS unit-tests_TESTS alloc-tests_TESTS)
    if(test MATCHES "^unit\\.Report\\.")
        list(APPEND output_tests "${test}")
    else()
        list(APPEND overload_tests "${test}")
    endif()
endforeach()
set_tests_properties(${overload_tests} ${output_tests} PROPERTIES ENVIRONMENT_MODIFICATION GTEST_BRIEF=set:1)
if(overload_tests)
    set_tests_properties(${overload_tests} PROPERTIES FIXTURES_SETUP overloads)
endif()
if(output_tests)
    set_tests_properties(${output_tests} PROPERTIES FIXTURES_REQUIRED overloads)
endif()
