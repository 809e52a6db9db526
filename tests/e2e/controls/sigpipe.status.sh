#!/bin/sh
# Right but for its status: it exits with 141, as a shell reports a death
# by SIGPIPE, where the case wants the signal itself.
exit 141
