# Installs one configuration of the build into a fresh prefix, as a user
# would, and checks that exactly the program, its manual page and its
# documents land there, that the program is the one built for that
# configuration, and that it writes the golden output.
#
#   cmake -DBUILD_DIR=<build> -DCONFIG=<configuration> -DPROGRAM=<built program>
#         -DWORK_DIR=<dir> -DSOURCE_DIR=<source>
#         -DBINDIR=<dir> -DMANDIR=<dir> -DDOCDIR=<dir>
#         -DRUN_PROGRAM=<run_case.cmake> [-DEMULATOR=<command>]
#         -P check_install.cmake
#
# CONFIG may be empty, in a single-configuration build without a build type.
# The prefix, the install's manifest and the program's run go under
# WORK_DIR, which belongs to this configuration alone: the test writes
# nothing anywhere else. BINDIR, MANDIR and DOCDIR are GNUInstallDirs'
# directories, relative to the prefix.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(BUILD_DIR PROGRAM WORK_DIR SOURCE_DIR BINDIR MANDIR DOCDIR RUN_PROGRAM)

# A DESTDIR from the caller's shell would put the files outside the prefix.
unset(ENV{DESTDIR})

set(PREFIX "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${PREFIX}")

# cmake --install runs the build's cmake_install.cmake, whose last step
# writes install_manifest.txt into the build tree, at a path it names in
# full, and no option moves it. Two configurations installing at once would
# race on that file, and a user's own would be overwritten; so the test runs
# a copy of the script whose manifest lands in WORK_DIR, with the variables
# cmake --install sets. The copy must differ in that one path: a CMake that
# writes its manifest otherwise stops the test before it installs anything.
file(READ "${BUILD_DIR}/cmake_install.cmake" script)
set(manifest_line "file(WRITE \"${BUILD_DIR}/\${CMAKE_INSTALL_MANIFEST}\"")
string(FIND "${script}" "${manifest_line}" first)
string(FIND "${script}" "${manifest_line}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "install.prefix: ${BUILD_DIR}/cmake_install.cmake does not write "
        "its manifest in the one line\n  ${manifest_line}\nthat this test moves out of the build")
endif()
string(REPLACE "${manifest_line}" "file(WRITE \"${WORK_DIR}/\${CMAKE_INSTALL_MANIFEST}\""
    script "${script}")
file(WRITE "${WORK_DIR}/cmake_install.cmake" "${script}")

set(config_option)
if(CONFIG)
    set(config_option "-DCMAKE_INSTALL_CONFIG_NAME=${CONFIG}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} "-DCMAKE_INSTALL_PREFIX=${PREFIX}" ${config_option}
        -P "${WORK_DIR}/cmake_install.cmake"
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "install.prefix: the install failed:\n${log}")
endif()

# The installed files and what each must be a copy of: the program built
# for this configuration, and the project's documents. They are all that may
# be there.
set(expected_files "${BINDIR}/swap-overloads" "${MANDIR}/man1/swap-overloads.1"
    "${DOCDIR}/LICENSE" "${DOCDIR}/README.md")
set(originals "${PROGRAM}" "${BUILD_DIR}/doc/swap-overloads.1"
    "${SOURCE_DIR}/LICENSE" "${SOURCE_DIR}/README.md")

set(failures)
foreach(file IN LISTS expected_files)
    if(NOT EXISTS "${PREFIX}/${file}")
        list(APPEND failures "${file} is not installed")
    endif()
endforeach()
foreach(file original IN ZIP_LISTS expected_files originals)
    if(EXISTS "${PREFIX}/${file}")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E compare_files "${PREFIX}/${file}" "${original}"
            RESULT_VARIABLE differs)
        if(NOT differs EQUAL 0)
            list(APPEND failures "${file} is not a copy of ${original}")
        endif()
    endif()
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(REMOVE_ITEM installed ${expected_files})
foreach(file IN LISTS installed)
    list(APPEND failures "${file} is installed, but is none of the project's files")
endforeach()

if(EXISTS "${PREFIX}/${BINDIR}/swap-overloads")
    execute_process(
        COMMAND ${CMAKE_COMMAND}
            "-DPROGRAM=${PREFIX}/${BINDIR}/swap-overloads"
            "-DEMULATOR=${EMULATOR}"
            "-DCASE=${SOURCE_DIR}/tests/e2e/cases/plain"
            "-DWORK_DIR=${WORK_DIR}/run"
            -P "${RUN_PROGRAM}"
        OUTPUT_VARIABLE log
        ERROR_VARIABLE log
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(APPEND failures "the installed program fails:\n${log}")
    endif()
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "install.prefix:\n  ${report}")
endif()
