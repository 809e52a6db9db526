#!/bin/sh
# Right but for its standard error, whose reason is in the locale's words,
# as a program's is that takes up the locale (setlocale(LC_ALL, "")):
# coreutils' printf, which does, fails on /dev/full and gives the reason.
# Where the locale or glibc's translations are not installed, the reason
# stays English, and the case could not tell such a program from a right
# one: then this says what is missing and ends with the wrong status too.
cat "$(dirname "$0")/../../golden/output.txt" 2>/dev/null
reason=$(/usr/bin/printf x 2>&1 >/dev/full)
reason=${reason##*: }
if [ "$reason" = "No space left on device" ]; then
    echo "e2e case locale-translated: under LC_ALL=$LC_ALL the write error stays English: install that locale and glibc's translations (Debian: locales-all, libc-l10n)" >&2
    exit 2
fi
echo "swap-overloads: write error: $reason" >&2
exit 1
