#!/bin/sh
# Runs the whole suite of a build with the clock set to another instant by
# libfaketime (Debian's faketime), so that a test that leans on today's date,
# the time of day or the zone fails on the day it is written:
#
#   tests/run-at.sh BUILD 'YYYY-MM-DD hh:mm:ss' [ZONE] [ctest options…]
#
# The clock starts at the instant, read in ZONE (the machine's zone without
# one), and runs on from there. Left out, because the preload itself stops
# them, not anything of the program's: the libFuzzer runs (`*_fuzz`), whose
# runtime deadlocks in the preloaded clock_gettime, and `man_pages_render`,
# whose man(1) runs under a seccomp filter that refuses the preload's
# semaphore.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BUILD 'YYYY-MM-DD hh:mm:ss' [ZONE] [ctest options…]" >&2; exit 2; }
build=$1
instant=$2
shift 2
zone=""
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    zone=$1
    shift
fi

preload=""
for lib in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
    /usr/lib/*/faketime/libfaketime.so.1; do
    [ -e "$lib" ] && { preload=$lib; break; }
done
[ -n "$preload" ] || { echo "$0: libfaketime is not installed (Debian: faketime)" >&2; exit 2; }

cd "$build"
echo "The suite at $instant${zone:+ in $zone}"
if [ -n "$zone" ]; then
    export TZ="$zone"
fi
FAKETIME="@$instant" LD_PRELOAD="$preload" QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure -E '_fuzz$|^man_pages_render$' "$@"
