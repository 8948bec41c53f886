# SPDX-License-Identifier: MIT
# fish completion for casas-cli: its options with their values and files, and the actions.
complete -c casas-cli -f
complete -c casas-cli -l format -x -a 'table csv json jsonl none' -d 'How the views are written'
complete -c casas-cli -l stats -d 'Add a summary of each search'
complete -c casas-cli -l trace -r -F -d 'Write one CSV row per search trial to a file'
complete -c casas-cli -l plot -r -F -d 'Draw the searches into a PNG or SVG picture'
complete -c casas-cli -l actions -r -F -d 'Read the actions from a file'
complete -c casas-cli -l state -x -d 'Start the random source at this state'
complete -c casas-cli -s q -l quiet -d 'Draw no progress line'
complete -c casas-cli -s h -l help -d 'Show the help and exit'
complete -c casas-cli -l version -d 'Show the version, the copyright and the licence, and exit'
complete -c casas-cli -a scenario -d 'A new scenario'
complete -c casas-cli -a search -d 'A search in the current scenario'
