# GoogleTest for the tests, through FetchContent, ending in the target
# GTest::gtest_main; one configure line says where it came from:
#
#   1. the installed package (Debian's libgtest-dev), which FetchContent's
#      find_package finds, where the link check (gtest-link-check/) shows
#      that it suits the compiler in use and its flags;
#   2. else the sources in FETCHCONTENT_SOURCE_DIR_GOOGLETEST, by default
#      /usr/src/googletest where Debian's googletest puts them, built here
#      with the project's own compiler and flags;
#   3. else the pinned release, downloaded and checked against its SHA-256.
#
# FetchContent's own variables choose: -DFETCHCONTENT_TRY_FIND_PACKAGE_MODE=NEVER
# skips 1, -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=DIR names the sources of 2;
# -DSWAP_OVERLOADS_GTEST_DOWNLOAD=ON goes straight to 3.

# The pinned release, written here only: .ci/gtest-download reads these two
# lines. It is Debian 12's, the oldest release shown to work, both as the
# package and built here.
set(gtest_version 1.12.1)
set(gtest_sha256 81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2)
set(SWAP_OVERLOADS_GTEST_URL
    "https://github.com/google/googletest/archive/refs/tags/release-${gtest_version}.tar.gz"
    CACHE STRING "Where the tests download GoogleTest ${gtest_version} from, if it is neither installed nor in source form")
option(SWAP_OVERLOADS_GTEST_DOWNLOAD "Download GoogleTest even where it is installed" OFF)

include(FetchContent)
set(archive "${CMAKE_BINARY_DIR}/_deps/googletest-${gtest_version}.tar.gz")
block(SCOPE_FOR VARIABLES)
    # The sources the caller named, if any.
    set(given "$CACHE{FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
    set(sources "${given}")
    set(links FALSE)
    set(why "no installed package (libgtest-dev) nor sources (googletest) were found")
    if(SWAP_OVERLOADS_GTEST_DOWNLOAD)
        set(sources "")
        set(why "SWAP_OVERLOADS_GTEST_DOWNLOAD is ON")
    elseif(NOT sources AND NOT FETCHCONTENT_TRY_FIND_PACKAGE_MODE STREQUAL "NEVER")
        # FetchContent takes the package that find_package finds; whether it
        # links with this compiler and its flags is the one thing it does
        # not ask. Sets links, version and log.
        add_subdirectory("${CMAKE_CURRENT_LIST_DIR}/gtest-link-check" "${CMAKE_BINARY_DIR}/gtest-link-check")
        if(version AND NOT links)
            string(CONCAT unlinked "the installed package ${version} does not link with "
                "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER}) and its flags, "
                "as ${log} shows")
            set(because ", since ${unlinked}")
            set(why "${unlinked}, and no sources (googletest) were found")
        endif()
    endif()
    # Looked for at every configure, so that sources installed after one
    # that found none are found by the next.
    if(NOT links AND NOT sources AND NOT SWAP_OVERLOADS_GTEST_DOWNLOAD AND EXISTS /usr/src/googletest/CMakeLists.txt)
        set(sources /usr/src/googletest)
    endif()

    if(links)
        message(STATUS "GoogleTest: the installed package, version ${version}")
    elseif(sources)
        message(STATUS "GoogleTest: built from the sources in ${sources}${because}")
    elseif(NOT EXISTS "${archive}")
        message(STATUS "GoogleTest: downloading release ${gtest_version} from ${SWAP_OVERLOADS_GTEST_URL}, "
            "checked against its pinned SHA-256, since ${why}")
        # file(DOWNLOAD) rather than FetchContent's, which retries a download
        # that cannot work for a minute and a half; the hash checked apart,
        # as EXPECTED_HASH calls every failure a mismatch. A failed one
        # leaves none.
        file(DOWNLOAD "${SWAP_OVERLOADS_GTEST_URL}" "${archive}" TLS_VERIFY ON INACTIVITY_TIMEOUT 10 STATUS status)
        list(GET status 1 reason)
        set(got "")
        if(status MATCHES "^0;")
            file(SHA256 "${archive}" got)
            set(reason "its SHA-256 is ${got}, not the pinned ${gtest_sha256}")
        endif()
        if(NOT got STREQUAL gtest_sha256)
            file(REMOVE "${archive}")
            # The reason; then, as the last lines of configure's output
            # (where FATAL_ERROR would put its call stack), what to install.
            message(SEND_ERROR "GoogleTest: the download from ${SWAP_OVERLOADS_GTEST_URL} failed: ${reason}")
            cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL message NOTICE
                "To build the tests without a download, install libgtest-dev or googletest, Debian's\n"
                "packages (apt-get install --no-install-recommends libgtest-dev), and run the same command again.\n"
                "The program alone needs no GoogleTest: cmake --workflow --preset run builds and runs it.")
            return()
        endif()
    endif()

    if(NOT links)
        set(FETCHCONTENT_TRY_FIND_PACKAGE_MODE NEVER)
    endif()
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST "${sources}")
    # The release's own CMakeLists ask for CMake 3.5, which CMake 3.31 and
    # later deprecate; the patch names the policies of 3.10 there instead.
    FetchContent_Declare(googletest
        URL "${archive}"
        URL_HASH SHA256=${gtest_sha256}
        DOWNLOAD_EXTRACT_TIMESTAMP ON
        PATCH_COMMAND "${CMAKE_COMMAND}" -P "${CMAKE_CURRENT_LIST_DIR}/GoogleTestPolicies.cmake"
        FIND_PACKAGE_ARGS ${gtest_version} CONFIG NAMES GTest)
    # GoogleTest stays out of the project's way: no gmock, no install rules.
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    FetchContent_MakeAvailable(googletest)
    # FetchContent keeps the sources it was given in the cache: only the
    # caller's stay there, so that the next configure checks the link again.
    if(DEFINED CACHE{FETCHCONTENT_SOURCE_DIR_GOOGLETEST})
        set_property(CACHE FETCHCONTENT_SOURCE_DIR_GOOGLETEST PROPERTY VALUE "${given}")
    endif()
endblock()

# Built here, it is no part of what is tested: unoptimised, it compiles in
# less than half the time; its headers are system headers, so the project's
# warnings stop at them. Not FetchContent_Declare's SYSTEM, which CMake 3.25
# passes on to the download step, where it joins another keyword's value.
if(TARGET gtest)
    set_target_properties(gtest gtest_main PROPERTIES SYSTEM ON CXX_CLANG_TIDY "")
    target_compile_options(gtest PRIVATE -O0)
endif()
