# Gives the three members of the .deb's ar archive mode 644, whatever the
# packer's umask. CPack writes debian-binary, control.tar.gz and
# data.tar.gz as files, which the umask narrows, and copies their modes into
# the ar headers; dpkg ignores those modes, but they change the bytes.
#
# Each ar header is 60 bytes of text after the 8-byte "!<arch>\n": the mode
# is 8 bytes at offset 40, the member's size 10 bytes at offset 48, and a
# member of odd size has one byte of padding. dd rewrites the modes in place.
#
# CPack runs it after each package, from CPACK_POST_BUILD_SCRIPTS.

cmake_policy(VERSION 3.25)

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

find_program(DD dd REQUIRED)
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
file(WRITE "${mode_file}" "100644  ")

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${deb}" deb_size)
    file(READ "${deb}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${deb} is not an ar archive")
    endif()
    set(offset 8)
    while(offset LESS deb_size)
        file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
        string(LENGTH "${header}" header_length)
        string(SUBSTRING "${header}" 58 -1 header_end)
        if(NOT header_length EQUAL 60 OR NOT header_end STREQUAL "`\n")
            message(FATAL_ERROR "${deb}: no ar header at byte ${offset}")
        endif()
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND "${DD}" "of=${deb}" bs=1 seek=${mode_offset} count=8 conv=notrunc status=none
            INPUT_FILE "${mode_file}"
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
