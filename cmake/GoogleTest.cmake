# Finds GoogleTest for the tests, trying three ways in turn, and says in one
# configure line which one it used:
#
#   1. the installed package (find_package), such as Debian's libgtest-dev,
#      where a test linked with it at configure shows that it links with the
#      compiler in use;
#   2. GoogleTest's sources where a distribution installs them, such as
#      Debian's googletest in /usr/src/googletest, built here with the
#      project's own compiler and standard library; where the package is
#      there but does not link, configure stops if these are missing;
#   3. a pinned release, downloaded and checked against its SHA-256.
#
# -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON skips step 1, for a build whose
# standard library or processor is not the package's (the libcxx preset);
# -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=DIR names the sources for step 2;
# -DSWAP_OVERLOADS_GTEST_DOWNLOAD=ON goes straight to step 3. Each way ends
# in the target GTest::gtest_main.

# The pinned release, written here only: .ci/gtest-download reads these two
# lines. It is Debian 12's, the oldest release shown to work, both as
# the package and built here.
set(gtest_version 1.12.1)
set(gtest_sha256 81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2)
set(SWAP_OVERLOADS_GTEST_URL
    "https://github.com/google/googletest/archive/refs/tags/release-${gtest_version}.tar.gz"
    CACHE STRING "Where the tests download GoogleTest ${gtest_version} from, if it is neither installed nor in source form")
option(SWAP_OVERLOADS_GTEST_DOWNLOAD "Download GoogleTest even where it is installed" OFF)

# What links GoogleTest is test code: compiled unoptimised, it builds in
# half the time, and it is not what is tested (main-under-test keeps the
# build's flags). Not in the werror builds, which keep the optimiser's
# warnings.
macro(swap_overloads_unoptimised_consumers target)
    if(NOT SWAP_OVERLOADS_WERROR)
        set_property(TARGET ${target} APPEND PROPERTY INTERFACE_COMPILE_OPTIONS -O0)
    endif()
endmacro()

set(because "")
if(SWAP_OVERLOADS_GTEST_DOWNLOAD)
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST "")
    set(why "SWAP_OVERLOADS_GTEST_DOWNLOAD is ON")
else()
    # CONFIG, since only GoogleTest's own config file states a version. Not
    # FetchContent's FIND_PACKAGE_ARGS, which would skip the sources. The
    # package is built by the system's own compiler, which another may not
    # link (g++ 13 on Debian 13 lacks the default g++'s __cxa_call_terminate):
    # one test, linked at configure in about a second, tells.
    if(NOT CMAKE_DISABLE_FIND_PACKAGE_GTest)
        add_subdirectory("${CMAKE_CURRENT_LIST_DIR}/gtest-link-check" "${CMAKE_BINARY_DIR}/gtest-link-check")
    endif()
    if(gtest_links)
        find_package(GTest ${gtest_version} CONFIG REQUIRED)
        message(STATUS "GoogleTest: the installed package, version ${GTest_VERSION}")
        swap_overloads_unoptimised_consumers(GTest::gtest_main)
        return()
    elseif(GTest_FOUND)
        set(compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER})")
        set(log "${CMAKE_BINARY_DIR}/gtest-link-check/output.log")
        file(WRITE "${log}" "${gtest_link_output}")
        if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND NOT EXISTS /usr/src/googletest/CMakeLists.txt)
            message(FATAL_ERROR "GoogleTest: the installed package, version ${GTest_VERSION}, does not link "
                "with ${compiler}, as ${log} shows. To build it from its sources with this compiler, "
                "install googletest (Debian's name) and configure again; or add -DSWAP_OVERLOADS_GTEST_DOWNLOAD=ON.")
        endif()
        # Said in the one line below that names the sources.
        set(because ", since the installed package ${GTest_VERSION} does not link with ${compiler}")
    endif()
    # Looked for at every configure, so that sources installed after one
    # that found none are found by the next.
    if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND EXISTS /usr/src/googletest/CMakeLists.txt)
        set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest)
    endif()
    set(why "no installed package (libgtest-dev) nor sources (googletest) were found")
endif()

include(FetchContent)
set(archive "${CMAKE_BINARY_DIR}/_deps/googletest-${gtest_version}.tar.gz")
if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
    if(NOT EXISTS "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}/CMakeLists.txt")
        message(FATAL_ERROR "GoogleTest: FETCHCONTENT_SOURCE_DIR_GOOGLETEST names "
            "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}, which holds no GoogleTest sources.\n"
            "To build the tests from them, install googletest (Debian's name).")
    endif()
    message(STATUS "GoogleTest: built from the sources in ${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}${because}")
else()
    message(STATUS "GoogleTest: downloading release ${gtest_version} from ${SWAP_OVERLOADS_GTEST_URL}, "
        "checked against its pinned SHA-256, since ${why}")
    # file(DOWNLOAD) rather than FetchContent's, which retries a download
    # that cannot work for a minute and a half; the hash checked apart, as
    # EXPECTED_HASH calls every failure a mismatch. A failed one leaves none.
    if(NOT EXISTS "${archive}")
        file(DOWNLOAD "${SWAP_OVERLOADS_GTEST_URL}" "${archive}" TLS_VERIFY ON INACTIVITY_TIMEOUT 10 STATUS status)
        list(GET status 1 reason)
        set(got "")
        if(status MATCHES "^0;")
            file(SHA256 "${archive}" got)
            set(reason "its SHA-256 is ${got}, not the pinned ${gtest_sha256}")
        endif()
        if(NOT got STREQUAL gtest_sha256)
            file(REMOVE "${archive}")
            # The reason; then, as the last lines of configure's output (where
            # FATAL_ERROR would put its call stack), what to install.
            message(SEND_ERROR "GoogleTest: the download from ${SWAP_OVERLOADS_GTEST_URL} failed: ${reason}")
            cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL message NOTICE
                "To build the tests without a download, install libgtest-dev or googletest, Debian's\n"
                "packages (apt-get install --no-install-recommends libgtest-dev), and run the same command again.\n"
                "The program alone needs no GoogleTest: cmake --workflow --preset run builds and runs it.")
            return()
        endif()
    endif()
endif()

# The release's own CMakeLists ask for CMake 3.5, which CMake 3.31 and later
# deprecate; the patch names the policies of 3.10 there instead.
FetchContent_Declare(googletest
    URL "${archive}"
    URL_HASH SHA256=${gtest_sha256}
    DOWNLOAD_EXTRACT_TIMESTAMP ON
    PATCH_COMMAND "${CMAKE_COMMAND}" -P "${CMAKE_CURRENT_LIST_DIR}/GoogleTestPolicies.cmake")
# GoogleTest stays out of the project's way: no gmock, no install rules, and
# its headers are system headers, so the project's warnings stop at them.
block(SCOPE_FOR VARIABLES)
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    FetchContent_MakeAvailable(googletest)
endblock()
# Not FetchContent_Declare's SYSTEM, which CMake 3.25 passes on to the
# download step, where it joins another keyword's value.
set_target_properties(gtest gtest_main PROPERTIES SYSTEM ON CXX_CLANG_TIDY "")
# Built here, it is no part of what is tested: unoptimised, it compiles in
# less than half the time.
target_compile_options(gtest PRIVATE -O0)
swap_overloads_unoptimised_consumers(gtest_main)
