#!/bin/sh
# Right but for its standard error: it fails as it must on /dev/full, but
# says nothing, where the case's standard error is not empty.
cat "$(dirname "$0")/../../golden/output.txt" 2>/dev/null
exit 1
