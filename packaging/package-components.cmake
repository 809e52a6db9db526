# Says which install components each package takes. The Debian package
# carries the licence in its copyright file and its manual page gzipped, so
# it takes Debian's own files in place of LICENSE and the plain manual page.
# The source package installs no component: it packs the source tree.
if(NOT CPACK_INSTALL_CMAKE_PROJECTS)
    return()
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
    set(components program debian)
    # CPack's debug-symbol package needs the program as built: it strips
    # the program itself once it has taken the debug information out.
    set(CPACK_STRIP_FILES OFF)
else()
    set(components program manual license)
endif()

# Each entry: build directory, project, component, where it goes.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
set(CPACK_INSTALL_CMAKE_PROJECTS)
foreach(component IN LISTS components)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${build_dir}" swap-overloads ${component} /)
endforeach()
