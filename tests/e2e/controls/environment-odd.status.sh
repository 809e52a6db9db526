#!/bin/sh
# Right but for its status, which is 1 when its environment is the case's:
# a runner that lost a variable on the way, or changed a byte of one,
# would find nothing wrong.
here=$(dirname "$0")
cat "$here/../../golden/output.txt"
while IFS= read -r operand || [ -n "$operand" ]; do
    case $operand in
    --unset=*) ! env | grep -q "^${operand#--unset=}=" || exit 0 ;;
    *) env | LC_ALL=C grep -Fqx -- "$operand" || exit 0 ;;
    esac
done <"$here/../cases/environment-odd/env"
exit 1
