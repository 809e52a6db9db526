# Builds the object target of one example of does-not-compile/ and passes
# only when the compile fails with the diagnostic the example is there to
# show:
#
#   cmake -DCASE=<name> -DSOURCE=<example.cpp> -DCOMPILER_ID=<CMAKE_CXX_COMPILER_ID>
#         -DBUILD_DIR=<build> -DTARGET=<target> -DCONFIG=<configuration>
#         -P check_diagnostic.cmake
#
# CONFIG may be empty, in a single-configuration build without a build type.
#
# Each example has a list per compiler, <name>_<compiler id>, without which
# it fails (any error would pass). Each entry is the words of one diagnostic
# line, in order, " ... " for anything between, as compilers reword the rest;
# "A => B" expects B only where A is there (g++ 14 prints it, 12 does not).
# clang++ lists all five overloads and why each is not viable; g++ the near
# matches, or where one alone is near, that one's error and its argument.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(CASE SOURCE COMPILER_ID BUILD_DIR TARGET)

# mySwap(i1, d1): an int and a double.
set(mixed-types_GNU
    "no matching function for call to 'mySwap(int&, double&)'"
    "bind ... 'int&' ... 'double'"
    "bind ... 'double&' ... 'int'"
    "bind ... 'char&' ... 'double'"
    "bind ... 'bool&' ... 'double'"
    "candidate ... 'void mySwap(std::string&, std::string&)' => no known conversion ... 'int' to 'std::string&'")
set(mixed-types_Clang
    "no matching function for call to 'mySwap'"
    "not viable ... 'int' to 'std::string &' ... 1st argument"
    "not viable ... 'double' to 'int &' ... 2nd argument"
    "not viable ... 'int' to 'double &' ... 1st argument"
    "not viable ... 'int' to 'char &' ... 1st argument"
    "not viable ... 'int' to 'bool &' ... 1st argument")

# mySwap(f1, f2): two floats.
set(outside-the-set_GNU
    "bind ... 'double&' ... 'float'"
    "argument 1 of 'void mySwap(double&, double&)'")
set(outside-the-set_Clang
    "no matching function for call to 'mySwap'"
    "not viable ... 'float' to 'std::string &' ... 1st argument"
    "not viable ... 'float' to 'int &' ... 1st argument"
    "not viable ... 'float' to 'double &' ... 1st argument"
    "not viable ... 'float' to 'char &' ... 1st argument"
    "not viable ... 'float' to 'bool &' ... 1st argument")

# mySwap(i1, i2) with two constant ints.
set(constant_GNU
    "'int&' ... 'const int' ... discards qualifiers"
    "argument 1 of 'void mySwap(int&, int&)'")
set(constant_Clang
    "no matching function for call to 'mySwap'"
    "not viable ... 'const int' to 'std::string &' ... 1st argument"
    "not viable ... 1st argument ... 'const int' ... lose const qualifier"
    "not viable ... 'const int' to 'double &' ... 1st argument"
    "not viable ... 'const int' to 'char &' ... 1st argument"
    "not viable ... 'const int' to 'bool &' ... 1st argument")

# mySwap(i1, 2): a variable and a temporary.
set(temporary_GNU
    "bind ... 'int&' ... rvalue ... 'int'"
    "argument 2 of 'void mySwap(int&, int&)'")
set(temporary_Clang
    "no matching function for call to 'mySwap'"
    "not viable ... 'int' to 'std::string &' ... 1st argument"
    "not viable ... expects an lvalue ... 2nd argument"
    "not viable ... 'int' to 'double &' ... 1st argument"
    "not viable ... 'int' to 'char &' ... 1st argument"
    "not viable ... 'int' to 'bool &' ... 1st argument")

# The C locale keeps the messages in English and their quotes plain. The
# build's output is searched with any colours taken out, since a build may
# ask the compiler for them.
set(ENV{LC_ALL} C)
set(config_option)
if(CONFIG)
    set(config_option --config "${CONFIG}")
endif()
set(command ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target "${TARGET}" ${config_option} --verbose)
execute_process(
    COMMAND ${command}
    OUTPUT_VARIABLE diagnostic
    ERROR_VARIABLE diagnostic
    RESULT_VARIABLE status)
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" diagnostic "${diagnostic}")
list(JOIN command " " command)
message(STATUS "does-not-compile.${CASE}: ${command}\n${diagnostic}")

if(status EQUAL 0)
    message(FATAL_ERROR "does-not-compile.${CASE}: ${SOURCE} compiles, "
        "so it no longer shows what it is there to show")
endif()

# Checked after the compile, so that a new example's test shows the
# diagnostic its list is written from.
set(compiler "${COMPILER_ID}")
if(compiler STREQUAL "AppleClang")
    set(compiler Clang)
endif()
if(NOT DEFINED ${CASE}_${compiler})
    message(FATAL_ERROR "does-not-compile.${CASE}: no expectations for ${SOURCE} "
        "with the compiler ${COMPILER_ID}: give it a list ${CASE}_${compiler} in "
        "${CMAKE_CURRENT_LIST_FILE}, from the diagnostic above")
endif()
set(expected ${${CASE}_${compiler}})

# Whether a line of the diagnostic holds the given words, in their order.
function(says words result)
    string(REGEX REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1" pattern "${words}")
    string(REPLACE " \\.\\.\\. " "[^\n]*" pattern "${pattern}")
    if(diagnostic MATCHES "${pattern}")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

set(missing)
foreach(entry IN LISTS expected)
    set(words "${entry}")
    if(entry MATCHES "^(.*) => (.*)$")
        set(words "${CMAKE_MATCH_2}")
        says("${CMAKE_MATCH_1}" listed)
        if(NOT listed)
            continue()
        endif()
    endif()
    says("${words}" found)
    if(NOT found)
        string(APPEND missing "\n  ${words}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "does-not-compile.${CASE}: the compiler refuses ${SOURCE}, "
        "but no line of its diagnostic says${missing}")
endif()
