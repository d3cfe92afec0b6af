#!/usr/bin/env bash
# scripts/timed-compile.sh COMPILER ARGS...: a compiler launcher that runs the compile
# and appends "<CPU seconds> <output>" to $APPMGR_COMPILE_TIMES (build-time.sh sets it).
out=?
prev=
for arg in "$@"; do
    [ "$prev" = "-o" ] && out=$arg
    prev=$arg
done
exec /usr/bin/time -a -o "$APPMGR_COMPILE_TIMES" -f "%U %S $out" "$@"
