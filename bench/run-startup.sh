#!/bin/sh
# Start-up of the widget against a bare frameless Qt window of the same size
# and place, on Xvfb with openbox: time from exec to the finished first paint
# and peak resident set, the two programs started in turn, each from a fresh
# folder (so the widget starts from its default place). Prints both medians
# and the ratios widget / bare window.
#
#   bench/run-startup.sh [build-dir] [runs]      (default: build 15)
#
# Needs xvfb, openbox (tools/install-deps.sh) and libx11-dev for the probe.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
widget="$build/window/tidora"
bare="$build/bench/bench_bare_window"
probe="$build/bench/startup_probe"
for program in "$widget" "$bare"; do
    [ -x "$program" ] || { echo "run-startup.sh: build $program first" >&2; exit 1; }
done
cc -O2 -o "$probe" "$here/startup_probe.c" -lX11

work=$(mktemp -d)
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    kill "${openbox:-}" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1

# The window's area, 289 x 199 at (300, 150).
area="300 150 289 199"

# Each program runs from its own copy in a fresh folder.
fresh() {
    rm -rf "$work/run" && mkdir "$work/run" && cp "$1" "$work/run/" &&
        echo "$work/run/$(basename "$1")"
}

# The finished first paint of each program: the area once it has settled.
for name in widget bare; do
    eval program=\$$name
    copy=$(fresh "$program")
    "$copy" >/dev/null 2>&1 &
    pid=$!
    sleep 3
    # shellcheck disable=SC2086
    "$probe" grab $area "$work/$name.pixels"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
done

: >"$work/widget.times"
: >"$work/bare.times"
i=0
while [ "$i" -lt "$runs" ]; do
    for name in widget bare; do
        eval program=\$$name
        copy=$(fresh "$program")
        # shellcheck disable=SC2086
        "$probe" time $area "$work/$name.pixels" -- "$copy" 2>/dev/null >>"$work/$name.times"
        sleep 0.3
    done
    i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wt=$(cut -d' ' -f1 "$work/widget.times" | median)
bt=$(cut -d' ' -f1 "$work/bare.times" | median)
wr=$(cut -d' ' -f2 "$work/widget.times" | median)
br=$(cut -d' ' -f2 "$work/bare.times" | median)
echo "runs: $(wc -l <"$work/widget.times") each, alternated"
awk -v wt="$wt" -v bt="$bt" -v wr="$wr" -v br="$br" 'BEGIN {
    printf "first paint  widget %7.1f ms   bare window %7.1f ms   ratio %.2f\n", wt, bt, wt / bt
    printf "peak RSS     widget %7.1f MB   bare window %7.1f MB   ratio %.2f\n", wr / 1024, br / 1024, wr / br
}'
