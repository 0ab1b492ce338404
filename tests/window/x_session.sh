# Shared by the window tests that drive the real program on a private X
# server (Xvfb) under a window manager (openbox). Sourced after setting
# `exe` to the tidora executable; defines `work` (a scratch folder holding a
# copy of the program, removed at exit), `pids` (processes killed at exit),
# fail, wait_for and start_x.

# Skips the test (exit status 77) when one of the named programs is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The program runs from a copy, so that whatever it keeps beside itself
# stays in the scratch folder.
cp "$exe" "$work/tidora"

# Starts Xvfb with a screen of the given size ("1024x768") on a free display
# number, which it writes when it is ready, then openbox on it. Both stand
# for the user's desktop and keep the real clock when the tests run under a
# preloaded fake clock (libfaketime): an X server whose clock starts afresh at
# the faked instant sometimes leaves a new window unmapped.
start_x() {
    env -u LD_PRELOAD Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY
    env -u LD_PRELOAD openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for 10 wm_ready || fail "openbox did not start"
}
