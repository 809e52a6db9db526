# Targets that hold the sources to their format and to clang-tidy:
#
#   cmake --build <dir> --target format-check   any build
#   cmake --build <dir> --target tidy           a clang++ build, e.g. build/werror-clang
#
# Both fail on the first difference or warning.

# Every C++ file of the project, found afresh at each build, so that a new
# one is checked with nothing to register: those at the top, and those under
# every top-level directory but the build trees. Those are skipped because
# they hold other people's C++ (CMake's compiler probes, GoogleTest's
# sources): build/, where the presets put theirs, any directory that holds a
# CMakeCache.txt, where someone configured by hand, and, deeper down, the
# directories CMake names CMakeFiles and _deps in any build tree.
file(GLOB top_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true
    RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/*")
set(format_sources)
foreach(entry IN LISTS top_entries)
    set(path "${PROJECT_SOURCE_DIR}/${entry}")
    if(entry MATCHES "\\.(cpp|h)$" AND NOT IS_DIRECTORY "${path}")
        list(APPEND format_sources "${entry}")
    elseif(IS_DIRECTORY "${path}" AND NOT entry MATCHES "^(build$|\\.)"
            AND NOT EXISTS "${path}/CMakeCache.txt"
            AND NOT path STREQUAL CMAKE_BINARY_DIR)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
            "${path}/*.cpp" "${path}/*.h")
        list(FILTER found EXCLUDE REGEX "(^|/)(CMakeFiles|_deps)/")
        list(APPEND format_sources ${found})
    endif()
endforeach()
list(SORT format_sources)

# clang-tidy checks every source file but the examples that do not compile,
# whose errors it could only repeat; it checks the headers through the files
# that include them (HeaderFilterRegex in .clang-tidy).
set(lint_sources ${format_sources})
list(FILTER lint_sources INCLUDE REGEX "\\.cpp$")
list(FILTER lint_sources EXCLUDE REGEX "^does-not-compile/")

find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_custom_target(format-check
        COMMAND ${CLANG_FORMAT} --dry-run --Werror ${format_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the format of the sources")
endif()

# clang-tidy reads the compile commands of this build, so the build has to
# be one of clang++'s: g++'s own warning flags are unknown to it. Each source
# is checked by a command of its own, so that a parallel build runs them
# side by side, and again only when a source or a configuration changes.
find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(tidy_inputs ${format_sources} .clang-tidy tests/.clang-tidy)
    list(TRANSFORM tidy_inputs PREPEND "${PROJECT_SOURCE_DIR}/")
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/tidy")
    set(stamps)
    foreach(source IN LISTS lint_sources)
        string(MAKE_C_IDENTIFIER "${source}" name)
        set(stamp "${CMAKE_BINARY_DIR}/tidy/${name}.checked")
        add_custom_command(OUTPUT "${stamp}"
            COMMAND ${CLANG_TIDY} --quiet --warnings-as-errors=* -p "${CMAKE_BINARY_DIR}"
                "${PROJECT_SOURCE_DIR}/${source}"
            COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
            DEPENDS ${tidy_inputs} "${CMAKE_BINARY_DIR}/compile_commands.json"
            COMMENT "clang-tidy ${source}"
            VERBATIM)
        list(APPEND stamps "${stamp}")
    endforeach()
    add_custom_target(tidy DEPENDS ${stamps})
endif()
