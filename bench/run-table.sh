#!/bin/sh
# Times the whole tidora-table command as a process (start, argument parsing,
# computation on every processor, writing) for 1900-2100, beside a plain
# single-threaded C program of the same computation (bench/reference_table.c,
# built here with -O2), in one hyperfine run. Both must print the same CSV.
# Prints the medians and the ratio of the command to the C program.
#
#   bench/run-table.sh [build-dir] [runs]      (default: build 5)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-5}
table="$build/cli/tidora-table"
reference="$build/bench/reference_table"
args="--from 1900-01-01 --to 2100-12-31 --longitude 0 --format csv"

if ! command -v hyperfine >/dev/null 2>&1; then
    echo "run-table.sh: hyperfine is missing; installing the Debian package hyperfine" >&2
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        hyperfine >&2
fi
[ -x "$table" ] || { echo "run-table.sh: build $table first (make build)" >&2; exit 1; }

mkdir -p "$(dirname "$reference")"
cc -O2 -ffp-contract=off -o "$reference" "$here/reference_table.c" -lm

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2086
"$table" $args > "$work/table.csv"
"$reference" > "$work/reference.csv"
if ! cmp -s "$work/table.csv" "$work/reference.csv"; then
    echo "run-table.sh: the C program and tidora-table disagree" >&2
    exit 1
fi

hyperfine --style basic --warmup 1 --runs "$runs" --export-csv "$work/times.csv" \
    -n tidora-table "$table $args" \
    -n "tidora-table --jobs 1" "$table --jobs 1 $args" \
    -n "C reference (one thread)" "$reference" \
    --output=null >&2

# CSV columns: command, mean, stddev, median, user, system, min, max.
awk -F, 'NR > 1 { name[NR] = $1; median[NR] = $4 }
    END {
        for (i = 2; i <= NR; ++i) printf "%-24s median %.3f s\n", name[i], median[i]
        printf "ratio tidora-table / C:          %.3f\n", median[2] / median[4]
        printf "ratio tidora-table --jobs 1 / C: %.3f\n", median[3] / median[4]
    }' "$work/times.csv"
