# Targets that hold the sources to their format and to clang-tidy:
#
#   cmake --build <dir> --target format-check   any build
#   cmake --build <dir> --target tidy           a clang++ build, e.g. build/werror-clang
#
# Both fail on the first difference or warning.

set(lint_sources
    main.cpp
    bench/floor.cpp
    tests/alloc_failure_test.cpp
    tests/main_under_test.cpp
    tests/report_test.cpp
    tests/swap_test.cpp)
# The examples that do not compile are formatted, but clang-tidy could only
# repeat their errors.
set(format_sources ${lint_sources} tests/program.h tests/string_pair.h
    does-not-compile/constant.cpp
    does-not-compile/mixed-types.cpp
    does-not-compile/outside-the-set.cpp
    does-not-compile/temporary.cpp)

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
