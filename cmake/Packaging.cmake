# Packs the program with CPack, as a .tar.gz and as a Debian package:
#
#   cmake --workflow --preset package
#
# The .tar.gz holds what cmake --install installs. The .deb follows Debian's
# rules instead: a gzipped manual page, the licence as the machine-readable
# copyright file, and a gzipped changelog. Which install components go into
# which package is set in packaging/package-components.cmake.
#
# The source package, a .tar.gz of the source tree without .git and without
# any build, comes from: cmake --build build/package --target package_source

option(SWAP_OVERLOADS_DEBIAN_FLAGS
    "Build the program with Debian's build flags, hardening included: dpkg-buildflags's where it is installed, else a fixed list of the same protections"
    OFF)

# Debian builds its own packages with the flags dpkg-buildflags gives, here
# with hardening=+all. The optimisation level and the debug information stay
# with CMake's build type: Debian's CMake helper picks the build type None and
# lets dpkg-buildflags' -O2 -g decide, while the package preset picks
# RelWithDebInfo, whose -O2 -g are the same, so those -O and -g are dropped
# and the rest kept. A cross build, or -DSWAP_OVERLOADS_DPKG_BUILDFLAGS=OFF,
# takes the fixed list instead, since dpkg-buildflags describes the machine
# it runs on.
if(SWAP_OVERLOADS_DEBIAN_FLAGS)
    find_program(SWAP_OVERLOADS_DPKG_BUILDFLAGS dpkg-buildflags)
    set(compile_flags)
    set(link_flags)
    if(SWAP_OVERLOADS_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING)
        foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
            # Run from the source directory, whose path its -ffile-prefix-map
            # then keeps out of the program.
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    "${SWAP_OVERLOADS_DPKG_BUILDFLAGS}" --get ${kind}
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            list(FILTER flags EXCLUDE REGEX "^-[Og]")
            if(kind STREQUAL "LDFLAGS")
                list(APPEND link_flags ${flags})
            else()
                list(APPEND compile_flags ${flags})
            endif()
        endforeach()
        message(STATUS "swap-overloads: Debian's build flags, from ${SWAP_OVERLOADS_DPKG_BUILDFLAGS}")
    else()
        # What dpkg-buildflags gives with hardening=+all on Debian 13, for
        # the processors where it gives more than the rest. Every compiler
        # that builds the project takes the first four; the protections are
        # left out where the compiler does not know them, and the
        # configure output says so.
        include(CheckCXXCompilerFlag)
        include(CheckLinkerFlag)
        set(compile_flags -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
        set(protections -fstack-protector-strong -fstack-clash-protection)
        if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
            list(APPEND protections -fcf-protection)
        elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
            list(APPEND protections -mbranch-protection=standard)
        endif()
        foreach(flag IN LISTS protections)
            string(MAKE_C_IDENTIFIER "SWAP_OVERLOADS_CXX_HAS${flag}" has_flag)
            check_cxx_compiler_flag(${flag} ${has_flag})
            if(${has_flag})
                list(APPEND compile_flags ${flag})
            else()
                message(STATUS "swap-overloads: the compiler does not take ${flag}")
            endif()
        endforeach()
        foreach(flag IN ITEMS -Wl,-z,relro -Wl,-z,now)
            string(MAKE_C_IDENTIFIER "SWAP_OVERLOADS_LD_HAS${flag}" has_flag)
            check_linker_flag(CXX ${flag} ${has_flag})
            if(${has_flag})
                list(APPEND link_flags ${flag})
            else()
                message(STATUS "swap-overloads: the linker does not take ${flag}")
            endif()
        endforeach()
        message(STATUS "swap-overloads: a fixed list of Debian's hardening flags, since dpkg-buildflags is not used")
    endif()
    # Before the project's warnings, so that Debian's -Wformat does not
    # lower their -Wformat=2.
    target_compile_options(swap-overloads BEFORE PRIVATE ${compile_flags})
    target_link_options(swap-overloads PRIVATE ${link_flags})
    # A position-independent executable, which Debian's compilers make by
    # default and others may not.
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set_target_properties(swap-overloads PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()

# Debian's strip step also removes the .comment and .note sections, which
# cmake --install --strip, and so CPack, keeps. The .tar.gz takes this
# stripped program; the .deb strips its own (see packaging/).
if(CMAKE_STRIP)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(
                COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:swap-overloads>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()"
        COMPONENT program)
endif()
set(CPACK_SWAP_OVERLOADS_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_SWAP_OVERLOADS_PROGRAM "${CMAKE_INSTALL_BINDIR}/swap-overloads")

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME swap-overloads)
set(CPACK_PACKAGE_VENDOR "The swap-overloads authors")
set(CPACK_PACKAGE_CONTACT "The swap-overloads authors <swap-overloads@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "demonstration of C++ function overloading on argument types")
# Debian shows the long description as it stands, so its lines are kept short.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "swap-overloads defines five functions that all bear the name mySwap,\n"
    "each exchanging two variables of one type: std::string, int, double,\n"
    "char and bool. It prints one pair of each type before and after its\n"
    "exchange, and so shows the compiler choosing a different function for\n"
    "each call from the static types of its arguments.\n"
    "\n"
    "Its single source file is written to be read as a short lesson.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/package-components.cmake")
# Scripts CPack runs on each package's staged files, and on the finished
# packages, so that two packs of the same sources give the same bytes,
# whoever packs them and wherever. The changelog is read at packing time
# with dpkg-parsechangelog, for the date of every file.
set(CPACK_SWAP_OVERLOADS_CHANGELOG "${PROJECT_SOURCE_DIR}/packaging/changelog")
set(CPACK_PRE_BUILD_SCRIPTS
    "${PROJECT_SOURCE_DIR}/packaging/date-from-changelog.cmake"
    "${PROJECT_SOURCE_DIR}/packaging/deb-strip-sections.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/repack.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SWAP_OVERLOADS_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's debug information goes into swap-overloads-dbgsym, as
# Debian's own builds do: CPack strips the program and files what it took
# out under /usr/lib/debug/.build-id, in swap-overloads-dbgsym_*.ddeb.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

# The source package: the tree as it is checked out, less version control,
# editors' files and builds, the usual build/ and this one.
set(CPACK_SOURCE_GENERATOR TGZ)
string(REGEX REPLACE "([][+.*?()^$|\\\\{}])" "\\\\\\1" source_dir_regex "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*?()^$|\\\\{}])" "\\\\\\1" binary_dir_regex "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_dir_regex}/\\.git(/|$)"
    "^${source_dir_regex}/build(/|$)"
    "^${binary_dir_regex}(/|$)"
    "\\.swp$" "~$" "/#[^/]*#$")

# Debian's own files, gzipped without a timestamp, so that packing twice
# gives the same bytes.
find_program(GZIP gzip)
if(GZIP)
    set(debian_dir "${CMAKE_CURRENT_BINARY_DIR}/debian")
    add_custom_command(
        OUTPUT "${debian_dir}/swap-overloads.1.gz" "${debian_dir}/changelog.Debian.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_BINARY_DIR}/doc/swap-overloads.1" "${debian_dir}/swap-overloads.1"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/packaging/changelog" "${debian_dir}/changelog.Debian"
        COMMAND ${GZIP} -9nf "${debian_dir}/swap-overloads.1" "${debian_dir}/changelog.Debian"
        DEPENDS "${PROJECT_BINARY_DIR}/doc/swap-overloads.1" "${PROJECT_SOURCE_DIR}/packaging/changelog"
        COMMENT "Gzipping the manual page and the changelog for the Debian package"
        VERBATIM)
    add_custom_target(debian-files ALL
        DEPENDS "${debian_dir}/swap-overloads.1.gz" "${debian_dir}/changelog.Debian.gz")
    install(FILES "${debian_dir}/swap-overloads.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)
    install(FILES packaging/copyright "${debian_dir}/changelog.Debian.gz"
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
endif()

include(CPack)
