#!/bin/sh
# How soon tidora-table stops once its output fails: the reader takes the
# first 100 bytes and leaves, SIGPIPE is ignored (so the tool sees a failed
# write rather than a signal), and the time from the reader's exit to the
# tool's exit is printed for each run, in seconds.
#   bench/table_stop.sh [TOOL] [RUNS] [-- OPTIONS...]
# Default: build/cli/tidora-table, 5 runs, --from 0001-01-01 --to 9999-12-31 --jobs 256.
set -eu
tool=${1:-build/cli/tidora-table}
runs=${2:-5}
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || set -- --from 0001-01-01 --to 9999-12-31 --jobs 256

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/out"
trap '' PIPE
i=0
while [ "$i" -lt "$runs" ]; do
    "$tool" "$@" >"$dir/out" 2>/dev/null &
    pid=$!
    head -c 100 <"$dir/out" >/dev/null
    left=$(date +%s%N)
    wait "$pid" || true
    ended=$(date +%s%N)
    echo "$(( (ended - left) / 1000000 )) ms"
    i=$((i + 1))
done
