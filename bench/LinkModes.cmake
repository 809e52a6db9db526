# Chooses how the program is linked; the rest of the build asks here. Its
# whole run is start-up, so it links statically, in the mode that starts
# cheapest with the GCC runtime in use: from GCC 13, whose -static start file
# walks every unwind table at start-up, -static-pie (with packed relocations
# where they link); before it, plain -static. Only the chain's modes are
# checked, in order, up to the first that links.
#
# After include(): SWAP_OVERLOADS_LINK_MODES, the modes found to link (of
# static, static-pie, static-pie-relr; dynamic always); SWAP_OVERLOADS_LINK_MODE,
# the program's (dynamic where SWAP_OVERLOADS_STATIC is OFF or the build is
# sanitized); SWAP_OVERLOADS_SANITIZED. swap_overloads_link_as(<target> <mode>)
# links a target in a mode; swap_overloads_check_every_link_mode() checks the
# modes the chain left, for the benchmark.

include(CheckLinkerFlag)

# The link options of each mode; dynamic has none.
set(SWAP_OVERLOADS_LINK_OPTIONS_static -static)
set(SWAP_OVERLOADS_LINK_OPTIONS_static-pie -static-pie)
set(SWAP_OVERLOADS_LINK_OPTIONS_static-pie-relr -static-pie LINKER:-z,pack-relative-relocs)
set(SWAP_OVERLOADS_LINK_OPTIONS_dynamic "")

# Words for each mode, for messages and the benchmark's table.
set(SWAP_OVERLOADS_LINK_DESCRIPTION_static "-static")
set(SWAP_OVERLOADS_LINK_DESCRIPTION_static-pie "-static-pie")
set(SWAP_OVERLOADS_LINK_DESCRIPTION_static-pie-relr "-static-pie, packed relocations")
set(SWAP_OVERLOADS_LINK_DESCRIPTION_dynamic "dynamic")

# Links target in mode, one of SWAP_OVERLOADS_LINK_MODES.
function(swap_overloads_link_as target mode)
    if(NOT mode IN_LIST SWAP_OVERLOADS_LINK_MODES)
        message(FATAL_ERROR "swap_overloads_link_as: ${mode} does not link with this toolchain")
    endif()
    if(mode MATCHES "^static-pie")
        set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    endif()
    target_link_options(${target} PRIVATE ${SWAP_OVERLOADS_LINK_OPTIONS_${mode}})
endfunction()

# The static modes, in the order SWAP_OVERLOADS_LINK_MODES lists them.
set(SWAP_OVERLOADS_STATIC_LINK_MODES static static-pie static-pie-relr)

# Checks whether mode links (cached), and adds it to the caller's
# SWAP_OVERLOADS_LINK_MODES where it does.
function(swap_overloads_check_link_mode mode)
    string(TOUPPER "${mode}" var)
    string(REPLACE "-" "_" var "${var}")
    # A static-pie program is built from position-independent objects.
    if(mode MATCHES "^static-pie")
        set(CMAKE_REQUIRED_FLAGS -fPIE)
    endif()
    # A linker may warn of an option it ignores (riscv64's ld 2.44 does with
    # -z pack-relative-relocs), and the mode would link as another one.
    check_linker_flag(CXX "${SWAP_OVERLOADS_LINK_OPTIONS_${mode}};LINKER:--fatal-warnings"
        SWAP_OVERLOADS_LINKS_${var})
    if(NOT SWAP_OVERLOADS_LINKS_${var})
        return()
    endif()
    set(modes "")
    foreach(known IN LISTS SWAP_OVERLOADS_STATIC_LINK_MODES ITEMS dynamic)
        if(known STREQUAL mode OR known IN_LIST SWAP_OVERLOADS_LINK_MODES)
            list(APPEND modes ${known})
        endif()
    endforeach()
    set(SWAP_OVERLOADS_LINK_MODES ${modes} PARENT_SCOPE)
endfunction()

# Checks every static mode the chain left, for the benchmark; none where the
# program links normally anyway.
function(swap_overloads_check_every_link_mode)
    if(SWAP_OVERLOADS_LINK_CHECKS)
        foreach(mode IN LISTS SWAP_OVERLOADS_STATIC_LINK_MODES)
            swap_overloads_check_link_mode(${mode})
        endforeach()
    endif()
    set(SWAP_OVERLOADS_LINK_MODES ${SWAP_OVERLOADS_LINK_MODES} PARENT_SCOPE)
endfunction()

# Sets out_var to TRUE where the compiler's libgcc, in a directory named
# after its GCC version (/usr/lib/gcc/x86_64-linux-gnu/14/libgcc.a), is GCC
# 13 or later, and runtime_var to its path; compiler-rt counts as not eager.
function(swap_overloads_eager_unwind_registration out_var runtime_var)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    execute_process(
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -print-libgcc-file-name
        OUTPUT_VARIABLE libgcc
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
        RESULT_VARIABLE status)
    get_filename_component(version "${libgcc}" DIRECTORY)
    get_filename_component(version "${version}" NAME)
    set(${runtime_var} "${libgcc}" PARENT_SCOPE)
    if(status EQUAL 0 AND libgcc MATCHES "/libgcc\\.a$" AND version MATCHES "^([0-9]+)")
        if(CMAKE_MATCH_1 GREATER_EQUAL 13)
            set(${out_var} TRUE PARENT_SCOPE)
            return()
        endif()
    endif()
    set(${out_var} FALSE PARENT_SCOPE)
endfunction()

set(SWAP_OVERLOADS_LINK_MODES dynamic)
set(SWAP_OVERLOADS_LINK_MODE dynamic)
# Whether static modes are checked at all, by the chain or the benchmark.
set(SWAP_OVERLOADS_LINK_CHECKS FALSE)

string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
set(SWAP_OVERLOADS_SANITIZED FALSE)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fsanitize=")
    set(SWAP_OVERLOADS_SANITIZED TRUE)
endif()

if(NOT SWAP_OVERLOADS_STATIC)
    message(STATUS "swap-overloads: links normally, as SWAP_OVERLOADS_STATIC is OFF")
elseif(SWAP_OVERLOADS_SANITIZED)
    # g++ links -static-pie with a sanitizer, and that program stops in the
    # sanitizer's start-up, which no link check sees.
    message(STATUS "swap-overloads: links normally, as the sanitizers' runtimes need the dynamic loader")
else()
    set(SWAP_OVERLOADS_LINK_CHECKS TRUE)
    # The cached checks run again whenever the compiler or flags change
    # (-flto or a sysroot added to a build can make a mode stop linking).
    set(inputs
        "${CMAKE_CXX_COMPILER}" "${CMAKE_CXX_COMPILER_VERSION}" "${CMAKE_SYSROOT}"
        "${CMAKE_CXX_FLAGS}" "${CMAKE_CXX_FLAGS_${config}}"
        "${CMAKE_EXE_LINKER_FLAGS}" "${CMAKE_EXE_LINKER_FLAGS_${config}}")
    string(SHA256 inputs "${inputs}")
    if(NOT inputs STREQUAL "${SWAP_OVERLOADS_LINK_CHECKS_INPUTS}")
        foreach(var IN ITEMS STATIC STATIC_PIE STATIC_PIE_RELR)
            unset(SWAP_OVERLOADS_LINKS_${var} CACHE)
        endforeach()
        set(SWAP_OVERLOADS_LINK_CHECKS_INPUTS "${inputs}" CACHE INTERNAL
            "The compiler and flags the link mode checks ran with")
    endif()

    swap_overloads_eager_unwind_registration(eager runtime)
    if(eager)
        set(chain static-pie-relr static-pie static dynamic)
        set(reason "its GCC runtime (${runtime}) registers unwind tables at the start of a -static program")
    else()
        set(chain static dynamic)
        set(reason "its GCC runtime (${runtime}) does not register unwind tables at start-up")
    endif()
    # Each mode is checked only once the one before it has failed.
    foreach(mode IN LISTS chain)
        if(NOT mode STREQUAL "dynamic")
            swap_overloads_check_link_mode(${mode})
        endif()
        if(mode IN_LIST SWAP_OVERLOADS_LINK_MODES)
            set(SWAP_OVERLOADS_LINK_MODE ${mode})
            break()
        endif()
        message(STATUS "swap-overloads: ${SWAP_OVERLOADS_LINK_DESCRIPTION_${mode}} does not link here, so the next mode is tried")
    endforeach()
    if(SWAP_OVERLOADS_LINK_MODE STREQUAL "dynamic")
        message(STATUS "swap-overloads: no static link works here, so the program links normally")
    else()
        message(STATUS "swap-overloads: links ${SWAP_OVERLOADS_LINK_DESCRIPTION_${SWAP_OVERLOADS_LINK_MODE}}, since ${reason}")
    endif()
endif()
