# Checks that a document's copy of the program's output is the golden
# output, byte for byte, and that the counts its prose gives are the golden
# output's, so that the documents cannot drift from what the program writes:
#
#   cmake -DDOCUMENT=<file> -DFORMAT=<markdown|mdoc> -DGOLDEN=<file>
#         -DWORK_DIR=<dir> -P check_output_copy.cmake
#
# The copy is the first literal block of the output's section:
#   markdown  the first ```text block after the "## Output" heading
#   mdoc      the first .Bd -literal block after ".Sh OUTPUT"
# The prose between the heading and the copy must say "<Count> lines" and
# "<count> bytes"; every "wc -c" example must show the byte count.

cmake_policy(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CompareFiles.cmake")
require_variables(DOCUMENT FORMAT GOLDEN WORK_DIR)

if(FORMAT STREQUAL "markdown")
    set(section "\n## Output\n")
    set(opening "\n```text\n")
    set(closing "\n```\n")
elseif(FORMAT STREQUAL "mdoc")
    set(section "\n.Sh OUTPUT\n")
    set(opening "\n.Bd -literal -offset indent\n")
    set(closing "\n.Ed\n")
else()
    message(FATAL_ERROR "check_output_copy.cmake: no such format: ${FORMAT}")
endif()

# Sets out_var to the position in text just after the first needle at or
# after from, or stops with a message naming what is missing.
function(find_after text needle from out_var)
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${needle}" at)
    if(at EQUAL -1)
        string(STRIP "${needle}" shown)
        message(FATAL_ERROR "${DOCUMENT} has no \"${shown}\" where its output's copy should be")
    endif()
    string(LENGTH "${needle}" length)
    math(EXPR after "${from} + ${at} + ${length}")
    set(${out_var} ${after} PARENT_SCOPE)
endfunction()

file(READ "${DOCUMENT}" text)
set(text "\n${text}")
find_after("${text}" "${section}" 0 in_section)
find_after("${text}" "${opening}" ${in_section} block_start)
# The block's last line feed belongs to the copy, so the search for the
# closing line starts one character early.
math(EXPR search_from "${block_start} - 1")
find_after("${text}" "${closing}" ${search_from} block_end)
string(LENGTH "${closing}" closing_length)
math(EXPR copy_length "${block_end} - ${closing_length} + 1 - ${block_start}")
string(SUBSTRING "${text}" ${block_start} ${copy_length} copy)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${DOCUMENT}" NAME)
set(copy_file "${WORK_DIR}/${name}.output.txt")
file(WRITE "${copy_file}" "${copy}")

same_bytes(same "${copy_file}" "${GOLDEN}")
if(NOT same)
    # As the e2e cases show theirs: a unified diff, golden first.
    shown_difference(shown "${GOLDEN}" "golden ${GOLDEN}" "${copy_file}" "copy in ${DOCUMENT}")
    message(NOTICE "${shown}")
    message(FATAL_ERROR "The output shown in ${DOCUMENT} is not the golden output ${GOLDEN} "
        "(the diff above); after a change of the output, copy the golden output there.")
endif()

# The counts, from the golden output.
file(SIZE "${GOLDEN}" golden_bytes)
file(READ "${GOLDEN}" golden_text)
string(REGEX MATCHALL "\n" feeds "${golden_text}")
list(LENGTH feeds golden_lines)
set(number_words one two three four five six seven eight nine ten eleven twelve
    thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty)
math(EXPR word_index "${golden_lines} - 1")
list(GET number_words ${word_index} lines_word)

math(EXPR prose_length "${block_start} - ${in_section}")
string(SUBSTRING "${text}" ${in_section} ${prose_length} prose)
string(TOLOWER "${prose}" prose_lower)
set(failures)
if(NOT prose_lower MATCHES "(^|[^a-z])${lines_word} lines")
    list(APPEND failures "its output section does not say \"${lines_word} lines\"")
endif()
string(REGEX MATCHALL "[0-9]+ bytes" byte_counts "${prose}")
if(NOT byte_counts STREQUAL "${golden_bytes} bytes")
    list(APPEND failures
        "its output section gives \"${byte_counts}\", not \"${golden_bytes} bytes\"")
endif()
string(REGEX MATCHALL "wc -c\n[^\n]*" counted "${text}")
foreach(example IN LISTS counted)
    string(REGEX REPLACE "^wc -c\n" "" shown "${example}")
    if(NOT shown STREQUAL "${golden_bytes}")
        list(APPEND failures "its \"wc -c\" example shows \"${shown}\", not ${golden_bytes}")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "${DOCUMENT} does not give the golden output's counts, "
        "${golden_lines} lines and ${golden_bytes} bytes (${GOLDEN}):\n  ${report}")
endif()
