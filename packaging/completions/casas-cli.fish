# SPDX-License-Identifier: MIT
# fish completion for casas-cli: its options with their values and files, and the actions.
complete -c casas-cli -f
complete -c casas-cli -l format -x -a 'table csv json jsonl none' -d 'How the views are written'
complete -c casas-cli -l stats -d 'Add a summary of each search'
complete -c casas-cli -l trace -r -F -d 'Write one CSV row per search trial to a file'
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
complete -c casas-cli -l plot -x -a '(__casas_cli_imagens)' -d 'Draw the searches into a PNG or SVG picture'
complete -c casas-cli -l actions -r -F -d 'Read the actions from a file'
complete -c casas-cli -l state -x -d 'Start the random source at this state'
complete -c casas-cli -s q -l quiet -d 'Draw no progress line'
complete -c casas-cli -s h -l help -d 'Show the help and exit'
complete -c casas-cli -l version -d 'Show the version, the copyright and the licence, and exit'
# Actions come from the command line or from --actions FILE, never both.
complete -c casas-cli -n 'not __fish_seen_argument -l actions' -a scenario -d 'A new scenario'
complete -c casas-cli -n 'not __fish_seen_argument -l actions' -a search -d 'A search in the current scenario'
