# SPDX-License-Identifier: MIT
# bash completion for casas-cli: its options, the values --format takes, files for the options
# that name one (pictures for --plot), and the actions unless --actions names their file; after
# --, actions alone.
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

    # Actions come from the command line or from --actions FILE, never both.
    local i acoes='scenario search'
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == --actions || ${words[i]} == --actions=* ]] && acoes=''
        if [[ ${words[i]} == -- ]]; then
            COMPREPLY=($(compgen -W "$acoes" -- "$cur"))
            return
        fi
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--format --stats --trace --plot --actions --state --quiet -q
                                  --help -h --version --' -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -W "$acoes" -- "$cur"))
} &&
    complete -F _casas_cli casas-cli
