#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind user hears: Debian's screen reader, Orca, reads the real program on Xvfb while it
# is used from the keyboard (xdotool). Its speech goes through speech-dispatcher to a module that
# writes each utterance to a file, one line each, and the test reads that file: the scenario's
# total when the results window opens and again after each search, and the table's context menu
# as it opens and as its selection moves. With the menu open, its items are also looked for in
# the program's accessible tree, as a tool that walks the tree would. Everything runs with its own
# home, settings, session bus and accessibility bus. Prints what was spoken at the end.
# Usage: leitor_de_tela_orca.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

source "$here/barramento_proprio.sh"

source "$here/comum.sh"
source "$here/../support/figuras.sh"
primeiro=$(figura kTotalDoPrimeiroCenario)

# A fresh user: Orca's and speech-dispatcher's settings are the test's own, nothing is read from
# the calling user's home, and GSettings keeps its values in memory.
export HOME="$x_tmp/home" XDG_CONFIG_HOME="$x_tmp/config" XDG_DATA_HOME="$x_tmp/data" XDG_CACHE_HOME="$x_tmp/cache"
export GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$x_tmp/speechd"
fala=$x_tmp/fala.txt
: >"$fala"

# speech-dispatcher with one output module: the generic module, whose synthesis command appends
# the text to the file; the sound goes nowhere (libao's null driver).
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 3
LogDir "$x_tmp/speechd"
AudioOutputMethod "libao"
AudioLibaoDriver "null"
AddModule "arquivo" "sd_generic" "arquivo.conf"
DefaultModule "arquivo"
DefaultLanguage "en"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/arquivo.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >> $fala"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "arquivo"
CONF

start_x wm
start_accessibility_bus
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
  >"$x_tmp/speechd/saida.log" 2>&1 &
x_pids+=($!)
until_ok test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
  fail_showing "$x_tmp/speechd/saida.log" "speech-dispatcher did not start"
orca --replace --debug-file="$x_tmp/orca.debug" >"$x_tmp/orca.log" 2>&1 &
x_pids+=($!)

# Fails showing everything that was heard so far.
fail_hearing() {
  echo "FAIL: $*; what was heard:" >&2
  sed 's/^/    /' "$fala" >&2
  grep -E "ERROR|bad content" "$x_tmp/orca.debug" 2>/dev/null | head -n 20 | sed 's/^/    orca: /' >&2 || true
  exit 1
}
# Waits until the transcript, from the line given on, holds a line with the text.
heard_since() { tail -n +"$1" "$fala" | grep -qF -- "$2"; }
mark() { echo $(($(wc -l <"$fala") + 1)); }
expect_heard() { # line, text, what
  until_ok 90 heard_since "$1" "$2" || fail_hearing "$3: \"$2\" was never said"
  echo "ok: $3"
}

expect_heard 1 "Screen reader on" "Orca speaks through the test's module"

start_casas env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$casas"
expect_heard 1 "Solução Inicial push button" "the main window's button is read when it takes the focus"

n=$(mark)
xdotool key Return
expect_heard "$n" "FrmCasas dialog Custo total: $primeiro" "the results window opens with its total"
expect_heard "$n" "table with 499 rows 4 columns" "the table is read"

n=$(mark)
xdotool key Tab
expect_heard "$n" "Simulate Annealing push button" "Tab reaches the search button"
for busca in 1 2 3; do
  n=$(mark)
  xdotool key space
  [ "$busca" -eq 1 ] && palavra=busca || palavra=buscas
  expect_heard "$n" "Custo total: $primeiro, após $busca $palavra" "search $busca: its total is spoken with the focus on the button"
done

# With the focus on the table, where the key that ran the search is not the one that is read.
n=$(mark)
xdotool key shift+Tab
expect_heard "$n" "table with 499 rows 4 columns" "Shift+Tab returns to the table"

# The context menu: its first item is read as it opens, the next as the selection moves, and
# both are in the accessible tree while the menu is open.
n=$(mark)
xdotool key shift+F10
expect_heard "$n" "Copiar" "the menu opens with 'Copiar' spoken"
n=$(mark)
xdotool key Down
expect_heard "$n" "Ver a busca" "the selection moving to 'Ver a busca' is spoken"
itens_na_arvore() {
  /usr/bin/python3 "$here/itens_de_menu_atspi.py" 2>/dev/null | tr '\n' '|' | grep -qF "Copiar|Ver a busca|"
}
until_ok itens_na_arvore || fail "with the menu open, its items are not in the program's accessible tree: $(/usr/bin/python3 "$here/itens_de_menu_atspi.py" 2>&1 | tr '\n' ' ')"
echo "ok: with the menu open, 'Copiar' and 'Ver a busca' are in the accessible tree"
xdotool key Escape

# Each search's total was said once: not named again with the window around it.
for busca in "1 busca" "2 buscas"; do
  vezes=$(grep -cF "após $busca" "$fala" || true)
  [ "$vezes" -eq 1 ] || fail_hearing "the total after $busca was said $vezes times"
done
echo "ok: each search's total was said once"

echo "What Orca said:"
sed 's/^/    /' "$fala"
