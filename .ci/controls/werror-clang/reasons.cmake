# Every exception with its reason. Each check or group that a clang-tidy
# configuration turns off (a "-name" of its Checks) must be named in the
# file's header, in an entry "#   name[, name...] [(note)]: reason", whose
# further lines are indented two more; each warning that a CMake file turns
# off (a -Wno- flag) must have a comment on its own line, or a comment line
# just above it. Fails naming each exception without its reason.
#
#   cmake -DFILES=<file>[,<file>...] -P reasons.cmake
#
# A file whose name ends in clang-tidy is read as clang-tidy's; any other as
# CMake's.

cmake_policy(VERSION 3.25)
string(REPLACE "," ";" FILES "${FILES}")
set(unexplained "")

# Sets out_var to the header entries of a clang-tidy file's lines, each
# joined into one line.
function(tidy_entries lines out_var)
    set(entries "")
    set(entry "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#     +(.*)$" AND NOT entry STREQUAL "")
            string(APPEND entry " ${CMAKE_MATCH_1}")
            continue()
        endif()
        if(NOT entry STREQUAL "")
            list(APPEND entries "${entry}")
            set(entry "")
        endif()
        if(line MATCHES "^#   ([^ ].*)$")
            set(entry "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT entry STREQUAL "")
        list(APPEND entries "${entry}")
    endif()
    set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS FILES)
    # Lines kept whole: a semicolon in one would split it.
    file(STRINGS "${file}" lines)
    list(TRANSFORM lines REPLACE ";" ",")
    if(file MATCHES "clang-tidy$")
        tidy_entries("${lines}" entries)
        # The Checks value: its line and the indented ones after it.
        set(checks "")
        set(in_checks NO)
        foreach(line IN LISTS lines)
            if(line MATCHES "^Checks:(.*)$")
                set(in_checks YES)
                set(line "${CMAKE_MATCH_1}")
            elseif(NOT line MATCHES "^[ \t]")
                set(in_checks NO)
            endif()
            if(in_checks)
                string(APPEND checks " ${line}")
            endif()
        endforeach()
        # Each "-name" that starts an item of the list.
        string(REGEX MATCHALL "(^|[ \t,'\">|])-[^ \t,'\">|]+" off "${checks}")
        list(TRANSFORM off REPLACE "^[^-]+" "")
        list(REMOVE_ITEM off "-*")
        foreach(check IN LISTS off)
            string(SUBSTRING "${check}" 1 -1 name)
            set(explained NO)
            foreach(entry IN LISTS entries)
                string(FIND "${entry}" ": " colon)
                if(colon EQUAL -1)
                    continue()
                endif()
                string(SUBSTRING "${entry}" 0 ${colon} names)
                math(EXPR after "${colon} + 2")
                string(SUBSTRING "${entry}" ${after} -1 reason)
                string(REGEX MATCHALL "[^ ,()]+" names "${names}")
                string(STRIP "${reason}" reason)
                if(name IN_LIST names AND NOT reason STREQUAL "")
                    set(explained YES)
                endif()
            endforeach()
            if(NOT explained)
                list(APPEND unexplained "${file} turns off ${check} without its reason in the header (\"#   ${name}: why\")")
            endif()
        endforeach()
    else()
        set(previous "")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^[ \t]*#" AND line MATCHES "(^|[ \t\"])(-Wno-[^ \t\")]+)")
                set(flag "${CMAKE_MATCH_2}")
                if(NOT line MATCHES "#[ \t]*[^ \t]" AND NOT previous MATCHES "^[ \t]*#[ \t]*[^ \t]")
                    list(APPEND unexplained "${file} turns off a warning, ${flag}, without its reason beside it (\"# why\")")
                endif()
            endif()
            set(previous "${line}")
        endforeach()
    endif()
endforeach()

if(unexplained)
    list(JOIN unexplained "\n  " unexplained)
    message(FATAL_ERROR "reasons: an exception without its reason:\n  ${unexplained}\n")
endif()
message(STATUS "reasons: every exception in ${FILES} has its reason")
