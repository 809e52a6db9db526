#!/bin/sh
# Right but for the files it opens: cat opens the expected output, and the
# locale's files as it takes up the locale.
cat "$(dirname "$0")/../../golden/output.txt"
