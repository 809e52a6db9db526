# Before the compiler is tested, links an empty program with the sanitizer
# flags of CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS; where clang's
# sanitizer runtime is not installed, stops naming its Debian package. CMake's
# own compiler test would fail too, but with the linker's error alone.
#
# Read through CMAKE_PROJECT_TOP_LEVEL_INCLUDES (the sanitize preset), which
# includes it in the first project() call, before any language is enabled.

if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    return()
endif()
set(compiler "${CMAKE_CXX_COMPILER}")
if(NOT compiler)
    set(compiler "$ENV{CXX}")
endif()
find_program(SWAP_OVERLOADS_SANITIZER_CXX NAMES "${compiler}" NO_CACHE)
if(NOT SWAP_OVERLOADS_SANITIZER_CXX)
    # CMake's compiler search names the missing compiler itself.
    return()
endif()

set(dir "${CMAKE_BINARY_DIR}/CMakeFiles/sanitizer-runtime")
file(WRITE "${dir}/empty.cpp" "int main() { return 0; }\n")
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
execute_process(COMMAND "${SWAP_OVERLOADS_SANITIZER_CXX}" ${flags} "${dir}/empty.cpp" -o "${dir}/empty"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0 OR NOT output MATCHES "libclang_rt")
    return()
endif()
execute_process(COMMAND "${SWAP_OVERLOADS_SANITIZER_CXX}" --version OUTPUT_VARIABLE version ERROR_QUIET)
string(REGEX MATCH "clang version ([0-9]+)" version "${version}")
set(package "libclang-rt-${CMAKE_MATCH_1}-dev")
string(REGEX MATCH "[^\n]*libclang_rt[^\n]*" missing "${output}")
message(FATAL_ERROR "sanitize: ${SWAP_OVERLOADS_SANITIZER_CXX} links no program with ${CMAKE_CXX_FLAGS}: "
    "its sanitizer runtime is not installed (${missing}).\n"
    "Install Debian's ${package}: apt-get install --no-install-recommends ${package}")
