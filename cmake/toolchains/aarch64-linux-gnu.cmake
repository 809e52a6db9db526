# Cross-compiles for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu,
# and runs what it builds, the tests included, under qemu-user:
#
#   cmake --workflow --preset aarch64

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Headers, libraries and packages come from the target's tree only, so the
# host's GoogleTest, built for x86-64, is never picked up; programs, such as
# nm, come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user runs the target's programs; -L points it at the target's dynamic
# loader and libraries, which the tests, linked normally, need.
find_program(SWAP_OVERLOADS_QEMU NAMES qemu-aarch64 qemu-aarch64-static)
if(NOT SWAP_OVERLOADS_QEMU)
    message(FATAL_ERROR "aarch64: qemu-aarch64 is not installed (Debian: qemu-user)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${SWAP_OVERLOADS_QEMU}" -L /usr/aarch64-linux-gnu)
