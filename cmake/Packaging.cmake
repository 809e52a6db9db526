# Packs the program with CPack, as a .tar.gz and as a Debian package:
#
#   cmake --workflow --preset package
#
# The .tar.gz holds what cmake --install installs. The .deb follows Debian's
# rules instead: a gzipped manual page, the licence as the machine-readable
# copyright file, and a gzipped changelog. Which install components go into
# which package is set in packaging/per-generator.cmake.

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
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/per-generator.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The changelog's newest entry must be the version being packed.
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" newest_entry LIMIT_COUNT 1)
set(debian_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT newest_entry MATCHES "^swap-overloads \\(${debian_version}\\) ")
    message(FATAL_ERROR "packaging/changelog does not begin with version ${debian_version}: ${newest_entry}")
endif()

# Debian's own files, gzipped without a timestamp, so that packing twice
# gives the same bytes.
find_program(GZIP gzip)
if(GZIP)
    set(debian_dir "${CMAKE_CURRENT_BINARY_DIR}/debian")
    add_custom_command(
        OUTPUT "${debian_dir}/swap-overloads.1.gz" "${debian_dir}/changelog.Debian.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/doc/swap-overloads.1" "${debian_dir}/swap-overloads.1"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/packaging/changelog" "${debian_dir}/changelog.Debian"
        COMMAND ${GZIP} -9nf "${debian_dir}/swap-overloads.1" "${debian_dir}/changelog.Debian"
        DEPENDS "${PROJECT_SOURCE_DIR}/doc/swap-overloads.1" "${PROJECT_SOURCE_DIR}/packaging/changelog"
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
