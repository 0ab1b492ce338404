#!/bin/sh
# Builds the constants file fuzz target with clang and runs it for a bounded
# time; an input that takes over 10 s is a fault (a hang), as is a crash.
# Usage: run_constants_fuzz.sh <clang++> <source root> <work directory> [seconds]
# Exits 77 (skipped) when clang++ is not installed.
set -eu

cxx=$1
src=$2
work=$3
seconds=${4:-15}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "clang++ is not installed: constants file fuzz test skipped"
    exit 77
fi

mkdir -p "$work/corpus"
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I "$src/tides" \
    "$src/tides/constants_file.cpp" "$src/tides/constituents.cpp" \
    "$src/tests/tides/constants_file_fuzz.cpp" \
    -o "$work/constants_file_fuzz"

# New inputs go to the first corpus directory; the seeds are only read.
"$work/constants_file_fuzz" -max_total_time="$seconds" -runs=20000000 -max_len=4096 \
    -timeout=10 -dict="$src/tests/tides/constants_fuzz.dict" -print_final_stats=1 \
    "$work/corpus" "$src/tests/tides/constants_fuzz_seeds"
