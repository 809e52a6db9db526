# The warnings the project's own code is held to, read by the build, by
# cmake/CheckStandards.cmake and by tests/warnings/check_warnings.cmake,
# which pins them.

set(SWAP_OVERLOADS_GCC_WARNINGS
    -Wall                   # the commonly agreed set
    -Wextra                 # and the next, stricter set
    -Wpedantic              # no compiler extensions: the code is standard C++
    -Wconversion            # no value silently narrowed
    -Wsign-conversion       # no sign silently changed
    -Wshadow                # no name hiding another
    -Wold-style-cast        # casts say which kind they are
    -Wcast-qual             # no const cast away by accident
    -Wnull-dereference      # paths that would dereference null
    -Wdouble-promotion      # no float quietly widened to double
    -Wformat=2              # printf-style formats checked strictly
    -Wmissing-declarations  # every external function declared before use
    -Wuseless-cast          # no cast to the type a value already has
    -Wduplicated-cond       # the same condition twice in an if chain
    -Wduplicated-branches   # if and else doing the same thing
    -Wlogical-op            # suspicious uses of && and ||
    -Wnon-virtual-dtor      # polymorphic classes destroy safely
    -Woverloaded-virtual    # no virtual hidden by an overload
    -Wimplicit-fallthrough  # every switch fallthrough is deliberate
)

set(SWAP_OVERLOADS_CLANG_WARNINGS
    -Weverything                # every warning clang has, less those below
    -Wno-c++98-compat           # C++98 is not a target: C++11 is the oldest
    -Wno-c++98-compat-pedantic  # likewise, for the pedantic part of it
    -Wno-padded                 # padding inside a class is layout, not a fault
    # clang 23's lifetime analysis calls a std::string& parameter invalid once
    # it is assigned, though a reference stays valid; only pointers into the
    # old contents would not.
    -Wno-lifetime-safety-invalidation
    -Wno-unknown-warning-option # older clangs know not every name turned off above
)

# What the tests relax, and only where GoogleTest's macros clash with a flag.
set(SWAP_OVERLOADS_CLANG_TEST_RELAXED
    -Wno-global-constructors    # each TEST registers itself through a static object
    -Wno-used-but-marked-unused # SCOPED_TRACE's object is marked unused, and is used
)

# Puts the warnings of the compiler in use on target; TEST relaxes them for a
# test target.
function(swap_overloads_set_warnings target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "TEST" "" "")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE ${SWAP_OVERLOADS_GCC_WARNINGS})
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE ${SWAP_OVERLOADS_CLANG_WARNINGS})
        if(arg_TEST)
            target_compile_options(${target} PRIVATE ${SWAP_OVERLOADS_CLANG_TEST_RELAXED})
        endif()
    endif()
    if(SWAP_OVERLOADS_WERROR)
        set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
    endif()
endfunction()

# clang-tidy's checks (.clang-tidy) are the other half: a build that runs it
# (werror-clang) names its package at configure, not at the first compile.
if(CMAKE_CXX_CLANG_TIDY)
    list(GET CMAKE_CXX_CLANG_TIDY 0 tidy)
    find_program(SWAP_OVERLOADS_CLANG_TIDY NAMES "${tidy}" NO_CACHE)
    if(NOT SWAP_OVERLOADS_CLANG_TIDY)
        message(FATAL_ERROR "CMAKE_CXX_CLANG_TIDY runs ${tidy}, which is not installed: "
            "apt-get install --no-install-recommends clang-tidy (Debian's package)")
    endif()
endif()
