# Cross-compiles for the Debian architecture SWAP_OVERLOADS_ARCH, one of
# cmake/cross-architectures.txt, with Debian's g++-<triplet>, and runs what
# it builds under qemu-user, or directly where this machine runs it (i386 on
# x86-64):
#
#   SWAP_OVERLOADS_ARCH=armhf cmake --workflow --preset ci-cross

# CMake reads this file again for each compile check, with only these.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SWAP_OVERLOADS_ARCH SWAP_OVERLOADS_TRIPLET)

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../cross-architectures.txt" architectures REGEX "^[a-z0-9]+$")
if(NOT SWAP_OVERLOADS_ARCH IN_LIST architectures)
    list(JOIN architectures ", " architectures)
    message(FATAL_ERROR "debian-cross: SWAP_OVERLOADS_ARCH is '${SWAP_OVERLOADS_ARCH}', not one of "
        "${architectures} (cmake/cross-architectures.txt); e.g. SWAP_OVERLOADS_ARCH=arm64 cmake --workflow --preset ci-cross")
endif()
# CMake goes on after an error here, and would blame the build tool and the
# compiler too; set for this configure alone (CMake, which answers --version,
# as the build tool), they leave the error above the only one.
macro(swap_overloads_cross_stop)
    set(CMAKE_MAKE_PROGRAM "${CMAKE_COMMAND}")
    set(CMAKE_CXX_COMPILER "none, the toolchain stopped")
endmacro()

# What is missing is gathered, so that one error names every package.
set(missing)
if(NOT SWAP_OVERLOADS_TRIPLET)
    execute_process(COMMAND dpkg-architecture -A "${SWAP_OVERLOADS_ARCH}" -qDEB_TARGET_GNU_TYPE
        OUTPUT_VARIABLE SWAP_OVERLOADS_TRIPLET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        # Without dpkg-architecture, the compiler's name is not known yet.
        swap_overloads_cross_stop()
        message(FATAL_ERROR "debian-cross: ${SWAP_OVERLOADS_ARCH} needs Debian's dpkg-dev, for its GNU triplet: "
            "apt-get install --no-install-recommends dpkg-dev; configure then names the compiler and emulator it needs")
    endif()
endif()
set(triplet "${SWAP_OVERLOADS_TRIPLET}")
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${triplet}")
set(CMAKE_SYSTEM_NAME Linux)

find_program(SWAP_OVERLOADS_CROSS_CXX "${triplet}-g++")
if(NOT SWAP_OVERLOADS_CROSS_CXX)
    list(APPEND missing "g++-${triplet}")
endif()
set(CMAKE_CXX_COMPILER "${SWAP_OVERLOADS_CROSS_CXX}")
# The link tests read the program with the target's own binutils.
find_program(CMAKE_NM "${triplet}-nm")
find_program(CMAKE_READELF "${triplet}-readelf")

# x86-64 runs i386 programs itself, on its own x87 unit, once the i386
# loader and C++ library are there.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
    if(NOT EXISTS /lib/ld-linux.so.2)
        list(APPEND missing libc6-i386)
    endif()
    if(NOT EXISTS /usr/lib32/libstdc++.so.6)
        list(APPEND missing lib32stdc++6)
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
        list(APPEND missing qemu-user)
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${SWAP_OVERLOADS_QEMU}" -L "/usr/${triplet}")
endif()
if(missing)
    list(JOIN missing " " missing)
    swap_overloads_cross_stop()
    message(FATAL_ERROR "debian-cross: ${SWAP_OVERLOADS_ARCH} needs Debian's ${missing}: "
        "apt-get install --no-install-recommends ${missing}")
endif()

# No find root, as in Debian's own cross toolchain files (cmake's
# debtoolchainfilegen): CMake takes the target's multiarch directory from the
# cross compiler (CMAKE_LIBRARY_ARCHITECTURE), so find_package looks in
# /usr/lib/<multiarch>/cmake, where libgtest-dev:ARCH puts GoogleTest, and
# never in the host's. Without that package, the tests build GoogleTest from
# its sources for the target, as configure says.
