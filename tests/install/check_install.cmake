# Installs one configuration of the build as a user or a packager would,
#   DESTDIR=<dir> cmake --install <build> --prefix /usr [--config <configuration>]
# and checks that the files installed are exactly those of the list FILES,
# each a copy of what the list says, and that the installed program passes
# the end-to-end case "plain" (the installed file that is a copy of PROGRAM):
#
#   cmake -DBUILD_DIR=<build> -DCONFIG=<configuration> -DFILES=<list>
#         -DPROGRAM=<built program> -DWORK_DIR=<dir> -DE2E=<tests/e2e>
#         [-DEMULATOR=<command>]
#         -P check_install.cmake
#
# CONFIG may be empty, in a single-configuration build without a build type.
# Everything lands under WORK_DIR, which belongs to this configuration
# alone, so that two configurations can be tested at once.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CompareFiles.cmake")
require_variables(BUILD_DIR FILES PROGRAM WORK_DIR E2E)

set(destdir "${WORK_DIR}/destdir")
set(prefix /usr)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${destdir}")

# cmake --install also writes install_manifest.txt into the build tree, at
# a path no option moves. The test puts back what was there (a user's own
# manifest, or none), under a lock that a test of another configuration,
# run at the same time, waits for.
set(manifest "${BUILD_DIR}/install_manifest.txt")
file(LOCK "${BUILD_DIR}/CMakeFiles/install-test.lock" GUARD PROCESS TIMEOUT 600)
if(EXISTS "${manifest}")
    file(COPY_FILE "${manifest}" "${WORK_DIR}/users-manifest.txt")
endif()
set(config_option)
if(CONFIG)
    set(config_option --config "${CONFIG}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}"
        ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" ${config_option}
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log
    RESULT_VARIABLE status)
if(EXISTS "${WORK_DIR}/users-manifest.txt")
    file(RENAME "${WORK_DIR}/users-manifest.txt" "${manifest}")
else()
    file(REMOVE "${manifest}")
endif()
file(LOCK "${BUILD_DIR}/CMakeFiles/install-test.lock" RELEASE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "install.prefix: the install failed:\n${log}")
endif()

# The list, as "<file under the prefix> <the file it must be a copy of>".
file(STRINGS "${FILES}" lines REGEX "^[^#]")
set(expected)
set(failures)
set(installed_program)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^ ]+) (.+)$")
        message(FATAL_ERROR "install.prefix: ${FILES}: no file and original in '${line}'")
    endif()
    set(file "${prefix}/${CMAKE_MATCH_1}")
    set(original "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "^/" "" file "${file}")
    list(APPEND expected "${file}")
    if(original STREQUAL PROGRAM)
        set(installed_program "${file}")
    endif()
    if(EXISTS "${destdir}/${file}")
        same_bytes(same "${destdir}/${file}" "${original}")
        if(NOT same)
            list(APPEND failures "${file} is not a copy of ${original}")
        endif()
    endif()
endforeach()

# Everything under DESTDIR, so that a file installed outside the prefix
# shows too.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${destdir}" "${destdir}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    list(JOIN expected "\n" expected_text)
    list(JOIN installed "\n" installed_text)
    file(WRITE "${WORK_DIR}/expected.txt" "${expected_text}\n")
    file(WRITE "${WORK_DIR}/installed.txt" "${installed_text}\n")
    execute_process(COMMAND diff -u --label "expected (${FILES})" --label "installed (under DESTDIR)"
        "${WORK_DIR}/expected.txt" "${WORK_DIR}/installed.txt" OUTPUT_VARIABLE difference)
    list(APPEND failures "the files installed are not those listed:\n${difference}")
endif()

# The installed copy of the built program, through the end-to-end runner.
if(installed_program AND EXISTS "${destdir}/${installed_program}")
    execute_process(
        COMMAND ${CMAKE_COMMAND}
            "-DCASE=${E2E}/cases/plain"
            "-DPROGRAM=${destdir}/${installed_program}"
            "-DEMULATOR=${EMULATOR}"
            "-DWORK_DIR=${WORK_DIR}/e2e"
            -P "${E2E}/run_case.cmake"
        OUTPUT_VARIABLE log
        ERROR_VARIABLE log
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(APPEND failures "the installed program fails e2e.plain:\n${log}")
    endif()
elseif(NOT installed_program)
    list(APPEND failures "${FILES} lists no copy of the program ${PROGRAM}")
endif()

# Each failure printed as it is (a FATAL_ERROR message would re-space a diff).
if(failures)
    foreach(failure IN LISTS failures)
        message(NOTICE "install.prefix: ${failure}")
    endforeach()
    message(FATAL_ERROR "install.prefix: the install is not as it should be (see above)")
endif()
