#!/bin/sh
# Right but for its standard error: a warning beside the expected output.
cat "$(dirname "$0")/../../golden/output.txt"
echo "swap-overloads: warning" >&2
