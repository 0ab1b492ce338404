#!/bin/bash
# The bash completion of tidora-table and tidora-tides, run against the built
# commands: each case completes one command line as bash would split it and
# compares the candidates.
# Usage: completion_test.sh <folder of the commands> <completion file>
set -u
PATH=$1:$PATH
# No settings file of the user's chooses the commands' language; they only
# read the folder, which need not exist.
export XDG_CONFIG_HOME=/nonexistent/tidora-completion-test
source /usr/share/bash-completion/bash_completion
source "$2"

failures=0

# Completes the words given (the last is the word being typed; a "=" between
# an option and its value is a word of its own, as bash splits it) and prints
# the candidates, one to a line, sorted.
candidates() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_LINE=${COMP_LINE// = /=}
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tidora "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# expect <what> <expected candidates, one to a line> <words...>
expect() {
    local what=$1 expected=$2 actual
    shift 2
    actual=$(candidates "$@")
    if [[ $actual != "$expected" ]]; then
        printf 'FAIL %s: %s\n  expected: %s\n  got:      %s\n' "$what" "$*" \
            "${expected//$'\n'/ }" "${actual//$'\n'/ }"
        failures=$((failures + 1))
    fi
}

# expect_some <what> <a candidate that must be among them> <words...>
expect_some() {
    local what=$1 wanted=$2
    shift 2
    if ! candidates "$@" | grep -qxF -- "$wanted"; then
        printf 'FAIL %s: %s\n  %s is not among: %s\n' "$what" "$*" "$wanted" \
            "$(candidates "$@" | tr '\n' ' ')"
        failures=$((failures + 1))
    fi
}

for command in tidora-table tidora-tides; do
    expect_some "options from --help" --format "$command" --
    expect_some "options from --help" --version "$command" --
    expect "one option" --format "$command" --for
    expect "--format values" 'json' "$command" --format j
    expect "no options where a value goes" '' "$command" --date ''
done
expect "--format values" $'csv\njson\ntext' tidora-table --format ''
expect "--format values" $'csv\nics\njson\ntext' tidora-tides --format ''
expect "--format values" 'ics' tidora-tides --format i
expect "--format values" '' tidora-table --format i
expect "--units values" $'cm\nft\nm' tidora-tides --units ''
expect "--units values" 'ft' tidora-tides --units f
expect_some "tidora-tides options" --station tidora-tides --
expect "tidora-tides options" '--station' tidora-tides --sta
expect "station by name, any case" 'Kagoshima' tidora-tides --station kagos
expect "station by id" 'noaa/9444900' tidora-tides --station noaa/944490
# Both the tide station and the current station whose names begin so.
expect "a name with a space, quoted" $'Port\\ Townsend\nPort\\ Townsend\\ Canal' tidora-tides --station 'Port\ Towns'
expect "--station=VALUE" 'Kagoshima' tidora-tides --station = Kagos
expect "no station" '' tidora-tides --station zzzzzz
expect "options after a value" '--station' tidora-tides --date 2026-01-01 --stat

exit $((failures > 0))
