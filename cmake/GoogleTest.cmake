# Finds GoogleTest for the tests, trying three ways in turn, and says in one
# configure line which one it used:
#
#   1. the installed package (find_package), such as Debian's libgtest-dev;
#   2. GoogleTest's sources where a distribution installs them, such as
#      Debian's googletest in /usr/src/googletest, built here with the
#      project's own compiler and standard library;
#   3. a pinned release, which FetchContent downloads and checks against its
#      SHA-256.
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

# Step 1 is find_package here rather than FetchContent_Declare's
# FIND_PACKAGE_ARGS: FetchContent_MakeAvailable goes from find_package
# straight to the download, and skips find_package once
# FETCHCONTENT_SOURCE_DIR_GOOGLETEST names sources, so step 2 could not come
# between the two; and the line announcing a download must know, before
# FetchContent starts, that no package was found.
find_package(GTest 1.10 QUIET)
if(GTest_FOUND)
    message(STATUS "GoogleTest: the installed package, version ${GTest_VERSION}")
    return()
endif()

# Named only now that no package was found, since a non-empty value makes
# FetchContent use the sources whatever else is installed.
if(NOT DEFINED FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND EXISTS /usr/src/googletest/CMakeLists.txt)
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest)
endif()

if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
    # FetchContent would add nothing from such a directory, and the tests
    # would fail later on a missing GTest::gtest_main.
    if(NOT EXISTS "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}/CMakeLists.txt")
        message(FATAL_ERROR "GoogleTest: FETCHCONTENT_SOURCE_DIR_GOOGLETEST names "
            "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}, which holds no GoogleTest sources.\n"
            "To build the tests from them, install googletest (Debian's name).")
    endif()
    message(STATUS "GoogleTest: built from the sources in ${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
else()
    # Said before FetchContent starts, so that a download that fails or is
    # refused, which ends in FetchContent's own error, has already been told
    # why it was needed and how to do without it.
    if(CMAKE_DISABLE_FIND_PACKAGE_GTest)
        set(package_tried "the installed package is skipped (CMAKE_DISABLE_FIND_PACKAGE_GTest is ON, since a package suits only the system's own compiler and standard library)")
    else()
        set(package_tried "no installed package was found")
    endif()
    if(DEFINED FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
        set(sources_tried "its sources are skipped (FETCHCONTENT_SOURCE_DIR_GOOGLETEST is empty, which asks for the download alone)")
    else()
        set(sources_tried "no sources were found in /usr/src/googletest")
    endif()
    message(STATUS "GoogleTest: downloading release 1.12.1 (once per build directory) from ${SWAP_OVERLOADS_GTEST_URL}, "
        "checked against its pinned SHA-256, since ${package_tried} and ${sources_tried}. "
        "To build the tests without a download, install libgtest-dev or googletest (Debian's names); "
        "to build the program alone, configure with -DBUILD_TESTING=OFF.")
endif()

# The release's own CMakeLists ask for CMake 3.5, which CMake 3.31 and later
# deprecate; the patch step names the policies of 3.10 there instead. It runs
# on the download alone, not on sources named above.
include(FetchContent)
FetchContent_Declare(googletest
    URL "${SWAP_OVERLOADS_GTEST_URL}"
    URL_HASH SHA256=81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2
    # The server's certificate is checked as well as the hash, since CMake
    # 3.25 checks it only when asked.
    TLS_VERIFY ON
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
# to the download step: after another keyword it joins that one's value (the
# hash, say), and before them all it draws a warning there.
set_target_properties(gtest gtest_main PROPERTIES SYSTEM ON)
