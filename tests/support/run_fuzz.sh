#!/bin/sh
# Builds a libFuzzer target with clang (ASan and UBSan, every report fatal)
# and runs it for a bounded time; a crash, a sanitizer report or an input
# slower than libFuzzer's -timeout fails the test.
# Usage: run_fuzz.sh <clang++> <work directory> <seconds> <seed directory>
#        "<libFuzzer options>" <include directories, ':' between> <source>...
# Exits 77 (skipped) when clang++ is not installed.
set -eu

cxx=$1
work=$2
seconds=$3
seeds=$4
options=$5
include=$6
shift 6

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "clang++ is not installed: fuzz test skipped"
    exit 77
fi

mkdir -p "$work/corpus"
# The include directories go before the sources as -I options.
sources=$#
old_ifs=$IFS
IFS=:
for dir in $include; do
    set -- "$@" -I "$dir"
done
IFS=$old_ifs
while [ "$sources" -gt 0 ]; do
    set -- "$@" "$1"
    shift
    sources=$((sources - 1))
done
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "$@" -o "$work/fuzz_target"

# New inputs go to the first corpus directory; the seeds are only read.
# shellcheck disable=SC2086
"$work/fuzz_target" -max_total_time="$seconds" -runs=20000000 $options -print_final_stats=1 \
    "$work/corpus" "$seeds"
