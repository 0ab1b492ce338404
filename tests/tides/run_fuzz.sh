#!/bin/sh
# Builds the heights record fuzz target with clang and runs it for a bounded time.
# Usage: run_fuzz.sh <clang++> <source root> <work directory> [seconds]
# Exits 77 (skipped) when clang++ is not installed.
set -eu

cxx=$1
src=$2
work=$3
seconds=${4:-15}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "clang++ is not installed: heights record fuzz test skipped"
    exit 77
fi

mkdir -p "$work/corpus"
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I "$src/tides" \
    "$src/tides/heights_record.cpp" "$src/tests/tides/heights_record_fuzz.cpp" \
    -o "$work/heights_record_fuzz"

# New inputs go to the first corpus directory; the seeds are only read.
"$work/heights_record_fuzz" -max_total_time="$seconds" -runs=20000000 -max_len=16384 \
    -print_final_stats=1 "$work/corpus" "$src/tests/tides/heights_fuzz_seeds"
