# Run in the sources of the downloaded GoogleTest release, before they are
# configured: its two cmake_minimum_required(VERSION 3.5) calls gain 3.10 as
# the newest policies they were written for, so that CMake 3.31 and later
# configure them without deprecation warnings.
#
#   cmake -P GoogleTestPolicies.cmake   (in the extracted sources)

foreach(file IN ITEMS CMakeLists.txt googletest/CMakeLists.txt)
    file(READ "${file}" text)
    string(REPLACE "cmake_minimum_required(VERSION 3.5)" "cmake_minimum_required(VERSION 3.5...3.10)"
        patched "${text}")
    if(patched STREQUAL text)
        message(FATAL_ERROR "GoogleTest: ${file} holds no cmake_minimum_required(VERSION 3.5) to update")
    endif()
    file(WRITE "${file}" "${patched}")
endforeach()
