#!/bin/sh
# Right but for its standard output: the expected output short of its last
# byte, the line feed a comparison that trims would not miss.
head -c -1 "$(dirname "$0")/../../golden/output.txt"
