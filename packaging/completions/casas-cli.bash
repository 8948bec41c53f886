# SPDX-License-Identifier: MIT
# bash completion for casas-cli: its options, the values --format takes, files for the options
# that name one (pictures for --plot), and the actions unless --actions names their file; after
# --, actions alone. After "lab"
# (only ever the first word), the laboratory's options and the names its values take.
_casas_cli_lab()
{
    local valores=
    case $prev in
        --instance) valores='embutida gerada' ;;
        --rule) valores='nenhuma repeticao vizinhas ambas' ;;
        --run) valores='recozimento descida reinicios' ;;
        --format) valores='table csv json' ;;
    esac
    if [[ $valores ]]; then
        COMPREPLY=($(compgen -W "$valores" -- "$cur"))
        return
    fi
    case $prev in
        --schedule)
            # padrao, or key=value pairs over it: the first key is offered, the rest is the user's.
            [[ $cur == *[=,]* ]] && return
            COMPREPLY=($(compgen -W 'padrao inicial= final= alfa= iteracoes= estilo= penalidade=' -- "$cur"))
            [[ ${COMPREPLY[0]-} == *= ]] && compopt -o nospace
            return
            ;;
        --houses | --nights | --artists | --styles | --instance-seed | --seeds | --threads)
            return
            ;;
        --plot)
            _filedir '@(png|svg)'
            return
            ;;
    esac
    # The laboratory reads "--option value" only.
    $split && return
    COMPREPLY=($(compgen -W '--instance --houses --nights --artists --styles --instance-seed --rule
                              --schedule --run --seeds --threads --format --plot --help' -- "$cur"))
}

_casas_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    if ((cword > 1)) && [[ ${words[1]} == lab ]]; then
        _casas_cli_lab
        return
    fi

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
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'scenario search lab' -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -W "$acoes" -- "$cur"))
} &&
    complete -F _casas_cli casas-cli
