# Cross-compiles for the Debian architecture SWAP_OVERLOADS_ARCH, one of
# cmake/cross-architectures.txt, with Debian's g++-<triplet>, and runs what
# it builds under qemu-user, or directly where this machine runs it (i386 on
# x86-64):
#
#   SWAP_OVERLOADS_ARCH=armhf cmake --workflow --preset cross

# CMake reads this file again for each compile check, with only these.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SWAP_OVERLOADS_ARCH SWAP_OVERLOADS_TRIPLET)

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../cross-architectures.txt" architectures REGEX "^[a-z0-9]+$")
if(NOT SWAP_OVERLOADS_ARCH IN_LIST architectures)
    list(JOIN architectures ", " architectures)
    message(FATAL_ERROR "debian-cross: SWAP_OVERLOADS_ARCH is '${SWAP_OVERLOADS_ARCH}', not one of "
        "${architectures} (cmake/cross-architectures.txt); e.g. SWAP_OVERLOADS_ARCH=arm64 cmake --workflow --preset cross")
endif()
if(NOT SWAP_OVERLOADS_TRIPLET)
    execute_process(COMMAND dpkg-architecture -A "${SWAP_OVERLOADS_ARCH}" -qDEB_TARGET_GNU_TYPE
        OUTPUT_VARIABLE SWAP_OVERLOADS_TRIPLET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "debian-cross: dpkg-architecture gives no GNU triplet for ${SWAP_OVERLOADS_ARCH} (Debian: dpkg-dev)")
    endif()
endif()
set(triplet "${SWAP_OVERLOADS_TRIPLET}")
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${triplet}")
set(CMAKE_SYSTEM_NAME Linux)

find_program(SWAP_OVERLOADS_CROSS_CXX "${triplet}-g++")
if(NOT SWAP_OVERLOADS_CROSS_CXX)
    message(FATAL_ERROR "debian-cross: ${triplet}-g++ is not installed (Debian: g++-${triplet})")
endif()
set(CMAKE_CXX_COMPILER "${SWAP_OVERLOADS_CROSS_CXX}")
# The link tests read the program with the target's own binutils.
find_program(CMAKE_NM "${triplet}-nm")
find_program(CMAKE_READELF "${triplet}-readelf")

# Headers, libraries and packages from the target's tree only, so that the
# host's GoogleTest is never picked up; programs from the host.
set(CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# x86-64 runs i386 programs itself, on its own x87 unit, once the i386
# loader and C++ library are there.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
    if(NOT EXISTS /lib/ld-linux.so.2 OR NOT EXISTS /usr/lib32/libstdc++.so.6)
        message(FATAL_ERROR "debian-cross: i386 programs run here once libc6-i386 and lib32stdc++6 are installed")
    endif()
else()
    # qemu's emulators bear its own names for some processors; -L points
    # them at the target's loader and libraries.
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
