# SPDX-License-Identifier: MIT
# fish completion for casas-cli: its options with their values and files, and the actions; after
# "lab" (only ever the first word), the laboratory's options and the names its values take.
function __casas_cli_no_laboratorio
    set -l palavras (commandline -opc)
    test (count $palavras) -gt 1; and test "$palavras[2]" = lab
end
function __casas_cli_primeira_palavra
    test (count (commandline -opc)) -eq 1
end

complete -c casas-cli -f
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l format -x -a 'table csv json jsonl none' -d 'How the views are written'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l stats -d 'Add a summary of each search'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l trace -r -F -d 'Write one CSV row per search trial to a file'
# A picture is a .png or a .svg file: those, and the folders that may hold one.
function __casas_cli_imagens
    set -l atual (commandline -ct)
    for f in $atual*
        if test -d $f
            echo $f/
        else if string match -qir '\.(png|svg)$' -- $f
            echo $f
        end
    end
end
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l plot -x -a '(__casas_cli_imagens)' -d 'Draw the searches into a PNG or SVG picture'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l actions -r -F -d 'Read the actions from a file'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l state -x -d 'Start the random source at this state'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -s q -l quiet -d 'Draw no progress line'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -s h -l help -d 'Show the help and exit'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio' -l version -d 'Show the version, the copyright and the licence, and exit'
# Actions come from the command line or from --actions FILE, never both.
complete -c casas-cli -n 'not __casas_cli_no_laboratorio; and not __fish_seen_argument -l actions' -a scenario -d 'A new scenario'
complete -c casas-cli -n 'not __casas_cli_no_laboratorio; and not __fish_seen_argument -l actions' -a search -d 'A search in the current scenario'
complete -c casas-cli -n __casas_cli_primeira_palavra -a lab -d "The search's laboratory: schedules and runs beside the optimum"

# The laboratory reads "--option value" only.
set -l lab -n __casas_cli_no_laboratorio
complete -c casas-cli $lab -l instance -x -a 'embutida gerada' -d 'The instance: the program\'s own or a generated one'
complete -c casas-cli $lab -l houses -x -d 'Houses of a generated instance'
complete -c casas-cli $lab -l nights -x -d 'Nights of a generated instance'
complete -c casas-cli $lab -l artists -x -d 'Artists of a generated instance'
complete -c casas-cli $lab -l styles -x -d 'Styles of a generated instance'
complete -c casas-cli $lab -l instance-seed -x -d 'The seed of the instance\'s starting placement'
complete -c casas-cli $lab -l rule -x -a 'nenhuma repeticao vizinhas ambas' -d 'The penalty rule'
complete -c casas-cli $lab -l schedule -x -a 'padrao' -d 'padrao, or key=value pairs over it; repeat to compare'
complete -c casas-cli $lab -l run -x -a 'recozimento descida reinicios' -d 'The kind of run; repeat to compare'
complete -c casas-cli $lab -l seeds -x -d 'Runs of seeds 0 to N-1 for each row'
complete -c casas-cli $lab -l threads -x -d 'Runs at once'
complete -c casas-cli $lab -l format -x -a 'table csv json' -d 'How the comparison is written'
complete -c casas-cli $lab -l plot -x -a '(__casas_cli_imagens)' -d 'Draw the comparison into a PNG or SVG picture'
complete -c casas-cli $lab -l help -d 'Show the laboratory\'s help and exit'
