#!/bin/sh
# Builds the profile fuzz target with clang and runs it for a bounded time.
# Usage: run_fuzz.sh <clang++> <source root> <work directory> [seconds]
# Exits 77 (skipped) when clang++ is not installed.
set -eu

cxx=$1
src=$2
work=$3
seconds=${4:-15}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "clang++ is not installed: profile fuzz test skipped"
    exit 77
fi

mkdir -p "$work/corpus"
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I "$src/window/settings" \
    "$src/window/settings/profile.cpp" "$src/tests/settings/profile_fuzz.cpp" \
    -o "$work/profile_fuzz"

# New inputs go to the first corpus directory; the seeds are only read.
"$work/profile_fuzz" -max_total_time="$seconds" -runs=20000000 -max_len=4096 \
    -print_final_stats=1 "$work/corpus" "$src/tests/settings/fuzz_seeds"
