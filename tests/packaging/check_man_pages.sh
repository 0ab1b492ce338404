#!/bin/sh
# Each man page renders without a warning from man, has its own NAME line
# (not help2man's default), and shows every long option its program's --help
# lists.
# Usage: check_man_pages.sh <folder of the pages> <program>...
set -u
pages=$1
shift
status=0
for program in "$@"; do
    name=$(basename "$program")
    page=$pages/$name.1
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAIL $name.1: man warns: $warnings"
        status=1
    fi
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
    if ! printf '%s\n' "$text" | grep -A1 '^NAME' | grep -q "^ *$name - [a-z]" ||
        printf '%s\n' "$text" | grep -q 'manual page for'; then
        echo "FAIL $name.1: no NAME line of its own"
        status=1
    fi
    # The pages are made from the English help, which no settings file of
    # the user's turns into Japanese.
    for option in $(env -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_HOME="$pages/no-settings" "$program" --help |
        sed -n 's/^ *\(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p'); do
        if ! printf '%s\n' "$text" | grep -q -- "^ *\(-[a-z], \)\{0,1\}$option\b"; then
            echo "FAIL $name.1: $option is not in the page"
            status=1
        fi
    done
done
exit $status
