# Removes the .comment and .note sections from the .deb's program, as
# Debian's strip step does. CPack's debug-symbol step, which strips the
# .deb's program, keeps them; the .tar.gz's program loses them at install
# time (cmake/Packaging.cmake).
#
# CPack runs it before each package, from CPACK_PRE_BUILD_SCRIPTS.

cmake_policy(VERSION 3.25)

if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_SWAP_OVERLOADS_OBJCOPY)
    return()
endif()
execute_process(
    COMMAND "${CPACK_SWAP_OVERLOADS_OBJCOPY}" --remove-section=.comment --remove-section=.note
        "${CPACK_TEMPORARY_DIRECTORY}/usr/${CPACK_SWAP_OVERLOADS_PROGRAM}"
    COMMAND_ERROR_IS_FATAL ANY)
