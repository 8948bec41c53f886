# SPDX-License-Identifier: MIT
# bash completion for casas-cli: its options, the values --format takes, files for the options
# that name one (pictures for --plot), and the actions; after --, actions alone.
_casas_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --format)
            COMPREPLY=($(compgen -W 'table csv json jsonl none' -- "$cur"))
            return
            ;;
        --trace | --actions)
            _filedir
            return
            ;;
        --plot)
            _filedir '@(png|svg)'
            return
            ;;
        --state)
            return
            ;;
    esac
    $split && return

    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            COMPREPLY=($(compgen -W 'scenario search' -- "$cur"))
            return
        fi
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--format --stats --trace --plot --actions --state --quiet -q
                                  --help -h --version --' -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -W 'scenario search' -- "$cur"))
} &&
    complete -F _casas_cli casas-cli
