# Cross-compiles for another Debian architecture with Debian's cross compiler
# for it, g++-<triplet>, and runs what it builds, the tests included, under
# qemu-user, or directly where this machine runs the target's programs
# itself (i386 on x86-64). SWAP_OVERLOADS_TRIPLET names the target by its
# GNU triplet; each architecture's preset in CMakePresets.json sets it:
#
#   cmake --workflow --preset armhf
#   cmake -B build/x --toolchain cmake/toolchains/debian-cross.cmake \
#         -DSWAP_OVERLOADS_TRIPLET=arm-linux-gnueabihf

# CMake reads this file again for each of its compile checks, and passes
# them only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SWAP_OVERLOADS_TRIPLET)

# The triplet becomes part of command names and paths, so it is held to a
# triplet's form.
if(NOT SWAP_OVERLOADS_TRIPLET MATCHES "^([a-z0-9_]+)-linux-gnu[a-z0-9]*$")
    message(FATAL_ERROR "debian-cross: SWAP_OVERLOADS_TRIPLET is '${SWAP_OVERLOADS_TRIPLET}', "
        "not the GNU triplet of a Linux target, such as aarch64-linux-gnu")
endif()
set(triplet "${SWAP_OVERLOADS_TRIPLET}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR "${CMAKE_MATCH_1}")

find_program(SWAP_OVERLOADS_CROSS_CXX "${triplet}-g++")
if(NOT SWAP_OVERLOADS_CROSS_CXX)
    message(FATAL_ERROR "debian-cross: ${triplet}-g++ is not installed (Debian: g++-${triplet})")
endif()
set(CMAKE_CXX_COMPILER "${SWAP_OVERLOADS_CROSS_CXX}")

# The link tests read the program with the target's own binutils, which
# come with its compiler.
find_program(CMAKE_NM "${triplet}-nm")
find_program(CMAKE_READELF "${triplet}-readelf")

# Headers, libraries and packages come from the target's tree only, so the
# host's GoogleTest, built for x86-64, is never picked up; programs come
# from the host.
set(CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# An x86-64 machine runs 32-bit x86 programs itself, on its own processor
# (and its own x87 unit). The tests are linked normally, so they need the
# i386 loader and C++ library, which Debian installs on amd64 as libc6-i386
# and lib32stdc++6.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
    if(NOT EXISTS /lib/ld-linux.so.2 OR NOT EXISTS /usr/lib32/libstdc++.so.6)
        message(FATAL_ERROR "debian-cross: this machine runs i386 programs once their loader "
            "and C++ library are installed (Debian: libc6-i386 and lib32stdc++6)")
    endif()
else()
    # Everything else runs under qemu-user, whose emulators bear qemu's own
    # name for the processor. -L points it at the target's dynamic loader
    # and libraries, which the tests, linked normally, need.
    set(qemu_cpu "${CMAKE_SYSTEM_PROCESSOR}")
    if(qemu_cpu MATCHES "^i[3-6]86$")
        set(qemu_cpu i386)
    elseif(qemu_cpu MATCHES "^powerpc(64|64le)?$")
        set(qemu_cpu "ppc${CMAKE_MATCH_1}")
    endif()
    find_program(SWAP_OVERLOADS_QEMU NAMES "qemu-${qemu_cpu}" "qemu-${qemu_cpu}-static")
    if(NOT SWAP_OVERLOADS_QEMU)
        message(FATAL_ERROR "debian-cross: qemu-${qemu_cpu} is not installed (Debian: qemu-user)")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${SWAP_OVERLOADS_QEMU}" -L "/usr/${triplet}")
endif()
