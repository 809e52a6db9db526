# Reads the program's ELF headers and checks that it is linked in the mode
# the build chose (cmake/LinkMode.cmake):
#
#   cmake -DREADELF=<readelf> -DPROGRAM=<binary> -DMODE=<mode> -P check_link_mode.cmake
#
#   static           an executable at a fixed address, with no loader
#   static-pie       position-independent, with no loader
#   static-pie-relr  the same, its relative relocations packed (DT_RELR)
#   dynamic          started by the dynamic loader

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(READELF PROGRAM MODE)

execute_process(
    COMMAND "${READELF}" --wide --file-header --program-headers --dynamic "${PROGRAM}"
    OUTPUT_VARIABLE headers
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "link.mode: ${READELF} cannot read ${PROGRAM}:\n${errors}")
endif()

if(NOT headers MATCHES "Type: +([A-Z]+)")
    message(FATAL_ERROR "link.mode: no ELF type in the headers of ${PROGRAM}:\n${headers}")
endif()
set(type ${CMAKE_MATCH_1})
string(FIND "${headers}" "INTERP" at)
set(loader NO)
if(at GREATER_EQUAL 0)
    set(loader YES)
endif()
string(FIND "${headers}" "(RELR)" at)
set(relr NO)
if(at GREATER_EQUAL 0)
    set(relr YES)
endif()

# Per mode: ELF type, loader, packed relocations ("" where either will do).
set(expect_static "EXEC;NO;NO")
set(expect_static-pie "DYN;NO;NO")
set(expect_static-pie-relr "DYN;NO;YES")
set(expect_dynamic ";YES;")
if(NOT DEFINED expect_${MODE})
    message(FATAL_ERROR "link.mode: ${MODE} is not a link mode")
endif()
list(GET expect_${MODE} 0 want_type)
list(GET expect_${MODE} 1 want_loader)
list(GET expect_${MODE} 2 want_relr)

set(found "type ${type}, loader ${loader}, packed relocations ${relr}")
if((NOT want_type STREQUAL "" AND NOT type STREQUAL want_type)
        OR NOT loader STREQUAL want_loader
        OR (NOT want_relr STREQUAL "" AND NOT relr STREQUAL want_relr))
    message(FATAL_ERROR "link.mode: ${PROGRAM} is not linked ${MODE}: ${found}")
endif()
message(STATUS "link.mode: ${MODE}: ${found}")
