# Gives every staged directory mode 755, whatever the packer's umask. CPack
# creates the directories it stages the packages in with mkdir, which the
# umask narrows (to 700 under umask 077), and packs them as they are. The
# files have their modes from install() already.
#
# CPack runs it before each package, from CPACK_PRE_BUILD_SCRIPTS.

cmake_policy(VERSION 3.25)

file(GLOB_RECURSE directories LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND directories "${CPACK_TEMPORARY_DIRECTORY}")
foreach(directory IN LISTS directories)
    if(IS_DIRECTORY "${directory}" AND NOT IS_SYMLINK "${directory}")
        file(CHMOD "${directory}" PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
