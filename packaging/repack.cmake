# Packs the staged files again with Debian's and GNU's own tools, so that
# the packages come out the same whoever packs them, with whatever umask and
# on whatever file system:
#
# - the .tar.gz and the source .tar.gz: GNU tar, its members in sorted
#   order, owned by root:root (0/0), modes u=rwX,go=rX, all dated
#   SOURCE_DATE_EPOCH. CPack's own tarballs record the packer's user and
#   group, and the order in which the directory lists its files.
# - the .deb and the debug-symbol package: dpkg-deb --root-owner-group,
#   with CPack's control file, Installed-Size counted as dpkg-gencontrol
#   counts it, directories 755 and every file dated SOURCE_DATE_EPOCH.
#   CPack's own .deb counts directories' sizes, which depend on the file
#   system, and copies the packer's umask into its ar headers and its
#   directories.
#
# CPack runs it after each package, from CPACK_POST_BUILD_SCRIPTS, while its
# staging directories are still there.

cmake_policy(VERSION 3.25)

find_program(TAR tar REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(TOUCH touch REQUIRED)
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "repack.cmake: SOURCE_DATE_EPOCH is not a number of seconds: '${epoch}'")
endif()

# Packs the directory top, under its own name, into the gzipped tarball out.
function(repack_tarball top out)
    get_filename_component(parent "${top}" DIRECTORY)
    get_filename_component(name "${top}" NAME)
    execute_process(
        COMMAND "${TAR}" --create --format=gnu --sort=name
            --owner=root:0 --group=root:0 --mode=u=rwX,go=rX --mtime=@${epoch}
            --directory=${parent} -- ${name}
        COMMAND "${GZIP}" -9n
        OUTPUT_FILE "${out}"
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The Installed-Size of the files under root, in KiB, as dpkg-gencontrol
# counts it: each regular file and symbolic link its size rounded up to
# whole KiB, every other object (the directories, root too) 1. The packages
# hold no hard links, which dpkg-gencontrol counts once.
function(installed_size root out)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
    set(size 1)
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK "${entry}")
            file(READ_SYMLINK "${entry}" target)
            string(LENGTH "${target}" bytes)
            math(EXPR size "${size} + (${bytes} + 1023) / 1024")
        elseif(IS_DIRECTORY "${entry}")
            math(EXPR size "${size} + 1")
        else()
            file(SIZE "${entry}" bytes)
            math(EXPR size "${size} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    set(${out} ${size} PARENT_SCOPE)
endfunction()

# Writes the md5sums control file of the files under root, sorted, as
# dh_md5sums writes it. CPack's lists the debug-symbol package's file by
# its absolute path in the staging directory.
function(write_md5sums root out)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        if(NOT IS_SYMLINK "${root}/${file}")
            file(MD5 "${root}/${file}" sum)
            string(APPEND sums "${sum}  ${file}\n")
        endif()
    endforeach()
    file(WRITE "${out}" "${sums}")
endfunction()

# Builds the .deb out from CPack's staging directory for it, which holds
# the package's files beside CPack's control file. The debug-symbol
# package's documents are the program's, through a link, as debhelper makes
# it; its Source field, which CPack leaves out, tells lintian that both come
# from one source. Its debug files are not executable.
function(repack_deb staged out)
    find_program(DPKG_DEB dpkg-deb REQUIRED)
    set(root "${CPACK_TOPLEVEL_DIRECTORY}/dpkg-deb-root")
    set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    set(directory_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}")
    file(COPY "${staged}/usr" DESTINATION "${root}")
    if(out MATCHES "-dbgsym_[^/]*$")
        file(MAKE_DIRECTORY "${root}/usr/share/doc")
        file(CREATE_LINK ${CPACK_PACKAGE_NAME} "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)
        file(GLOB_RECURSE debug_files "${root}/usr/lib/debug/*")
        file(CHMOD ${debug_files} PERMISSIONS ${file_mode})
    endif()
    # Every directory mode 755: CPack makes its staging directories, and
    # those of the debug-symbol package, with the packer's umask.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
    foreach(entry IN LISTS entries ITEMS "${root}")
        if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
            file(CHMOD "${entry}" PERMISSIONS ${directory_mode})
        endif()
    endforeach()
    execute_process(
        COMMAND "${TOUCH}" --no-dereference --date=@${epoch} -- ${entries}
        COMMAND_ERROR_IS_FATAL ANY)
    installed_size("${root}" size)
    file(READ "${staged}/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
    if(out MATCHES "-dbgsym_[^/]*$")
        string(REGEX REPLACE "\nPriority: " "\nSource: ${CPACK_PACKAGE_NAME}\nPriority: " control "${control}")
    endif()
    write_md5sums("${root}" "${CPACK_TOPLEVEL_DIRECTORY}/md5sums")
    file(MAKE_DIRECTORY "${root}/DEBIAN")
    file(WRITE "${root}/DEBIAN/control" "${control}")
    file(RENAME "${CPACK_TOPLEVEL_DIRECTORY}/md5sums" "${root}/DEBIAN/md5sums")
    file(CHMOD "${root}/DEBIAN/control" "${root}/DEBIAN/md5sums" PERMISSIONS ${file_mode})
    file(CHMOD "${root}/DEBIAN" PERMISSIONS ${directory_mode})
    # gzip, as CPack's own .deb: lintian and dpkg take any of dpkg-deb's
    # compressors, and gzip's output is the same on every release.
    execute_process(
        COMMAND "${DPKG_DEB}" --root-owner-group -Zgzip -z9 --build "${root}" "${out}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${root}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(CPACK_GENERATOR STREQUAL "TGZ")
        repack_tarball("${CPACK_TEMPORARY_DIRECTORY}" "${package}")
    elseif(CPACK_GENERATOR STREQUAL "DEB" AND package MATCHES "\\.ddeb$")
        repack_deb("${CPACK_TEMPORARY_DIRECTORY}-dbgsym" "${package}")
    elseif(CPACK_GENERATOR STREQUAL "DEB")
        repack_deb("${CPACK_TEMPORARY_DIRECTORY}" "${package}")
    endif()
endforeach()
