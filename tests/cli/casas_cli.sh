#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# casas-cli as a user runs it in a shell: its figures, its formats, its trace file and picture,
# actions streamed in and views streamed out, write failures, every output checked before the
# first action, signals, and every kind of bad argument refused with exit code 2, one message
# and a pointer to --help, before anything is written.
# Usage: casas_cli.sh path/to/casas-cli with-plot|without-plot GROUP
# Each GROUP is its own test, so that a failure names its case and a slow machine times out one
# group, not the whole script; with no GROUP, every group runs.
set -uo pipefail
cli=$(realpath "$1")
plot=${2:-with-plot} # whether this build draws pictures
grupo=${3:-}
source "$(dirname "$0")/../support/figuras.sh"
primeiro=$(figura kTotalDoPrimeiroCenario)
segundo=$(figura kTotalDoSegundoCenario)
apos_busca=$(figura kTotalAposUmaBusca)
# The sanitizer build is several times slower: the heavy groups show their property on less.
sanitizado=0
# ldd's whole answer first: grep -q stops at its first match, and under pipefail the SIGPIPE
# that ldd may then meet would make a sanitized build look plain.
grep -q libasan <<<"$(ldd "$cli")" && sanitizado=1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# Runs the CLI; its exit code, standard output and standard error land in $rc, $tmp/out, $tmp/err.
run() {
  "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
  rc=$?
}

# The peak memory of a run, in KiB. A sanitizer's quarantine of freed memory would grow, so it
# is switched off here.
peak_kib() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0" \
    /usr/bin/python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$cli" "$@"
}

# One row a case: what, the exit code wanted, a check run after it (on $rc, $tmp/out, $tmp/err),
# then how the companion is run (a shell command line, run in $tmp).
row() { # what, wanted exit code, check, command line
  local what=$1 want=$2 check=$3 command=$4
  (cd "$tmp" && eval "$command") >"$tmp/out" 2>"$tmp/err"
  rc=$?
  if [ "$rc" -ne "$want" ]; then
    fail "$what: exit $rc, want $want; stderr: $(head -c 300 "$tmp/err")"
  elif ! (cd "$tmp" && eval "$check"); then
    fail "$what: $check; stderr: $(head -c 300 "$tmp/err")"
  else
    ok "$what (exit $rc${want:+; }$(head -n1 "$tmp/err" | head -c 160))"
  fi
}
one_line() { [ "$(wc -l <"$tmp/err")" -eq 1 ] && ! grep -q 'QPainter\|QSvg\|libpng' "$tmp/err"; }
usage_line() { [ "$(wc -l <"$tmp/err")" -eq 2 ] && grep -qx "Try 'casas-cli --help' for more information." "$tmp/err"; }
json_array() { /usr/bin/python3 -c 'import json,sys; v=json.load(open(sys.argv[1])); assert len(v)==int(sys.argv[2]), v' "$tmp/out" "$1"; }
unchanged() { cmp -s "$tmp/$1" "$tmp/$1.orig"; }
# No temporary file (hidden, beside its target) left in the folder.
no_leftovers() { [ -z "$(find "${2:-$tmp}" -maxdepth 1 -name '.*' ! -name . | head -n1)" ]; }
# Waits, up to a minute, for a command to succeed.
# A font configuration like the machine's whose cache is kept in FOLDER, not in the machine's
# cache, for runs that may see the font files fail to open: the companion CLI builds that cache once
# with nothing held back, and fresh_font_cache puts that copy back before each such run, so that
# no run reads what a starved one before it wrote.
sem_cache_do_sistema() { # FOLDER CLI
  cat >"$1/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$1/fontconfig</cachedir>
</fontconfig>
EOF
  FONTCONFIG_FILE="$1/fonts.conf" "$2" --format none --plot "$1/fontes.png" scenario search >/dev/null 2>&1
  rm -f "$1/fontes.png"
  cp -a "$1/fontconfig" "$1/fontconfig.inteira" 2>/dev/null || mkdir -p "$1/fontconfig.inteira"
}
fresh_font_cache() { rm -rf "$tmp/fontconfig" && cp -a "$tmp/fontconfig.inteira" "$tmp/fontconfig"; }
wait_for() { local end=$((SECONDS + 60)); until eval "$1"; do [ "$SECONDS" -lt "$end" ] || return 1; sleep 0.05; done; }
export cli

grupo_figures() {
run scenario search scenario
[ "$rc" -eq 0 ] || fail "scenario search scenario: exit $rc"
grep -q "^scenario 1, after scenario: total $primeiro\$" "$tmp/out" || fail "first scenario is not $primeiro"
grep -q "^scenario 2, after scenario: total $apos_busca\$" "$tmp/out" || fail "second scenario after a search is not $apos_busca"
grep -Eq "^$(linha_da_tabela kTabelaDoPrimeiroCenario 1 ' +')\$" "$tmp/out" || fail "house row of the first scenario"
[ "$rc" -eq 0 ] && ok "table figures"

run --format json scenario scenario
/usr/bin/python3 - "$tmp/out" "$primeiro" "$segundo" <<'PY' || fail "JSON output"
import json, sys
views = json.load(open(sys.argv[1]))
assert [v["total"] for v in views] == [int(sys.argv[2]), int(sys.argv[3])], views
assert [h["diferentes"] for h in views[1]["houses"]] == [11, 12, 11, 12, 10, 10]
PY
ok "json parses, with the published figures"

# Every object of a run has the same keys, in both JSON formats: with --stats, "stats" on each
# (null on a scenario's); without it, on none.
for format in json jsonl; do
  for stats in --stats ""; do
    # shellcheck disable=SC2086 # no word when no --stats
    run --format "$format" $stats scenario search scenario
    /usr/bin/python3 - "$tmp/out" "$format" "$stats" <<'PY' || fail "--format $format $stats: keys"
import json, sys
text = open(sys.argv[1]).read()
views = json.loads(text) if sys.argv[2] == "json" else [json.loads(l) for l in text.splitlines()]
keys = ["step", "action", "scenario", "search", "total", "houses"] + (["stats"] if sys.argv[3] else [])
assert [list(v) for v in views] == [keys] * 3, views
assert all(list(h) == ["casa", "nome", "diferentes", "noites", "objetivo"] for v in views for h in v["houses"])
if sys.argv[3]:
    assert [v["stats"] is None for v in views] == [True, False, True], views
    assert views[1]["stats"]["trials"] == 90, views
PY
  done
done
ok "every JSON object of a run has the same keys"

run --format csv --stats scenario search
[ "$(wc -l <"$tmp/out")" -eq 13 ] || fail "csv: header and 12 rows expected"
grep -q "^2,search,1,1,$primeiro,$(linha_da_tabela kTabelaDoPrimeiroCenario 0 ,),90,90,0,0,0,$(figura kSorteiosDaBusca)\$" "$tmp/out" || fail "csv search row with stats"
ok "csv with stats"

run --trace "$tmp/trace.csv" scenario search search
[ "$(wc -l <"$tmp/trace.csv")" -eq 181 ] || fail "trace: header and 180 trials expected"
sed -n 2p "$tmp/trace.csv" | grep -q "^1,1,1,10000000,4,1,1,10,$primeiro,$primeiro,78419555,0.78419555,1,kept,no,$primeiro\$" \
  || fail "trace: the first trial's draws"
ok "trace file"

run --help
[ "$rc" -eq 0 ] && grep -q '^Usage: casas-cli' "$tmp/out" || fail "--help"
run --version
[ "$rc" -eq 0 ] && grep -qE '^casas-cli [0-9]+\.[0-9]+\.[0-9]+$' "$tmp/out" || fail "--version"
ok "help and version"
}

grupo_refused() {
# Bad arguments: exit 2, one message naming the problem and one line pointing to --help on
# standard error, nothing on standard output, and no trace file or picture left behind.
expect_refused() {
  local what=$1; shift
  rm -f "$tmp/never.csv" "$tmp/never.png"
  run "$@"
  [ "$rc" -eq 2 ] || { fail "$what: exit $rc, want 2"; return; }
  [ ! -s "$tmp/out" ] || { fail "$what: wrote to standard output"; return; }
  [ "$(wc -l <"$tmp/err")" -eq 2 ] && grep -q '^casas-cli: ' "$tmp/err" &&
    grep -qx "Try 'casas-cli --help' for more information." "$tmp/err" || { fail "$what: not one message and the pointer"; return; }
  [ ! -e "$tmp/never.csv" ] && [ ! -e "$tmp/never.png" ] || { fail "$what: left a file behind"; return; }
  ok "refused: $what ($(head -n1 "$tmp/err"))"
}
expect_refused "unknown action" --trace "$tmp/never.csv" scenario dance
expect_refused "search before any scenario" --trace "$tmp/never.csv" search scenario
expect_refused "unknown option" --trace "$tmp/never.csv" scenario --fast
expect_refused "unknown format" --trace "$tmp/never.csv" --format xml scenario
expect_refused "missing trace file" scenario --trace
expect_refused "no action at all"
expect_refused "picture of an unknown format" --plot "$tmp/never.jpg" scenario search
expect_refused "nothing to plot" --plot "$tmp/never.png" scenario scenario
expect_refused "a state out of range" --state 4294967296 scenario
expect_refused "actions both ways" --actions - scenario
expect_refused "an option after --" scenario -- --stats

# Failures that are not usage errors: exit 1, one message, no usage.
expect_failure() { # what, wanted message part, arguments...
  local what=$1 want=$2; shift 2
  run "$@"
  [ "$rc" -eq 1 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q "^casas-cli: .*$want" "$tmp/err" ||
    { fail "$what: exit $rc, stderr: $(cat "$tmp/err")"; return; }
  ok "fails with 1: $what ($(cat "$tmp/err"))"
}
expect_failure "unwritable trace file" "cannot write '.*t.csv': No such file or directory" --trace "$tmp/no/such/folder/t.csv" scenario
expect_failure "trace file that is a folder" "cannot write '.*': Is a directory" --trace "$tmp" scenario
expect_failure "unreadable actions file" "none.txt: No such file or directory" --actions "$tmp/none.txt"
[ "$plot" = without-plot ] ||
  expect_failure "unwritable picture" "cannot write '.*p.png': No such file or directory" --plot "$tmp/no/such/p.png" scenario search
for format in table csv json; do
  "$cli" --format "$format" scenario search >/dev/full 2>"$tmp/err"
  rc=$?
  [ "$rc" -eq 1 ] && grep -qx 'casas-cli: write error: No space left on device' "$tmp/err" ||
    fail "$format to a full disk: exit $rc, $(cat "$tmp/err")"
done
"$cli" --trace /dev/full scenario search >/dev/null 2>"$tmp/err"
[ $? -eq 1 ] && grep -qx "casas-cli: cannot write '/dev/full': No space left on device" "$tmp/err" ||
  fail "trace to a full disk: $(cat "$tmp/err")"
ok "a full disk is a write error, exit 1"
}

grupo_sharing() {
# The trace beside the views on standard output: with -, and with the very file standard output
# goes to, written after what the file held, never torn into the table.
"$cli" --trace - scenario search >"$tmp/both.txt"
[ "$(grep -c '^1,1,' "$tmp/both.txt")" -eq 90 ] && grep -q "^scenario 1, after search 1: total $primeiro\$" "$tmp/both.txt" ||
  fail "--trace - on standard output"
echo "what the file held" >"$tmp/appended.txt"
"$cli" --trace "$tmp/appended.txt" scenario search >>"$tmp/appended.txt"
[ "$(head -n1 "$tmp/appended.txt")" = "what the file held" ] && [ "$(grep -c '^1,1,' "$tmp/appended.txt")" -eq 90 ] &&
  cmp -s <(grep -v '^1,1,' "$tmp/appended.txt" | tail -n +2) <(grep -v '^1,1,' "$tmp/both.txt") ||
  fail "--trace naming standard output's own file with >>"
"$cli" --trace "$tmp/err.txt" scenario 2>"$tmp/err.txt" >/dev/null
[ $? -eq 2 ] || fail "--trace naming standard error's file is refused"
ok "trace and views share standard output whole, and >> keeps what the file held"
}

grupo_streaming() {
# Streaming: each view is out as its action completes, so head ends the run early; actions come
# from a file or standard input as they arrive; a bad word stops the run at its line.
start=$(date +%s%N)
first=$(yes scenario | head -n 200000 | "$cli" --actions - | head -n 1)
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$first" = "scenario 1, after scenario: total $primeiro" ] || fail "streamed first line: $first"
ok "| head -n 1 has its line at once ($elapsed_ms ms for a run of 200000 actions cut short)"
printf 'scenario\nsearch scenario\n' >"$tmp/actions.txt"
run --actions "$tmp/actions.txt"
[ "$rc" -eq 0 ] && grep -q "^scenario 2, after scenario: total $apos_busca\$" "$tmp/out" || fail "--actions FILE"
printf 'scenario\nsearch\nsaerch\nscenario\n' | "$cli" --format json --actions - >"$tmp/out" 2>"$tmp/err"
rc=$?
[ "$rc" -eq 2 ] && grep -q "^casas-cli: standard input:3: unknown action 'saerch'" "$tmp/err" || fail "bad word: $rc $(cat "$tmp/err")"
/usr/bin/python3 -c 'import json,sys; v=json.load(open(sys.argv[1])); assert [x["action"] for x in v]==["scenario","search"], v' \
  "$tmp/out" || fail "what ran before the bad word stays written, as valid JSON"
ok "--actions from a file and from standard input; a bad word stops at its line"
}

grupo_state() {
# Starting from the state that the first scenario's 72 draws leave, the first scenario is the
# default run's second one.
state=0
for _ in $(seq "$(figura kSorteiosDoCenario)"); do state=$(((state * 134775813 + 1) & 0xffffffff)); done
run --state "$state" scenario
[ "$rc" -eq 0 ] && grep -q "^scenario 1, after scenario: total $segundo\$" "$tmp/out" || fail "--state $state"
tail -n 6 "$tmp/out" >"$tmp/from-state.txt"
run scenario scenario
cmp -s "$tmp/from-state.txt" <(tail -n 6 "$tmp/out") || fail "--state $state: not the second scenario's rows"
run --state 0 scenario
grep -q "^scenario 1, after scenario: total $primeiro\$" "$tmp/out" || fail "--state 0 is the windows' start"
ok "--state starts the random source elsewhere: state $state gives the second scenario first"
}

grupo_memory() {
# Memory does not grow with the number of actions: 100000 of them (10000 under the sanitizers,
# enough to show growth; read with --actions, past the shell's limit on arguments) in at most
# twice the peak memory of one.
pares=$((sanitizado ? 5000 : 50000))
yes "scenario search" | head -n "$pares" >"$tmp/many.txt"
one=$(peak_kib scenario) && many=$(peak_kib --trace /dev/null --actions "$tmp/many.txt") &&
  [ "$many" -le $((2 * one)) ] || fail "memory: $one KiB for one action, $many KiB for $((2 * pares))"
ok "memory: $one KiB for one action, $many KiB for $((2 * pares)) with their trace"
}

grupo_pictures() {
# Pictures: PNG of the stated size and not blank; SVG that parses. A build without pictures
# says so, as a usage error, and links no GUI library either way.
! grep -qi libqt <<<"$(ldd "$cli")" || fail "casas-cli links Qt: $(ldd "$cli" | grep -i libqt)"
if [ "$plot" = without-plot ]; then
  run --plot "$tmp/run.png" scenario search
  [ "$rc" -eq 2 ] && grep -q 'this build of casas-cli draws no pictures' "$tmp/err" && [ ! -e "$tmp/run.png" ] ||
    fail "--plot in a build without pictures: exit $rc, $(cat "$tmp/err")"
  ok "a build without pictures refuses --plot with exit 2"
else
run --plot "$tmp/run.png" scenario search search
[ "$rc" -eq 0 ] || fail "--plot png: exit $rc $(cat "$tmp/err")"
/usr/bin/python3 - "$tmp/run.png" <<'PY' || fail "the PNG picture"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (1280, 960), (width, height)
# Not blank: the pixels, decompressed, hold many distinct byte values.
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
assert len(set(zlib.decompress(idat))) > 100
PY
run --plot "$tmp/run.svg" scenario search
[ "$rc" -eq 0 ] && [ ! -s "$tmp/err" ] || fail "--plot svg: exit $rc, $(cat "$tmp/err")"
# The SVG parses, its words are text (not outlines), in the PNG's pixel sizes, and one search
# takes under 100 KB.
/usr/bin/python3 - "$tmp/run.svg" <<'PY' || fail "the SVG picture"
import os, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag.endswith("svg"), root.tag
texts = [e for e in root.iter() if e.tag.endswith("text")]
words = " ".join("".join(e.itertext()) for e in texts)
for expected in ("Temperature", "Chance of keeping", "whose artist's style differs", "the same after every trial", "Casa 5", "search 1"):
    assert expected in words, (expected, words[:300])
sizes = {e.get("font-size") for e in root.iter() if e.get("font-size")}
assert sizes <= {"13", "15", "16"}, sizes
# What it is, as its title, and the run in words, as its description: what a screen reader says.
ns = "{http://www.w3.org/2000/svg}"
title, desc = root.find(ns + "title"), root.find(ns + "desc")
assert title is not None and title.text == "Simulated annealing: 1 search of scenario 1", title
assert desc is not None and desc.text.startswith("2 actions (1 scenario, 1 search), 90 trials"), desc
assert "Simulated annealing: 1 search of scenario 1" in words and "casas-cli --plot" in words, words[:300]
assert os.path.getsize(sys.argv[1]) < 100_000, os.path.getsize(sys.argv[1])
PY
ok "pictures: a 1280 x 960 PNG that is not blank, an SVG that parses with its words as text"
fi
}

grupo_long_run() {
# A long run is summed up: 100 searches stay under 2 MB of SVG, and 1000 searches draw in under
# 100 MB of memory (outside the sanitizer build, whose shadow memory counts too: there 200
# searches show that a run past the summing threshold is drawn at all).
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
(echo scenario; yes search | head -n 100) >"$tmp/cem.txt"
run --format none --plot "$tmp/cem.svg" --actions "$tmp/cem.txt"
[ "$rc" -eq 0 ] && [ "$(stat -c %s "$tmp/cem.svg")" -lt 2000000 ] ||
  fail "100 searches as SVG: exit $rc, $(stat -c %s "$tmp/cem.svg" 2>/dev/null) bytes"
# Summed up, the draws panel still teaches: beside the share kept, the shares of draws below
# what an exchange costing +50 or +500 would have met, each drawn as a line of its own.
/usr/bin/python3 - "$tmp/cem.svg" <<'PY' || fail "100 searches: the draws panel's what-if shares"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
words = " ".join("".join(e.itertext()) for e in root.iter() if e.tag.endswith("text"))
for expected in ("share of draws kept", "below +50's threshold", "below +500's threshold"):
    assert expected in words, (expected, words[:300])
PY
buscas=$((sanitizado ? 200 : 1000))
(echo scenario; yes search | head -n "$buscas") >"$tmp/mil.txt"
mil=$(peak_kib --format none --plot "$tmp/mil.png" --actions "$tmp/mil.txt") || fail "$buscas searches drawn: it failed"
if [ "$sanitizado" -eq 0 ]; then
  [ "$mil" -lt 102400 ] || fail "1000 searches drawn in $mil KiB, over 100 MB"
fi
ok "a long run summed up: 100 searches in $(stat -c %s "$tmp/cem.svg") bytes of SVG, $buscas drawn in $mil KiB"
# 10,000 searches as SVG: under 5 MB, and no row of the heat strip (nor any summed-up series)
# holds more elements than the plot has pixel columns. Either format draws them in under 150 MB
# of peak memory, though they hold nearly a million trials.
[ "$sanitizado" -eq 0 ] || return 0
(echo scenario; yes search | head -n 10000) >"$tmp/dezmil.txt"
dezmil=$(peak_kib --format none --plot "$tmp/dezmil.svg" --actions "$tmp/dezmil.txt") || fail "10000 searches drawn: it failed"
dezmilpng=$(peak_kib --format none --plot "$tmp/dezmil.png" --actions "$tmp/dezmil.txt") || fail "10000 searches as PNG: it failed"
[ "${dezmil:-999999}" -lt 153600 ] && [ "${dezmilpng:-999999}" -lt 153600 ] ||
  fail "10000 searches drawn in $dezmil KiB (SVG) and $dezmilpng KiB (PNG): over 150 MB"
/usr/bin/python3 - "$tmp/dezmil.svg" <<'PY' || fail "10000 searches as SVG"
import os, sys, xml.etree.ElementTree as ET
size = os.path.getsize(sys.argv[1])
assert size < 5_000_000, size
root = ET.parse(sys.argv[1]).getroot()
tags = [e.tag.split("}")[-1] for e in root.iter()]
# Six houses over a plot 910 pixels wide, plus the frames, legends and marks around them.
assert tags.count("rect") <= 6 * 910 + 100, tags.count("rect")
assert tags.count("polyline") + tags.count("path") <= 3 * 910, tags.count("polyline")
PY
ok "10000 searches: $(stat -c %s "$tmp/dezmil.svg") bytes of SVG, drawn in $dezmil KiB (PNG: $dezmilpng KiB)"
# Ten times as many searches take no more memory to keep and draw: the run's store holds the
# last searches' trials and a bounded summary of the rest (a generous 16 MB of slack).
(echo scenario; yes search | head -n 100000) >"$tmp/cemmil.txt"
cemmil=$(peak_kib --format none --plot "$tmp/cemmil.png" --actions "$tmp/cemmil.txt") || fail "100000 searches drawn: it failed"
[ "${cemmil:-999999}" -lt $((dezmilpng + 16384)) ] ||
  fail "100000 searches drawn in $cemmil KiB, 10000 in $dezmilpng KiB: memory grows with the run"
ok "100000 searches drawn in $cemmil KiB (10000: $dezmilpng KiB)"
}

grupo_files() {
# Files a user names are never lost, a failure is never reported as success, and standard output
# always parses in the format asked for.
printf 'scenario\nsearch\n' >"$tmp/run.txt.orig"
cp "$tmp/run.txt.orig" "$tmp/a.png.orig"
reset_inputs() { cp "$tmp/run.txt.orig" "$tmp/run.txt"; cp "$tmp/a.png.orig" "$tmp/a.png"; }
mkdir "$tmp/adir"
ln -s /dev/full "$tmp/full.svg"
printf '\xef\xbb\xbfscenario # the first\n# a whole line\nsearch\n' >"$tmp/bom.txt"
printf 'scenario sce\001nar\033[2Jio\n' >"$tmp/control.txt"
printf 'scenario \xff\xfe\n' >"$tmp/latin.txt"
head -c 50000000 /dev/zero | tr '\0' x >"$tmp/huge.txt"
reset_inputs
row "--actions and --trace naming one file" 2 'usage_line && unchanged run.txt' '"$cli" --actions run.txt --trace run.txt'
reset_inputs
row "--actions and --trace ./ naming one file" 2 'usage_line && unchanged run.txt' '"$cli" --actions run.txt --trace ./run.txt'
reset_inputs
row "--actions FILE >> FILE" 2 'usage_line && unchanged run.txt' '"$cli" --actions run.txt >>run.txt 2>"$tmp/err2"; rc=$?; cat "$tmp/err2" >&2; exit $rc'
reset_inputs
row "--actions - <FILE >>FILE" 2 'usage_line && unchanged run.txt' '"$cli" --actions - <run.txt >>run.txt 2>"$tmp/err2"; rc=$?; cat "$tmp/err2" >&2; exit $rc'
reset_inputs
row "--actions and --plot naming one file" 2 'usage_line && unchanged a.png' '"$cli" --actions a.png --plot a.png'
if [ "$plot" = with-plot ]; then
row "--plot through a link to /dev/full" 1 'one_line && grep -qx "casas-cli: cannot write '"'"'full.svg'"'"': No space left on device" "$tmp/err" && [ -c /dev/full ] && [ -L full.svg ]' \
  '"$cli" --plot full.svg scenario search'
row "--plot into a missing folder, before any action" 1 'one_line && [ ! -s "$tmp/out" ] && grep -q "cannot write .nodir/x.png.: No such file or directory" "$tmp/err"' \
  '"$cli" --plot nodir/x.png scenario search'
row "--plot SVG cut off by a full disk (file-size limit)" 1 'one_line && grep -q "cannot write .small.svg.: File too large" "$tmp/err" && [ ! -e small.svg ] && no_leftovers small.svg' \
  'ulimit -f 40; "$cli" --plot small.svg scenario search'
row "--plot PNG cut off by a full disk (file-size limit)" 1 'one_line && [ ! -e small.png ] && no_leftovers small.png' \
  'ulimit -f 40; "$cli" --plot small.png scenario search'
echo "what the file held" >"$tmp/kept.svg"
row "a picture that cannot be written keeps the old file" 1 'grep -qx "what the file held" kept.svg && no_leftovers kept.svg' \
  'ulimit -f 40; "$cli" --plot kept.svg scenario search'
chmod 0640 "$tmp/kept.svg"
row "a picture written over an old file, whole, keeping its mode" 0 '[ ! -s "$tmp/err" ] && [ "$(stat -c %a kept.svg)" = 640 ] && /usr/bin/python3 -c "import xml.etree.ElementTree as E; E.parse(\"kept.svg\")"' \
  '"$cli" --plot kept.svg scenario search >/dev/null'
fi
row "--trace /dev/null" 0 '[ ! -s "$tmp/err" ] && grep -q "total $primeiro" "$tmp/out"' '"$cli" --trace /dev/null scenario search 2>/dev/null; rc=$?; "$cli" scenario; exit $rc'
for format in csv json jsonl; do
  row "--trace - with --format $format is refused" 2 'usage_line && grep -q "format none" "$tmp/err"' "\"\$cli\" --trace - --format $format scenario search"
done
row "--format none --trace - writes the trace alone" 0 '[ "$(wc -l <"$tmp/out")" -eq 91 ] && head -n1 "$tmp/out" | grep -q "^scenario,search,level"' \
  '"$cli" --format none --trace - scenario search'
row "--format jsonl writes one object a line" 0 '[ "$(wc -l <"$tmp/out")" -eq 3 ] && /usr/bin/python3 -c "import json,sys; [json.loads(l) for l in open(sys.argv[1])]" "$tmp/out"' \
  '"$cli" --format jsonl scenario search scenario'
row "--format json --actions FOLDER" 1 'one_line && grep -qx "casas-cli: adir: Is a directory" "$tmp/err" && json_array 0' \
  '"$cli" --format json --actions adir'
row "--format json, a bad action after two good ones" 2 'usage_line && json_array 2' 'printf "scenario search dance" | "$cli" --format json --actions -'
row "--actions - with standard input closed" 1 'one_line && grep -q "standard input: Bad file descriptor" "$tmp/err"' '"$cli" --actions - <&-'
# A regular actions file is read through before the run: what would fail late fails first.
printf 'scenario\nsearch\ndance\n' >"$tmp/late.txt"
printf 'scenario\nscenario\n' >"$tmp/scenarios.txt"
for actions in "late.txt|" "late.txt|-" "scenarios.txt|"; do
  echo old >"$tmp/old.csv"
  if [ "${actions#*|}" = - ]; then how="--actions - <${actions%|*}"; else how="--actions ${actions%|*}"; fi
  row "$how: refused before the old trace is emptied" 2 \
    'usage_line && [ ! -s "$tmp/out" ] && grep -qx old old.csv && [ ! -e never.png ] && grep -q ":3: unknown action\|nothing to plot" "$tmp/err"' \
    "\"\$cli\" --trace old.csv --plot never.png $how"
done
row "a byte-order mark and comments" 0 'grep -q "after search 1: total $primeiro" "$tmp/out"' '"$cli" --actions bom.txt'
row "control bytes echoed escaped" 2 'usage_line && grep -qF "sce\\x01nar\\x1b[2Jio" "$tmp/err" && ! grep -q "$(printf "[\001\033]")" "$tmp/err"' \
  '"$cli" --actions control.txt'
row "bytes that are not UTF-8 echoed escaped" 2 'usage_line && grep -qF "\\xff\\xfe" "$tmp/err"' '"$cli" --actions latin.txt'
row "a 50 MB word gives a short message" 2 'usage_line && [ "$(wc -c <"$tmp/err")" -lt 300 ] && grep -q "…" "$tmp/err"' '"$cli" --actions huge.txt'
}

grupo_signals() {
# A signal in the middle of a JSON stream (HUP, INT, QUIT, PIPE and TERM alike): the array is
# closed, and the program dies of the signal. The actions come through a named pipe whose writer keeps it open, so the run is surely
# waiting for its next action when the signal comes.
signal_row() { # signal, wanted exit code
  local signal=$1 want=$2 pid writer
  rm -f "$tmp/fifo" && mkfifo "$tmp/fifo"
  # Every signal as the program's default, as a terminal's job has them: a background job of a
  # script is started with SIGINT and SIGQUIT ignored, which the program would keep.
  env --default-signal "$cli" --format json --actions "$tmp/fifo" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  exec 7>"$tmp/fifo"
  echo scenario >&7
  # The view must come out while the writer still holds the pipe open: views are flushed one by
  # one, not when the input ends.
  local end=$((SECONDS + 60))
  until grep -q "\"total\": $primeiro" "$tmp/out" 2>/dev/null || [ "$SECONDS" -ge "$end" ]; do sleep 0.05; done
  grep -q "\"total\": $primeiro" "$tmp/out" || fail "the first view did not come out while the pipe stayed open"
  kill -s "$signal" "$pid"
  wait "$pid"
  rc=$?
  exec 7>&-
  [ "$rc" -eq "$want" ] && json_array 1 || { fail "$signal in a JSON stream: exit $rc, output $(cat "$tmp/out")"; return; }
  ok "$signal in a JSON stream: the first view out at once, then the array closed and exit $rc"
}
ulimit -c 0 # SIGQUIT's default action would dump a core, as would XCPU's and XFSZ's
for signal in HUP:129 INT:130 QUIT:131 PIPE:141 TERM:143 ALRM:142 USR1:138 USR2:140 VTALRM:154 XCPU:152 XFSZ:153; do
  signal_row "${signal%:*}" "${signal#*:}"
done
# A signal the parent ignored (nohup, trap '') stays ignored: the run goes on to its end.
local signal pid
for signal in HUP INT TERM USR1; do
  rm -f "$tmp/fifo" && mkfifo "$tmp/fifo"
  (trap '' "$signal" && exec "$cli" --format json --actions "$tmp/fifo" >"$tmp/out" 2>"$tmp/err") &
  pid=$!
  exec 7>"$tmp/fifo"
  echo scenario >&7
  wait_for "grep -q '\"total\": $primeiro' '$tmp/out'" || fail "ignored $signal: the first view did not come out"
  kill -s "$signal" "$pid"
  echo scenario >&7
  exec 7>&-
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] && json_array 2 || { fail "ignored $signal: exit $rc, output $(cat "$tmp/out")"; continue; }
  ok "$signal ignored by the parent stays ignored: exit 0, both views"
done
# A reader that stalls with the pipe full does not keep a signal from ending the run: it ends
# within the time limit below (the program gives a stalled reader half a second), not when the
# reader wakes.
(echo scenario; yes search | head -n 20000) >"$tmp/many.txt"
local how
for how in "TERM|--format json" "INT|--format none --trace -" "TERM|--stats"; do
  if /usr/bin/python3 - "$cli" "${how%%|*}" "$tmp/many.txt" ${how#*|} <<'PY'; then
import os, select, signal, subprocess, sys, time
cli, name, actions, args = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
number = getattr(signal, "SIG" + name)
r, w = os.pipe()
run = subprocess.Popen(["env", "--default-signal", cli, *args, "--actions", actions], stdout=w, stderr=subprocess.DEVNULL)
# Full when its writing end (kept here too) has no room left.
full = lambda: not select.select([], [w], [], 0)[1]
end = time.monotonic() + 120
while not full() and run.poll() is None and time.monotonic() < end:
    time.sleep(0.02)
assert run.poll() is None and full(), "the pipe never filled"
start = time.monotonic()
run.send_signal(number)
try:
    code = run.wait(timeout=30)
except subprocess.TimeoutExpired:
    run.kill()
    sys.exit("still running 30 s after the signal, its reader stalled")
assert code == -number, code
print(f"ended {time.monotonic() - start:.2f} s after the signal")
PY
    ok "SIG${how%%|*} with a stalled reader (${how#*|}): the run ended"
  else
    fail "SIG${how%%|*} with a stalled reader (${how#*|})"
  fi
done
}

grupo_outputs() {
# Every output is checked before the first action: what cannot be written fails at once, with
# nothing on standard output, and never hangs.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
mkfifo "$tmp/fifo.png" "$tmp/fifo.csv" "$tmp/read.png"
row "--plot onto a named pipe nobody reads" 1 'one_line && [ ! -s "$tmp/out" ] && grep -q "fifo.png.: a named pipe that no program reads" "$tmp/err"' \
  'timeout 60 "$cli" --plot fifo.png scenario search'
row "--trace onto a named pipe nobody reads" 1 'one_line && [ ! -s "$tmp/out" ] && grep -q "fifo.csv.: a named pipe that no program reads" "$tmp/err"' \
  'timeout 60 "$cli" --trace fifo.csv scenario search'
# The reader opens its end first (without waiting for a writer), then reads to the end.
cat >"$tmp/reader.py" <<'PY'
import os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
open(sys.argv[2] + ".ready", "w").close()
got, end = b"", time.monotonic() + 120
while time.monotonic() < end:
    try:
        data = os.read(fd, 65536)
    except BlockingIOError:
        data = None
    if data:
        got += data
    elif data == b"" and got:
        break
    else:
        time.sleep(0.01)
open(sys.argv[2], "wb").write(got)
PY
row "--plot onto a named pipe that is read" 0 'wait_for "[ -s got.png ]" && [ "$(head -c 4 got.png | tail -c 3)" = PNG ]' \
  '/usr/bin/python3 reader.py read.png got.png & wait_for "[ -e got.png.ready ]"; timeout 60 "$cli" --plot read.png scenario search'
long=$(printf 'n%.0s' $(seq 250)).svg
row "--plot with a name as long as the file system takes" 0 '[ -s "$long" ] && no_leftovers' \
  '"$cli" --plot "$long" scenario search'
row "--format json --trace /dev/stdout into a pipe" 2 'usage_line && [ ! -s "$tmp/out" ]' \
  '"$cli" --format json --trace /dev/stdout scenario | cat; exit ${PIPESTATUS[0]}'
row "--format json --trace /proc/self/fd/1 into a file" 2 'usage_line && [ ! -s "$tmp/out" ]' \
  '"$cli" --format json --trace /proc/self/fd/1 scenario'
ln -s /dev/stdout "$tmp/out.png"
row "--plot through a link to /dev/stdout beside CSV views" 2 'usage_line && [ ! -s "$tmp/out" ]' \
  '"$cli" --format csv --plot out.png scenario search | cat; exit ${PIPESTATUS[0]}'
row "--plot through a link to /dev/stdout alone" 0 '[ "$(head -c 4 "$tmp/out" | tail -c 3)" = PNG ]' \
  '"$cli" --format none --plot out.png scenario search | cat; exit ${PIPESTATUS[0]}'
row "--stats --format none writes the figures to standard error" 0 '[ ! -s "$tmp/out" ] && grep -q "^search 1 of scenario 1: 90 trials" "$tmp/err"' \
  '"$cli" --stats --format none scenario search'
(echo scenario; yes search | head -n 300) >"$tmp/many.txt"
row "| head -n 1 with --plot says the picture was not written" 141 'grep -q "picture .cut.png. was not written" "$tmp/err" && [ ! -e cut.png ] && no_leftovers' \
  '"$cli" --plot cut.png --actions many.txt | head -n 1 >/dev/null; exit ${PIPESTATUS[0]}'
# Where the picture is written: through a link, its target renewed; hard links told apart; the
# mode of a new file as the umask gives it.
echo old >"$tmp/t.svg" && ln -s t.svg "$tmp/l.svg"
row "--plot through a link keeps the link and renews its target" 0 '[ -L l.svg ] && [ "$(readlink l.svg)" = t.svg ] && grep -q "<svg" t.svg' \
  '"$cli" --plot l.svg scenario search'
echo old >"$tmp/a.svg" && ln "$tmp/a.svg" "$tmp/b.svg"
row "--plot onto a hard-linked file says the link is split" 0 'grep -q "<svg" a.svg && grep -qx old b.svg && grep -q "a.svg.* new file: its other hard links (1)" "$tmp/err"' \
  '"$cli" --plot a.svg scenario search >/dev/null'
for mask in 022:644 077:600; do
  row "a new picture and trace under umask ${mask%:*}" 0 "[ \"\$(stat -c %a m${mask%:*}.svg)\" = ${mask#*:} ] && [ \"\$(stat -c %a m${mask%:*}.csv)\" = ${mask#*:} ]" \
    "umask ${mask%:*}; \"\$cli\" --plot m${mask%:*}.svg --trace m${mask%:*}.csv scenario search"
done
# Input and output one character device or terminal: nothing is written over.
row "--actions - </dev/null >/dev/null" 0 'true' '"$cli" --actions - </dev/null >/dev/null'
# On a terminal of its own (standard input, output and error): what is typed, then end-of-file.
cat >"$tmp/terminal.py" <<'PY'
import os, pty, sys, time
pid, fd = pty.fork()
if pid == 0:
    os.execvp(sys.argv[2], sys.argv[2:])
os.write(fd, sys.argv[1].encode())
time.sleep(0.2)
os.write(fd, b"\x04")
out = b""
while True:
    try:
        data = os.read(fd, 4096)
    except OSError:
        break
    if not data:
        break
    out += data
sys.stdout.write(out.decode(errors="replace"))
_, status = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(status))
PY
row "actions typed at the terminal that shows the views" 0 "grep -q 'total $primeiro' \"\$tmp/out\"" \
  '/usr/bin/python3 terminal.py "scenario
" "$cli" --actions -'
for trace in /dev/tty /proc/self/fd/1; do
  row "--format json --trace $trace on a terminal" 2 'grep -q "mixed with the --format json" "$tmp/out"' \
    "/usr/bin/python3 terminal.py '' \"\$cli\" --format json --trace $trace scenario"
done
row "--trace /dev/tty at a terminal, the views elsewhere" 0 'grep -q "^scenario,search,level" "$tmp/out"' \
  "/usr/bin/python3 terminal.py '' sh -c '\"\$0\" --trace /dev/tty scenario search >/dev/null' \"\$cli\""
# An old trace longer than the new one: emptied first, nothing of it left at the end.
yes "an old row" | head -n 1000 >"$tmp/old.csv"
row "--trace over a longer old file" 0 '[ "$(wc -l <old.csv)" -eq 91 ] && ! grep -q "an old row" old.csv' \
  '"$cli" --trace old.csv scenario search'
}

grupo_input() {
# Bounded input: a word is acted on as soon as it ends, and a word longer than any action is
# refused at once, whatever follows; blanks are passed over in flat memory.
row "--actions /dev/zero" 2 'usage_line && [ "$(wc -c <"$tmp/err")" -lt 400 ] && grep -q "…" "$tmp/err"' \
  'timeout 60 "$cli" --actions /dev/zero'
row "an endless word with no blank" 2 'usage_line && grep -q "unknown action .xxxx" "$tmp/err"' \
  'yes x | tr -d "\n" | timeout 60 "$cli" --actions -; exit ${PIPESTATUS[2]}'
blanks=$((sanitizado ? 20 : 200))
one=$(peak_kib scenario)
many=$( (head -c "${blanks}M" /dev/zero | tr '\0' ' '; echo scenario) | peak_kib --actions -) &&
  [ "$many" -le $((2 * one)) ] || fail "blanks: $one KiB for one action, $many KiB after $blanks MB of blanks"
ok "memory: $one KiB for one action, $many KiB after $blanks MB of blanks"
rm -f "$tmp/fifo" && mkfifo "$tmp/fifo"
"$cli" --actions "$tmp/fifo" >"$tmp/out" 2>"$tmp/err" &
local pid=$!
exec 7>"$tmp/fifo"
printf 'scenario ' >&7
wait_for "grep -q 'total $primeiro' '$tmp/out'" || fail "a word ended by a blank waited for its line's end"
exec 7>&-
wait "$pid" || fail "the run fed through a pipe: exit $?"
ok "a word is acted on when a blank ends it, before its line ends"
}

grupo_library() {
# The picture's library, checked before the first action and before any of its code runs, and
# loaded only from the installation's own folder.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
local relativo real
relativo=$(grep -ao '\.\./[[:print:]]*casas-grafico\.so' "$cli" | head -n1)
real=$(dirname "$cli")/$relativo
[ -n "$relativo" ] && [ -f "$real" ] || { fail "the library's place is not found in casas-cli"; return; }
mkdir -p "$tmp/inst/bin" "$tmp/inst/bin/$(dirname "$relativo")" "$tmp/elsewhere"
cp "$cli" "$tmp/inst/bin/casas-cli"
local lib="$tmp/inst/bin/$relativo"
export lib real
cp "$real" "$tmp/elsewhere/"
library_row() { # what, how the library is made, wanted exit code, message part
  rm -f "$lib"
  eval "$2"
  row "$1" "$3" "one_line && [ ! -s \"\$tmp/out\" ] && grep -q \"$4\" \"\$tmp/err\"" \
    'LD_LIBRARY_PATH="$tmp/elsewhere" "$tmp/inst/bin/casas-cli" --plot p.png scenario search'
}
library_row "the library cut short" 'head -c $(($(stat -c %s "$real") / 2)) "$real" >"$lib"' 1 "cut short"
library_row "the library cut at its section table" 'head -c $(($(stat -c %s "$real") - 64)) "$real" >"$lib"' 1 "cut short"
library_row "a library cut short with no section table" '/usr/bin/python3 - "$real" "$lib" <<"PY"
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
data[0x28:0x30] = struct.pack("<Q", 0)  # e_shoff
data[0x3c:0x40] = struct.pack("<HH", 0, 0)  # e_shnum, e_shstrndx
phoff, = struct.unpack("<Q", data[0x20:0x28])
phnum, = struct.unpack("<H", data[0x38:0x3a])
ends = [struct.unpack("<QQ", data[phoff + 56 * i + 8:phoff + 56 * i + 16] + data[phoff + 56 * i + 32:phoff + 56 * i + 40])
        for i in range(phnum) if struct.unpack("<I", data[phoff + 56 * i:phoff + 56 * i + 4])[0] == 1]
open(sys.argv[2], "wb").write(data[: max(o + n for o, n in ends) - 16])  # cut in the last loaded part
PY' 1 "cut short"
library_row "a text file in the library's place" 'echo text >"$lib"' 1 "not an ELF file"
library_row "another library in its place" 'cp "$(ldconfig -p | grep -o "/[^ ]*libz\.so\.1$" | head -n1)" "$lib"' 1 "is not the one of casas-cli"
library_row "no library, though LD_LIBRARY_PATH and the folder hold one" 'cp "$real" "$tmp/casas-grafico.so"' 1 "cannot load the picture's library"
library_row "a library anyone may change" 'cp "$real" "$lib" && chmod o+w "$lib"' 1 "anyone may change it"
# The right names and version, built for another calling convention: refused before any call.
version=$("$cli" --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -n1)
printf '%s\n' 'extern "C" { extern const int casas_grafico_abi = 999;' \
  "const char* casas_grafico_versao() { return \"$version\"; }" \
  'bool casas_grafico_desenhar() { __builtin_trap(); } }' >"$tmp/outra.cpp"
if c++ -shared -fPIC -o "$tmp/outra.so" "$tmp/outra.cpp" 2>"$tmp/err"; then
  library_row "a library of another calling convention" 'cp "$tmp/outra.so" "$lib"' 1 "is not the one of casas-cli"
else
  fail "a library of another calling convention could not be built: $(cat "$tmp/err")"
fi
rm -f "$lib" && cp "$real" "$lib"
# Few descriptors left to the library: whatever ends the run says so in a line (a fatal message
# of Qt's included, before it aborts), never silently. (A sanitizer's runtime opens files of its
# own to check and report: a sanitized build starved of descriptors fails inside it instead.)
local limit limits=(4 5 6 7 8)
[ "$sanitizado" -eq 0 ] || limits=()
# The font library starved of descriptors cannot open the font files, and would record the folders
# as holding none in the machine's own font cache (written as root), for every program after it:
# it keeps its cache in the test's folder instead.
sem_cache_do_sistema "$tmp" "$tmp/inst/bin/casas-cli"
for limit in "${limits[@]}"; do
  fresh_font_cache
  (ulimit -n "$limit" && FONTCONFIG_FILE="$tmp/fonts.conf" "$tmp/inst/bin/casas-cli" --format none --plot "$tmp/few.png" scenario search) >"$tmp/out" 2>"$tmp/err"
  rc=$?
  # 127: too few for the system to start the program at all, before any of its code.
  [ "$rc" -eq 0 ] || [ "$rc" -eq 127 ] || grep -q '^casas-cli: ' "$tmp/err" || fail "ulimit -n $limit: exit $rc without a word"
done
[ "$sanitizado" -eq 0 ] && ok "with few descriptors, every failure says so" || ok "a sanitized build is not starved of descriptors"
row "the library in its place" 0 '[ -s p.png ]' '"$tmp/inst/bin/casas-cli" --plot p.png scenario search'
}

grupo_unprivileged() {
# As a user who may not write the picture, in a folder that takes new files: refused, as '>'
# and cp refuse it, and the file stays its owner's.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
[ "$(id -u)" -eq 0 ] || { ok "not root: no other user to become"; return; }
chmod 0755 "$tmp"
# A copy the other user can reach wherever the build tree lies (the refusals come before the
# picture's library is looked for).
mkdir -m 0755 "$tmp/bin" && cp "$cli" "$tmp/bin/casas-cli" && chmod 0755 "$tmp/bin/casas-cli"
local cli="$tmp/bin/casas-cli"
mkdir -m 0777 "$tmp/shared"
echo old >"$tmp/shared/theirs.png" && chmod 0644 "$tmp/shared/theirs.png"
mkdir -m 0755 "$tmp/theirs"
row "a new picture in a folder of another user" 1 'one_line && [ ! -s "$tmp/out" ] && grep -q "new.png.: Permission denied" "$tmp/err"' \
  'setpriv --reuid=nobody --regid=nogroup --clear-groups "$cli" --plot theirs/new.png scenario search'
# A trace is written in place: a file the user may write needs no folder that takes new files.
echo old >"$tmp/theirs/t.csv" && chmod 0666 "$tmp/theirs/t.csv"
row "a writable trace in a folder of another user" 0 '[ "$(wc -l <theirs/t.csv)" -eq 91 ]' \
  'setpriv --reuid=nobody --regid=nogroup --clear-groups "$cli" --format none --trace theirs/t.csv scenario search'
row "a read-only picture of another user" 1 'one_line && grep -q "theirs.png.: Permission denied" "$tmp/err" && grep -qx old shared/theirs.png && [ "$(stat -c %u shared/theirs.png)" = 0 ]' \
  'setpriv --reuid=nobody --regid=nogroup --clear-groups "$cli" --plot shared/theirs.png scenario search'
}

grupo_syscalls() {
# What the picture's writer asks of the system, traced.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
command -v strace >/dev/null || { fail "strace is needed (scripts/bootstrap.sh installs it)"; return; }
# The sanitizers' leak checker stops a program that another one traces: it is left out here, and
# checked by every other run of the suite.
local ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
strace -f -y -e trace=fsync,rename,renameat,renameat2 -o "$tmp/calls" "$cli" --plot "$tmp/s.svg" scenario search >/dev/null 2>&1 ||
  { fail "casas-cli under strace"; return; }
# Renamed within the folder's own descriptor, never by a path resolved beforehand.
/usr/bin/python3 - "$tmp/calls" <<'PY' || fail "the temporary file is not on disk before it is renamed in its folder: $(grep -E 'fsync|rename' "$tmp/calls")"
import re, sys
calls = open(sys.argv[1]).read().splitlines()
pattern = r'renameat2?\((\d+)<([^>]*)>, "(\.s\.svg\.[^"/]*)", \1<[^>]*>, "s\.svg"(, 0)?\) = 0'
renames = [(i, re.search(pattern, c)) for i, c in enumerate(calls) if re.search(pattern, c)]
assert len(renames) == 1, calls
i, found = renames[0]
temp = found.group(2) + "/" + found.group(3)
assert any(re.search(r"fsync\(\d+<" + re.escape(temp) + r">\) = 0", c) for c in calls[:i]), calls
PY
ok "the temporary file is on disk (fsync) before the rename"
# A signal while the temporary file exists (sent as the writer asks for its fsync): the old
# picture stays, the temporary file goes, and the program dies of the signal.
ulimit -c 0
local signal want
for signal in HUP:129 INT:130 QUIT:131 TERM:143; do
  want=${signal#*:} signal=${signal%:*}
  echo "what the file held" >"$tmp/kept.svg"
  strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal="SIG$signal" \
    "$cli" --plot "$tmp/kept.svg" scenario search >/dev/null 2>"$tmp/err"
  rc=$?
  [ "$rc" -eq "$want" ] && grep -qx "what the file held" "$tmp/kept.svg" && no_leftovers &&
    grep -q "kept.svg' was not written" "$tmp/err" ||
    { fail "$signal while the picture's temporary file exists: exit $rc, $(ls -A "$tmp" | tr '\n' ' ') $(cat "$tmp/err")"; continue; }
  ok "$signal while the picture's temporary file exists: exit $rc, the old picture kept, nothing left behind"
done
}

grupo_closed() {
# A closed standard stream is held on /dev/null from the start: no output takes its place, so
# views and messages never land in the trace or the picture; views with nowhere to go, and
# actions from a closed input, are refused before anything is written.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
trace_only() { [ "$(wc -l <t.csv)" -eq 91 ] && [ "$(grep -vc '^[0-9A-Za-z._,]*$' t.csv)" -eq 0 ]; }
svg_only() { /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' p.svg; }
local closed
for closed in "1|1|grep -q 'standard output is closed' \"\$tmp/err\" && [ ! -e t.csv ]|--trace t.csv scenario search >&-" \
  "1|0|trace_only|--format none --trace t.csv scenario search >&-" \
  "2|0|trace_only|--trace t.csv scenario search 2>&- >/dev/null" \
  "0|1|grep -q 'standard input: Bad file descriptor' \"\$tmp/err\" && grep -qx old t.csv|--trace t.csv --actions - <&-" \
  "0|0|trace_only|--trace t.csv scenario search <&- >/dev/null" \
  "1|0|svg_only|--format none --plot p.svg scenario search >&-" \
  "2|0|svg_only|--plot p.svg scenario search 2>&- >/dev/null" \
  "0|0|svg_only|--plot p.svg scenario search <&- >/dev/null"; do
  IFS='|' read -r descriptor want check command <<<"$closed"
  rm -f "$tmp/p.svg" "$tmp/t.csv"
  [[ $command != *--actions* ]] || echo old >"$tmp/t.csv" # an old trace, to be left whole
  row "descriptor $descriptor closed: $command" "$want" "$check" "\"\$cli\" $command"
done
}

grupo_starved() {
# Less and less memory: whatever ends the run says so in a line, and a JSON array once begun is
# closed and parses, out of memory included. (A sanitizer reserves more address space than any
# of these limits: such a build cannot be starved this way.)
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
[ "$sanitizado" -eq 0 ] || { ok "a sanitized build is not starved"; return; }
(echo scenario; yes search | head -n 3000) >"$tmp/many.txt"
local limit starved=0
# The font library starved of memory fails to read the font files, and would record the folders as
# holding none in the machine's own font cache (written as root), for every program after it: it
# keeps its cache in the test's folder instead.
sem_cache_do_sistema "$tmp" "$cli"
for limit in 70000 80000 90000 100000 120000 160000; do
  fresh_font_cache
  (ulimit -v "$limit" && FONTCONFIG_FILE="$tmp/fonts.conf" "$cli" --format json --plot "$tmp/p.png" --actions "$tmp/many.txt") >"$tmp/out" 2>"$tmp/err"
  rc=$?
  grep -q "out of memory\|bad_alloc" "$tmp/err" && starved=$((starved + 1))
  # The font library writes its own complaints while it starves, before the picture's end is said:
  # the program's own word is still the one line that is not the font library's.
  grep -v '^Fontconfig ' "$tmp/err" >"$tmp/err.own" || true
  mv "$tmp/err.own" "$tmp/err"
  { [ "$rc" -eq 0 ] || { [ "$rc" -eq 1 ] && one_line && grep -q '^casas-cli: ' "$tmp/err"; }; } &&
    { [ ! -s "$tmp/out" ] || /usr/bin/python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$tmp/out"; } ||
    fail "ulimit -v $limit: exit $rc, $(head -c 200 "$tmp/err"), output $(tail -c 100 "$tmp/out")"
done
ok "with less and less memory, every end is said and every array closed ($starved runs out of memory)"
}

grupo_places() {
# One output however its path is spelled: a trace and a picture that would be one file are
# refused before the run, and nothing is made.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
mkdir "$tmp/sub" && ln -s sub "$tmp/lnk"
local spelling
for spelling in "x.svg|./x.svg" "x.svg|\$tmp/x.svg" "sub/x.svg|lnk/x.svg" "x.svg|sub/../x.svg" "sub/x.svg|\$tmp/lnk/./x.svg"; do
  row "--trace ${spelling%|*} --plot ${spelling#*|}" 2 \
    'usage_line && grep -q "name the same file" "$tmp/err" && [ ! -e x.svg ] && [ ! -e sub/x.svg ] && no_leftovers && no_leftovers "$tmp/sub"' \
    "\"\$cli\" --trace ${spelling%|*} --plot ${spelling#*|} scenario search"
done
row "--trace and --plot in two folders" 0 '[ -s sub/x.svg ] && [ -s x.svg ]' '"$cli" --trace sub/x.svg --plot x.svg scenario search'
# A link to nothing is neither followed into a new file nor replaced by one, by either output.
ln -s missing.svg "$tmp/dangling.svg"
local option
for option in --trace --plot; do
  row "$option onto a link to nothing" 1 \
    'one_line && [ ! -s "$tmp/out" ] && grep -q "dangling.svg.: a symbolic link to nothing" "$tmp/err" && [ -L dangling.svg ] && [ ! -e missing.svg ] && no_leftovers' \
    "\"\$cli\" $option dangling.svg scenario search"
done
}

grupo_shared() {
# A sticky folder anyone may write, as /tmp: a link another user left there is refused before the
# run (as the kernel's protected_symlinks refuses it), for root and for an ordinary user alike,
# and so is a picture of another user that could not be replaced as theirs.
[ "$plot" = with-plot ] || { ok "no pictures in this build"; return; }
[ "$(id -u)" -eq 0 ] || { ok "not root: no other user to become"; return; }
chmod 0755 "$tmp"
# A copy nobody can reach wherever the build tree lies (its refusals come before the picture's
# library is looked for).
mkdir -m 0755 "$tmp/bin" && cp "$cli" "$tmp/bin/casas-cli" && chmod 0755 "$tmp/bin/casas-cli"
as() { if [ "$1" = nobody ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups "${@:2}"; else "${@:2}"; fi; }
cli_as() { if [ "$1" = nobody ]; then as nobody "$tmp/bin/casas-cli" "${@:2}"; else "$cli" "${@:2}"; fi; }
# /tmp's kind owned by root, and one owned by a third user (so that root's own links there count
# as another user's for nobody).
mkdir -m 1777 "$tmp/sticky" "$tmp/theirs"
chown daemon "$tmp/theirs"
mkdir -m 0777 "$tmp/open"
echo victim >"$tmp/root.txt"
as nobody sh -c "echo victim >'$tmp/open/nobody.txt'"
# who runs, who plants, folder, option, the planted link's target
local case who planter folder option target
for case in "root nobody sticky --plot $tmp/root.txt" "root nobody sticky --trace $tmp/root.txt" \
  "root nobody sticky --plot $tmp/none.txt" "nobody root theirs --plot $tmp/open/nobody.txt" \
  "nobody root theirs --trace $tmp/open/nobody.txt"; do
  read -r who planter folder option target <<<"$case"
  rm -f "$tmp/$folder/report.png"
  as "$planter" ln -s "$target" "$tmp/$folder/report.png"
  row "$who, $option through $planter's link in a sticky folder" 1 \
    "one_line && [ ! -s \"\$tmp/out\" ] && grep -q 'report.png.: Permission denied' \"\$tmp/err\" && [ -L $folder/report.png ] && { [ ! -e '$target' ] || grep -qx victim '$target'; } && no_leftovers '$tmp/$folder'" \
    "cli_as $who $option $folder/report.png scenario search"
done
# One's own link there is followed, as the kernel follows it.
ln -s ../renewed.svg "$tmp/sticky/report.svg" && echo old >"$tmp/renewed.svg"
row "root, through its own link in its sticky folder" 0 '[ -L sticky/report.svg ] && grep -q "<svg" renewed.svg' \
  '"$cli" --plot sticky/report.svg scenario search'
# Another user's picture, anyone may write it: refused before the run rather than failing after
# it (the folder would refuse the rename), and left as it was.
echo theirs >"$tmp/sticky/picture.svg" && chmod 666 "$tmp/sticky/picture.svg"
row "nobody replacing root's picture in a sticky folder" 1 \
  "one_line && [ ! -s \"\$tmp/out\" ] && grep -q 'belongs to another user' \"\$tmp/err\" && grep -qx theirs sticky/picture.svg" \
  'cli_as nobody --plot sticky/picture.svg scenario search'
# Root replacing another user's picture keeps it theirs, with its group and mode.
as nobody sh -c "echo theirs >'$tmp/open/theirs.svg' && chmod 640 '$tmp/open/theirs.svg'"
row "root replacing nobody's picture keeps its owner, group and mode" 0 \
  '[ "$(stat -c %U:%G:%a open/theirs.svg)" = nobody:nogroup:640 ] && grep -q "<svg" open/theirs.svg' \
  '"$cli" --plot open/theirs.svg scenario search'
}

grupos="figures refused sharing streaming state memory pictures long-run files signals outputs input library unprivileged
  syscalls places shared closed starved"
for g in ${grupo:-$grupos}; do
  declare -F "grupo_${g//-/_}" >/dev/null || { echo "no group '$g'; the groups: $grupos" >&2; exit 2; }
  "grupo_${g//-/_}"
done
[ "$failures" -eq 0 ]
