# bash completion for tidora-table and tidora-tides: the options as the
# command's --help lists them, the values of --format and --units, and for
# --station the ids and names of the stations tidora-tides lists.

# The station ids and names that begin with $2 (any case), one to a line, from
# the stations the command $1 lists for it. Names with a comma are left out:
# they come quoted in the list.
_tidora_stations()
{
    local query=${2,,} id name rest
    "$1" --list "$2" --format csv 2>/dev/null | tail -n +2 |
        while IFS=, read -r id name rest; do
            [[ ${id,,} == "$query"* ]] && printf '%s\n' "$id"
            [[ $name != \"* && ${name,,} == "$query"* ]] && printf '%s\n' "$name"
        done | sort -u
}

_tidora()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --format)
            local formats='text csv json'
            [[ ${1##*/} == tidora-tides ]] && formats+=' ics'
            COMPREPLY=($(compgen -W "$formats" -- "$cur"))
            return
            ;;
        --units)
            COMPREPLY=($(compgen -W 'cm m ft' -- "$cur"))
            return
            ;;
        --station)
            local IFS=$'\n' candidate
            COMPREPLY=($(_tidora_stations "$1" "$(dequote "$cur")" |
                while read -r candidate; do printf '%q\n' "$candidate"; done))
            return
            ;;
        -*)
            # Any other option that --help shows with a <VALUE> wants one.
            if "$1" --help 2>/dev/null | grep -qE -- "^ +(-[a-z], )?$prev <"; then
                return
            fi
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '$(_parse_help "$1")' -- "$cur"))
    fi
} &&
    complete -F _tidora tidora-table tidora-tides
