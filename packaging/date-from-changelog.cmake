# Checks that the changelog's newest entry is the version being packed, and
# dates the packages by that entry: its time becomes SOURCE_DATE_EPOCH,
# unless the environment gives one. Every file in every package is stamped
# with that time, so two packs of the same sources give the same bytes.
# dpkg-parsechangelog reads the entry, as Debian's own builds read theirs.
#
# CPack runs it before each package, from CPACK_PRE_BUILD_SCRIPTS.

cmake_policy(VERSION 3.25)

find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)

# Prints one field of the newest entry into a variable.
function(changelog_field field out)
    execute_process(
        COMMAND "${DPKG_PARSECHANGELOG}" -l "${CPACK_SWAP_OVERLOADS_CHANGELOG}" -S ${field}
        OUTPUT_VARIABLE value
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

changelog_field(Version changelog_version)
set(version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT changelog_version STREQUAL version)
    message(FATAL_ERROR "${CPACK_SWAP_OVERLOADS_CHANGELOG}'s newest entry is ${changelog_version}, "
        "but the build was configured for ${version}: configure again")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
changelog_field(Timestamp epoch)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
message(STATUS "CPack: SOURCE_DATE_EPOCH=${epoch}, from the newest entry of ${CPACK_SWAP_OVERLOADS_CHANGELOG}")
