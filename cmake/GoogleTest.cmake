# Finds GoogleTest for the tests, trying three ways in turn, and says in one
# configure line which one it used:
#
#   1. the installed package (find_package), such as Debian's libgtest-dev;
#   2. GoogleTest's sources where a distribution installs them, such as
#      Debian's googletest in /usr/src/googletest, built here with the
#      project's own compiler and standard library;
#   3. a pinned release, downloaded and checked against its SHA-256.
#
# A build for another standard library or processor than the installed
# package's skips step 1 with -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON, as the
# libcxx preset does; a cross toolchain never sees the host's package. Giving
# -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST= (empty) skips step 2; naming a
# directory there makes step 2 use it, or stop if it holds no sources.
#
# Every way ends in the target GTest::gtest_main.

set(SWAP_OVERLOADS_GTEST_URL
    "https://github.com/google/googletest/archive/refs/tags/release-1.12.1.tar.gz"
    CACHE STRING "Where the tests download GoogleTest 1.12.1 from, if it is neither installed nor in source form")
set(gtest_sha256 81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2)
set(gtest_packages "install libgtest-dev or googletest (Debian's names)")

find_package(GTest 1.10 QUIET)
if(GTest_FOUND)
    message(STATUS "GoogleTest: the installed package, version ${GTest_VERSION}")
    return()
endif()

if(NOT DEFINED FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND EXISTS /usr/src/googletest/CMakeLists.txt)
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest)
endif()

if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
    if(NOT EXISTS "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}/CMakeLists.txt")
        message(FATAL_ERROR "GoogleTest: FETCHCONTENT_SOURCE_DIR_GOOGLETEST names "
            "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}, which holds no GoogleTest sources.\n"
            "To build the tests from them, install googletest (Debian's name).")
    endif()
    message(STATUS "GoogleTest: built from the sources in ${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
    set(gtest_archive)
else()
    # The download is checked here rather than inside FetchContent, so that
    # a failure ends configure with one message that says what to do.
    set(gtest_archive "${CMAKE_BINARY_DIR}/_deps/googletest-release-1.12.1.tar.gz")
    if(EXISTS "${gtest_archive}")
        file(SHA256 "${gtest_archive}" actual_sha256)
    endif()
    if(actual_sha256 STREQUAL gtest_sha256)
        message(STATUS "GoogleTest: release 1.12.1, downloaded before and checked again")
    else()
        message(STATUS "GoogleTest: downloading release 1.12.1 from ${SWAP_OVERLOADS_GTEST_URL}; "
            "to build the tests without a download, ${gtest_packages}")
        file(DOWNLOAD "${SWAP_OVERLOADS_GTEST_URL}" "${gtest_archive}" STATUS status TLS_VERIFY ON)
        list(GET status 0 code)
        list(GET status 1 reason)
        if(NOT code EQUAL 0)
            set(refusal "the download failed (${reason})")
        else()
            file(SHA256 "${gtest_archive}" actual_sha256)
            if(NOT actual_sha256 STREQUAL gtest_sha256)
                set(refusal "the archive's SHA-256 is ${actual_sha256}, not the pinned ${gtest_sha256}, so it is refused")
            endif()
        endif()
        if(refusal)
            file(REMOVE "${gtest_archive}")
            # Each way before the download was either skipped on purpose or
            # found nothing; the message says which.
            if(CMAKE_DISABLE_FIND_PACKAGE_GTest)
                string(CONCAT package_tried "the installed package was skipped (CMAKE_DISABLE_FIND_PACKAGE_GTest is ON, "
                    "since a package suits only the system's own compiler and standard library)")
            else()
                set(package_tried "no installed package was found")
            endif()
            if(DEFINED FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
                string(CONCAT sources_tried "its sources were skipped (FETCHCONTENT_SOURCE_DIR_GOOGLETEST is empty, "
                    "which asks for the download alone)")
            else()
                set(sources_tried "its sources were not found in /usr/src/googletest")
            endif()
            message(FATAL_ERROR "GoogleTest: ${package_tried}; ${sources_tried}; and ${refusal}.\n"
                "To build the tests, ${gtest_packages}; "
                "or configure with -DBUILD_TESTING=OFF to build the program alone.")
        endif()
    endif()
endif()

# The download's own CMakeLists ask for CMake 3.5, which CMake 3.31 and later
# deprecate; the patch step names the policies of 3.10 there instead.
include(FetchContent)
FetchContent_Declare(googletest
    URL "${gtest_archive}"
    URL_HASH SHA256=${gtest_sha256}
    DOWNLOAD_EXTRACT_TIMESTAMP ON
    PATCH_COMMAND "${CMAKE_COMMAND}" -P "${CMAKE_CURRENT_LIST_DIR}/GoogleTestPolicies.cmake")
# GoogleTest stays out of the project's way: no gmock, no install rules, and
# its headers are system headers, so the project's warnings stop at them.
# The first two settings hold for its own files alone.
block(SCOPE_FOR VARIABLES)
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    FetchContent_MakeAvailable(googletest)
endblock()
# Set here, not by FetchContent_Declare's SYSTEM, which CMake 3.25 passes on
# to the download step as part of the hash.
set_target_properties(gtest gtest_main PROPERTIES SYSTEM ON)
