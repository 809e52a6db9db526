#!/bin/sh
# The compiler launcher of the examples of does-not-compile/: runs the
# compile it is given, in the C locale (messages in English, quotes plain),
# keeps what the compiler says and its exit status beside the object the
# compile names (-o), and succeeds, so that one build runs every example.
#
#   sh keep-diagnostic.sh COMPILER ARGUMENT...
set -u
object=
previous=
for argument; do
    if [ "$previous" = -o ]; then
        object=$argument
    fi
    previous=$argument
done
if [ -z "$object" ]; then
    echo "keep-diagnostic.sh: no -o OBJECT in: $*" >&2
    exit 2
fi
status=0
LC_ALL=C "$@" >"$object.diagnostic" 2>&1 || status=$?
echo "$status" >"$object.status"
cat "$object.diagnostic"
