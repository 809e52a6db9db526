# Starts the program once, the way CASE says, and checks its output byte for
# byte, its standard error and its exit status.
#
#   cmake -DPROGRAM=<binary> -DCASE=<case> -DGOLDEN=<file> -DWORK_DIR=<dir>
#         [-DEMULATOR=<command>] [-DENV=<env> -DMKFIFO=<mkfifo>] -P run_program.cmake
#
# EMULATOR, a list, starts the program where it cannot run by itself (a
# cross build's qemu). ENV and MKFIFO, coreutils' env and mkfifo, are needed
# by the broken-pipe and environment cases only. The locale cases pass with
# or without the locale installed (Debian: locales-all): a program that
# took it up would print 1,999 where it is, and abort where it is not.
#
# Cases where the output has a reader:
#   plain            no arguments
#   arguments        arguments, which the program ignores
#   stdin-closed     standard input closed
#   stdin-empty      standard input empty
#   locale-lang      LANG names a locale whose decimal separator is a comma
#   locale-lc-all    LC_ALL names it, over a LANG of C
#   environment-odd  a long, odd environment: a value of 64 KiB, bytes that
#                    are no UTF-8, an empty value, LC_NUMERIC in German
# Cases where it has none, which must end in a write error that says why:
#   dev-full         standard output is /dev/full: no space left on device
#   stdout-closed    standard output closed: a bad file descriptor
#   sigpipe          standard output is a pipe whose reader is gone: killed
#                    by SIGPIPE, as other commands are, with nothing said
#   sigpipe-ignored  the same, started with SIGPIPE ignored: the write fails
#                    instead, and the error names the broken pipe

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/RequireVariables.cmake")
require_variables(PROGRAM CASE GOLDEN WORK_DIR)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(out "${WORK_DIR}/stdout.txt")
set(err "${WORK_DIR}/stderr.txt")
set(input_file)
set(expected_status 0)
set(error_line "swap-overloads: write error")

set(program ${EMULATOR} "${PROGRAM}")

if(CASE STREQUAL "plain")
    set(command ${program})
elseif(CASE STREQUAL "arguments")
    set(command ${program} --help -x 42 "two words" "*")
elseif(CASE STREQUAL "stdin-closed")
    set(command /bin/sh -c "exec \"$@\" <&-" sh ${program})
elseif(CASE STREQUAL "stdin-empty")
    set(command ${program})
    set(input_file INPUT_FILE /dev/null)
elseif(CASE STREQUAL "locale-lang")
    require_variables(ENV)
    set(command "${ENV}" -u LC_ALL LANG=de_DE.UTF-8 ${program})
elseif(CASE STREQUAL "locale-lc-all")
    require_variables(ENV)
    set(command "${ENV}" LANG=C LC_ALL=de_DE.UTF-8 ${program})
elseif(CASE STREQUAL "environment-odd")
    require_variables(ENV)
    # The shell builds what CMake cannot hold: bytes that are no UTF-8.
    set(odd_script [[
long=$(printf '%065536d' 0)
exec "$ENV_PROGRAM" -u LC_ALL "LONG=$long" "$(printf 'BYTES=\377\376\001')" EMPTY= \
    LC_NUMERIC=de_DE.UTF-8 LANGUAGE=de POSIXLY_CORRECT=1 "$@"
]])
    set(command "${CMAKE_COMMAND}" -E env "ENV_PROGRAM=${ENV}" /bin/sh -c "${odd_script}" sh ${program})
elseif(CASE STREQUAL "dev-full")
    set(command ${program})
    set(out /dev/full)
    set(expected_status 1)
    set(expected_stderr "${error_line}: No space left on device\n")
elseif(CASE STREQUAL "stdout-closed")
    # Without LD_PRELOAD: a preloaded library (libfaketime, which reprotest's
    # time variation preloads) can open a file as the program starts, get
    # descriptor 1, and so give the program a standard output after all.
    set(command /bin/sh -c "unset LD_PRELOAD && exec \"$@\" >&-" sh ${program})
    set(expected_status 1)
    set(expected_stderr "${error_line}: Bad file descriptor\n")
elseif(CASE MATCHES "^sigpipe")
    require_variables(ENV MKFIFO)
    # The pipe's reader is gone before the program starts, so its first write
    # finds none; no race with a reader that is still closing. A reader opens
    # the FIFO and exits at once; the shell opens the FIFO's write end, which
    # waits for that reader, then waits for the reader to exit, and only then
    # starts the program with that end as its standard output. env sets the
    # program's SIGPIPE whatever the caller's was: a shell cannot undo a
    # signal ignored on entry.
    set(fifo "${WORK_DIR}/pipe")
    execute_process(COMMAND "${MKFIFO}" "${fifo}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "run_program.cmake: ${MKFIFO} cannot make ${fifo}")
    endif()
    if(CASE STREQUAL "sigpipe")
        set(signal --default-signal=PIPE)
        # execute_process names the signal that ended a process; a shell
        # would say 141, 128 and its number.
        set(expected_status SIGPIPE)
        set(expected_stderr "")
    else()
        set(signal --ignore-signal=PIPE)
        set(expected_status 1)
        set(expected_stderr "${error_line}: Broken pipe\n")
    endif()
    # (Lines, not semicolons, part the script's commands: a semicolon would
    # split it in the list.)
    set(pipe_script [[
fifo=$1
shift
: <"$fifo" &
exec 3>"$fifo"
wait $!
exec "$@" >&3 3>&-
]])
    set(command /bin/sh -c "${pipe_script}" sh "${fifo}" "${ENV}" ${signal} ${program})
else()
    message(FATAL_ERROR "run_program.cmake: unknown CASE '${CASE}'")
endif()

execute_process(COMMAND ${command}
    ${input_file}
    OUTPUT_FILE "${out}"
    ERROR_FILE "${err}"
    RESULT_VARIABLE status)

file(READ "${err}" stderr_text)
set(failures)

if(NOT status STREQUAL expected_status)
    list(APPEND failures "exit status is '${status}', expected ${expected_status}")
endif()

if(expected_status EQUAL 0)
    if(NOT stderr_text STREQUAL "")
        list(APPEND failures "standard error is not empty")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E compare_files "${out}" "${GOLDEN}"
        RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        file(READ "${out}" stdout_text)
        list(APPEND failures "standard output differs from ${GOLDEN}:\n${stdout_text}")
    endif()
elseif(NOT stderr_text STREQUAL expected_stderr)
    list(APPEND failures "standard error is not '${expected_stderr}'")
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "e2e.${CASE}:\n  ${report}\nstandard error was:\n${stderr_text}")
endif()
