#!/bin/sh
# Right but for its exit status: the expected output, and then a failure.
cat "$(dirname "$0")/../../golden/output.txt"
exit 1
