# The ways the start-up benchmark links a program, and what it knows about
# why they start differently; bench/CMakeLists.txt includes it.
#
# The static modes differ by GCC's start files, which clang++ and libc++
# builds link too:
#   - crtbeginT.o starts every -static program. From GCC 13 it registers the
#     unwind tables at start-up, and libgcc walks every frame description in
#     them: with libstdc++ linked in, most of the process's instructions.
#     Before GCC 13 it only queues them, and -static, which relocates
#     nothing, starts cheapest.
#   - -static-pie starts from crtbeginS.o, which finds the tables through
#     PT_GNU_EH_FRAME only when an exception needs them; it relocates itself,
#     and packed relative relocations (DT_RELR, glibc 2.36) shrink that.
# Linked normally, the loader relocates the C++ library instead.
#
# After include(): SWAP_OVERLOADS_LINK_MODES, every static mode that links
# here and dynamic; swap_overloads_link_as(<target> <mode>).

include(CheckLinkerFlag)

set(SWAP_OVERLOADS_LINK_OPTIONS_static -static)
set(SWAP_OVERLOADS_LINK_OPTIONS_static-pie -static-pie)
set(SWAP_OVERLOADS_LINK_OPTIONS_static-pie-relr -static-pie LINKER:-z,pack-relative-relocs)
set(SWAP_OVERLOADS_LINK_OPTIONS_dynamic "")

set(SWAP_OVERLOADS_LINK_MODES "")
foreach(mode IN ITEMS static static-pie static-pie-relr)
    string(MAKE_C_IDENTIFIER "SWAP_OVERLOADS_LINKS_${mode}" result)
    # A static-pie program is built from position-independent objects. A
    # linker may only warn of an option it ignores (riscv64's ld 2.44 does
    # with -z pack-relative-relocs), and the mode would link as another one.
    set(CMAKE_REQUIRED_FLAGS "")
    if(mode MATCHES "^static-pie")
        set(CMAKE_REQUIRED_FLAGS -fPIE)
    endif()
    check_linker_flag(CXX "${SWAP_OVERLOADS_LINK_OPTIONS_${mode}};LINKER:--fatal-warnings" ${result})
    if(${result})
        list(APPEND SWAP_OVERLOADS_LINK_MODES ${mode})
    endif()
endforeach()
list(APPEND SWAP_OVERLOADS_LINK_MODES dynamic)

# Links target in mode, one of SWAP_OVERLOADS_LINK_MODES.
function(swap_overloads_link_as target mode)
    if(mode MATCHES "^static-pie")
        set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    endif()
    target_link_options(${target} PRIVATE ${SWAP_OVERLOADS_LINK_OPTIONS_${mode}})
endfunction()
