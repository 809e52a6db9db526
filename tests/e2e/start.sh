#!/bin/sh
# Starts a program the way an end-to-end case says, for run_case.cmake,
# which keeps what the program writes and how it ends; or checks cases.
#
#   sh start.sh CASE WORK_DIR COMMAND...   COMMAND: the program, after any emulator
#   sh start.sh --check CASE...            each CASE a folder of tests/e2e/cases/
#
# A case is a folder; each file in it is optional unless said:
#   args     the program's arguments, one a line
#   env      env(1)'s operands, one a line: NAME=VALUE, --unset=NAME,
#            --default-signal=PIPE, --ignore-signal=PIPE
#   stdin    the bytes of its standard input; without it, the runner's own
#   connect  where a stream goes instead, one a line: "stdin closed",
#            "stdout /dev/full", "stdout closed", or "stdout broken-pipe"
#            (a pipe whose reader is gone before the program starts)
#   stdout   its standard output, byte for byte; given unless connected
#   stderr   its standard error, byte for byte (given, if empty)
#   status   how it ends (given): an exit status, or the signal (SIGPIPE)
#   opens    the files it opens beyond those the loader opens for its
#            libraries, one a line, as strace lists them (run_case.cmake)
#
# env runs first, then this script once more (--connect) connects the
# streams and starts the program: so that env's own start-up, under an
# LD_PRELOAD the case unsets, cannot take a descriptor the case closes.
set -eu

# Says what is wrong with the case being read, and stops.
fail() {
    echo "e2e case '${name}': $*" >&2
    exit 2
}

# Checks that folder $1 is a case as described above, and sets stdin_to
# and stdout_to to where its "connect" lines send the streams (or to
# nothing). With no command run, so that checking every case is quick.
check() {
    dir=${1%/}
    name=${dir##*/}
    [ -d "$dir" ] || fail "is not a folder"
    for file in "$dir"/*; do
        [ -e "$file" ] || fail "is empty"
        case ${file##*/} in
        args | env | stdin | connect | stdout | stderr | status | opens) ;;
        *) fail "holds '${file##*/}', which is none of args, env, stdin, connect, stdout, stderr, status, opens" ;;
        esac
    done
    [ -f "$dir/stderr" ] || fail "has no file 'stderr' (make it empty for none)"
    [ -f "$dir/status" ] || fail "has no file 'status'"
    lines=0
    while IFS= read -r line || [ -n "$line" ]; do
        lines=$((lines + 1))
        status=$line
    done <"$dir/status"
    case $lines:$status in
    1:SIG*[!A-Z0-9]* | 1:SIG) fail "its 'status' names no signal: '$status'" ;;
    1:SIG* | 1:[0-9] | 1:[0-9][0-9] | 1:[0-9][0-9][0-9]) ;;
    *) fail "its 'status' is not one line holding an exit status or a signal's name (SIGPIPE)" ;;
    esac
    stdin_to=
    stdout_to=
    if [ -f "$dir/connect" ]; then
        while IFS= read -r line || [ -n "$line" ]; do
            case $line in
            "stdin closed")
                [ -z "$stdin_to" ] || fail "its 'connect' connects stdin twice"
                stdin_to=${line#stdin }
                ;;
            "stdout /dev/full" | "stdout closed" | "stdout broken-pipe")
                [ -z "$stdout_to" ] || fail "its 'connect' connects stdout twice"
                stdout_to=${line#stdout }
                ;;
            *) fail "its 'connect' line '$line' is none that start.sh knows" ;;
            esac
        done <"$dir/connect"
    fi
    if [ -f "$dir/stdin" ] && [ -n "$stdin_to" ]; then
        fail "gives both a 'stdin' file and a 'connect' line for stdin"
    fi
    if [ -n "$stdout_to" ]; then
        [ ! -e "$dir/stdout" ] || fail "gives a 'stdout' file, but connects stdout elsewhere"
    else
        [ -f "$dir/stdout" ] || fail "has no file 'stdout' (its standard output is kept and compared)"
    fi
}

if [ "$1" = --check ]; then
    shift
    for case_dir; do
        check "$case_dir"
    done
    exit 0
fi

if [ "$1" = --connect ]; then
    check "$2"
    work=$3
    shift 3
    if [ -f "$dir/stdin" ]; then
        exec <"$dir/stdin"
    fi
    case $stdin_to in
    closed) exec <&- ;;
    esac
    case $stdout_to in
    /dev/full) exec >/dev/full ;;
    closed) exec >&- ;;
    broken-pipe)
        # The pipe's reader is gone before the program starts, so its first
        # write finds none, with no race against a reader still closing: a
        # reader opens the FIFO and exits at once; opening the write end
        # waits for it to open, and the program starts once it has exited.
        fifo="$work/pipe"
        mkfifo "$fifo"
        : <"$fifo" &
        exec 3>"$fifo"
        wait $!
        exec >&3 3>&-
        ;;
    esac
    exec "$@"
fi

check "$1"
work=$2
shift 2
# The words, in order: env's operands, this script's second stage, the
# command, the program's arguments. POSIX sh has one list, "$@": the
# command's words move behind the ones appended before them.
words=$#
if [ -f "$dir/env" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
        set -- "$@" "$line"
    done <"$dir/env"
fi
set -- "$@" /bin/sh "$0" --connect "$dir" "$work"
while [ "$words" -gt 0 ]; do
    set -- "$@" "$1"
    shift
    words=$((words - 1))
done
if [ -f "$dir/args" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
        set -- "$@" "$line"
    done <"$dir/args"
fi
exec /usr/bin/env "$@"
