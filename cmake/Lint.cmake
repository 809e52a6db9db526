# The format targets, which hold the sources to .clang-format:
#
#   cmake --build <dir> --target format-check   fails on the first difference
#   cmake --build <dir> --target format         rewrites the sources to match
#
# Both run cmake/Format.cmake, which looks for the sources and for
# clang-format when it runs: a new file, or clang-format installed after
# configure, counts at the next build. clang-tidy runs in the compile of
# every source where CMAKE_CXX_CLANG_TIDY names it (the werror-clang preset).
set(format_targets format-check format)
set(format_modes check fix)
foreach(target mode IN ZIP_LISTS format_targets format_modes)
    add_custom_target(${target}
        COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/Format.cmake
        VERBATIM)
endforeach()
