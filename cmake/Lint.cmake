# Targets that hold the sources to their format and to clang-tidy:
#
#   cmake --build <dir> --target format-check   any build
#   cmake --build <dir> --target tidy           a clang++ build, e.g. build/werror-clang
#
# Both fail on the first difference or warning.

# Every C++ file of the project, found afresh at each build; not those of
# build trees (build/, a directory with a CMakeCache.txt, CMakeFiles/ and
# _deps/ anywhere), which hold CMake's probes and GoogleTest's sources.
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

# clang-tidy checks every source but the examples that do not compile, and
# the headers through the files that include them (.clang-tidy).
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

# clang-tidy reads this build's compile commands, so only a clang++ build
# has the target (g++'s warning flags are unknown to it); one command a
# source, so that they run in parallel and again only when something changed.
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
