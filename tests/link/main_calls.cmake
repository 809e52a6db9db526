# Included by link.calls and by the calls target, which read the same
# object: main.cpp built at -O0 with -ffunction-sections and without LTO
# (main-object, in the top-level CMakeLists.txt). Unoptimised, each call main
# makes is a relocation of main's own section against the function it calls,
# on every architecture and with every compiler: none is inlined, cloned or
# dropped.

include("${CMAKE_CURRENT_LIST_DIR}/demangled.cmake")

# Sets out_var to the exchanges main calls, in order: each function whose
# name holds "swap" (the overloads, std::swap or a member swap alike),
# demangled, with the library's spelling of std::string folded. Stops with a
# message that starts with who where the object cannot be read.
function(read_main_calls who readelf object out_var)
    # The C locale keeps readelf's headings in English, which the search
    # below reads.
    set(ENV{LC_ALL} C)
    execute_process(
        COMMAND "${readelf}" --wide --relocs --demangle "${object}"
        OUTPUT_VARIABLE relocations
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${who}: ${readelf} cannot read ${object}:\n${errors}")
    endif()

    # main's section: .text.main, or g++'s .text.startup.main; .rel or .rela
    # after the target's kind of relocation. It ends at the next blank line.
    string(REGEX MATCH
        "\nRelocation section '\\.rela?\\.text(\\.startup)?\\.main'[^\n]*\n(([^\n]+\n)*)"
        section "\n${relocations}")
    if(NOT section)
        message(FATAL_ERROR "${who}: ${object} has no relocations for main's own section:\n"
            "${relocations}")
    endif()
    set(entries "${CMAKE_MATCH_2}")

    string(REGEX MATCHALL "[^\n]*[Ss]wap[^\n]*" lines "${entries}")
    set(found)
    foreach(line IN LISTS lines)
        # A relocation's symbol follows its type (R_...) and value, and is
        # followed by its addend.
        string(REGEX REPLACE "^.* R_[A-Z0-9_]+ +[0-9a-f]+ +" "" line "${line}")
        string(REGEX REPLACE " *[-+] *(0x)?[0-9a-f]+$" "" line "${line}")
        fold_string_spelling(line)
        list(APPEND found "${line}")
    endforeach()
    set(${out_var} "${found}" PARENT_SCOPE)
endfunction()
