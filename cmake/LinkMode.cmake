# Chooses how the program is linked: the one place that decides it, and the
# one that every other part of the build asks.
#
# The program's whole run is start-up, and most of a dynamically linked
# start-up is the loader relocating the C++ runtime, so the default build
# links statically, in whichever static mode starts cheapest here. That
# depends on one property of the GCC runtime, which g++ and clang++ both
# link (its start files and libgcc), with libstdc++ and with libc++ alike:
#
#   Eager unwind registration. From GCC 13, the start file of a -static
#   program (crtbeginT.o) registers the program's unwind tables at start-up,
#   and libgcc then walks every frame description in them: with the C++
#   library linked in, most of the process's instructions. A -static-pie
#   program starts from crtbeginS.o instead, which registers nothing and
#   finds the tables through PT_GNU_EH_FRAME only when an exception needs
#   them, so it pays only for relocating itself, and packed relative
#   relocations (DT_RELR) make that smaller. Before GCC 13, registration only
#   queues the tables, and plain -static, with no relocation at all, is the
#   cheapest.
#
# An ordinary configure checks only the modes of its chain, in order, and
# stops at the first that links: on most machines one link check. The
# benchmark, which builds every mode, asks for the rest.
#
# After include(), these hold:
#
#   SWAP_OVERLOADS_LINK_MODES  the modes checked and found to link, of static,
#                              static-pie, static-pie-relr, and always dynamic
#   SWAP_OVERLOADS_LINK_MODE   the program's mode: the first of the chain
#                              below that links, or dynamic where
#                              SWAP_OVERLOADS_STATIC is OFF or the build is
#                              sanitized
#   SWAP_OVERLOADS_SANITIZED   whether the flags build with a sanitizer
#
# swap_overloads_link_as(<target> <mode>) links a target in a mode, and
# swap_overloads_check_every_link_mode() checks the modes the chain did not,
# adding those that link to SWAP_OVERLOADS_LINK_MODES.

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

# Checks whether mode links, once for the compiler and flags of this build
# (the result is cached), and adds it to SWAP_OVERLOADS_LINK_MODES, in the
# caller's scope, where it does.
function(swap_overloads_check_link_mode mode)
    string(TOUPPER "${mode}" var)
    string(REPLACE "-" "_" var "${var}")
    # A static-pie program is built from position-independent objects.
    if(mode MATCHES "^static-pie")
        set(CMAKE_REQUIRED_FLAGS -fPIE)
    endif()
    # A linker that does not know an option may only warn and ignore it, as
    # riscv64's ld 2.44 does with -z pack-relative-relocs; such a mode would
    # pass the check and link as another, so a warning fails the check.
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

# Checks every static mode the chain left unchecked, for the benchmark, which
# builds them all; nothing where the program links normally anyway.
function(swap_overloads_check_every_link_mode)
    if(SWAP_OVERLOADS_LINK_CHECKS)
        foreach(mode IN LISTS SWAP_OVERLOADS_STATIC_LINK_MODES)
            swap_overloads_check_link_mode(${mode})
        endforeach()
    endif()
    set(SWAP_OVERLOADS_LINK_MODES ${SWAP_OVERLOADS_LINK_MODES} PARENT_SCOPE)
endfunction()

# Sets out_var to TRUE where the GCC runtime the compiler links registers
# unwind tables eagerly (GCC 13 and later), and sets runtime_var to the
# libgcc it found. libgcc lives in the directory named after its GCC version,
# such as /usr/lib/gcc/x86_64-linux-gnu/14/libgcc.a; a compiler that links
# another runtime (compiler-rt) counts as not eager.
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
    # g++ refuses -static with a sanitizer, but links -static-pie with one,
    # and that program stops in the sanitizer's start-up: a link check alone
    # would not see it.
    message(STATUS "swap-overloads: links normally, as the sanitizers' runtimes need the dynamic loader")
else()
    set(SWAP_OVERLOADS_LINK_CHECKS TRUE)
    # A cached check is only as good as the compiler and flags it ran with:
    # flags added to an existing build (-flto, a sysroot, say) can make a
    # mode stop linking. So every check runs again whenever those change.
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
