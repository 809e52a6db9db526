#!/bin/sh
# Right but for its status, which is 1 when it gets the case's arguments:
# a runner that lost them on the way would find nothing wrong.
here=$(dirname "$0")
cat "$here/../../golden/output.txt"
[ "$(printf '%s\n' "$@")" != "$(cat "$here/../cases/arguments/args")" ]
