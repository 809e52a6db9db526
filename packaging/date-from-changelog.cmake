# Checks that the changelog's newest entry is the version being packed, and
# dates the packages by that entry: its time becomes SOURCE_DATE_EPOCH,
# unless the environment gives one. CPack stamps every file with that time,
# so two packs of the same sources give the same bytes.
#
# CPack runs it before each package, from CPACK_PRE_BUILD_SCRIPTS.

cmake_policy(VERSION 3.25)

file(STRINGS "${CPACK_SWAP_OVERLOADS_CHANGELOG}" heading LIMIT_COUNT 1)
set(version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT heading MATCHES "^swap-overloads \\(([^)]*)\\) ")
    message(FATAL_ERROR "${CPACK_SWAP_OVERLOADS_CHANGELOG} does not begin with an entry: ${heading}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${CPACK_SWAP_OVERLOADS_CHANGELOG}'s newest entry is ${CMAKE_MATCH_1}, "
        "but the version being packed is ${version}: add an entry for it")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()

# The entry's trailer: " -- Name <address>  Mon, 21 Dec 2026 00:00:00 +0000".
file(STRINGS "${CPACK_SWAP_OVERLOADS_CHANGELOG}" trailer REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT trailer MATCHES
        ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${CPACK_SWAP_OVERLOADS_CHANGELOG}: the newest entry's date cannot be read: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
set(year ${CMAKE_MATCH_3})
math(EXPR seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
if(month EQUAL 0)
    message(FATAL_ERROR "${CPACK_SWAP_OVERLOADS_CHANGELOG}: no such month in the newest entry's date: ${trailer}")
endif()

# Days since 1970-01-01 of a date in the proleptic Gregorian calendar,
# counted in 400-year eras of 146097 days that begin on 1 March.
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month_from_march "${month} + 9")
else()
    math(EXPR month_from_march "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")

math(EXPR epoch "${days} * 86400 + ${seconds_of_day} - ${offset}")
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
message(STATUS "CPack: SOURCE_DATE_EPOCH=${epoch}, from the newest entry of ${CPACK_SWAP_OVERLOADS_CHANGELOG}")
