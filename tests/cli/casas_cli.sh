#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# casas-cli as a user runs it in a shell: its figures, its formats, its trace file and picture,
# actions streamed in and views streamed out, write failures, and every kind of bad argument
# refused with exit code 2, one message and a pointer to --help, before anything is written.
# Usage: casas_cli.sh path/to/casas-cli [with-plot|without-plot]
set -uo pipefail
cli=$(realpath "$1")
plot=${2:-with-plot} # whether this build draws pictures
source "$(dirname "$0")/../support/figuras.sh"
primeiro=$(figura kTotalDoPrimeiroCenario)
segundo=$(figura kTotalDoSegundoCenario)
apos_busca=$(figura kTotalAposUmaBusca)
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

run scenario search scenario
[ "$rc" -eq 0 ] || fail "scenario search scenario: exit $rc"
grep -q "^scenario 1, after scenario: total $primeiro\$" "$tmp/out" || fail "first scenario is not $primeiro"
grep -q "^scenario 2, after scenario: total $apos_busca\$" "$tmp/out" || fail "second scenario after a search is not $apos_busca"
grep -q '^Casa 1  N. da casa: 1  9 ' "$tmp/out" || fail "house row of the first scenario"
[ "$rc" -eq 0 ] && ok "table figures"

run --format json scenario scenario
/usr/bin/python3 - "$tmp/out" "$primeiro" "$segundo" <<'PY' || fail "JSON output"
import json, sys
views = json.load(open(sys.argv[1]))
assert [v["total"] for v in views] == [int(sys.argv[2]), int(sys.argv[3])], views
assert [h["diferentes"] for h in views[1]["houses"]] == [11, 12, 11, 12, 10, 10]
PY
ok "json parses, with the published figures"

run --format csv --stats scenario search
[ "$(wc -l <"$tmp/out")" -eq 13 ] || fail "csv: header and 12 rows expected"
grep -q "^2,search,1,1,$primeiro,Casa 0,N. da casa: 0,12,12,600,90,90,0,0,0,$(figura kSorteiosDaBusca)\$" "$tmp/out" || fail "csv search row with stats"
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

# Memory does not grow with the number of actions: 100000 of them (read with --actions, past the
# shell's limit on arguments) in at most twice the peak memory of one. A sanitizer's quarantine
# of freed memory would grow, so it is switched off here.
yes "scenario search" | head -n 50000 >"$tmp/many.txt"
peak_kib() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0" \
    /usr/bin/python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$cli" "$@"
}
one=$(peak_kib scenario) && many=$(peak_kib --trace /dev/null --actions "$tmp/many.txt") &&
  [ "$many" -le $((2 * one)) ] || fail "memory: $one KiB for one action, $many KiB for 100000"
ok "memory: $one KiB for one action, $many KiB for 100000 with their trace"

# Pictures: PNG of the stated size and not blank; SVG that parses. A build without pictures
# says so, as a usage error, and links no GUI library either way.
! ldd "$cli" | grep -qi libqt || fail "casas-cli links Qt: $(ldd "$cli" | grep -i libqt)"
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
for expected in ("Temperature", "Chance of keeping", "nights whose artist", "Casa 5", "search 1"):
    assert expected in words, (expected, words[:300])
sizes = {e.get("font-size") for e in root.iter() if e.get("font-size")}
assert sizes <= {"13", "15", "16"}, sizes
assert os.path.getsize(sys.argv[1]) < 100_000, os.path.getsize(sys.argv[1])
PY
ok "pictures: a 1280 x 960 PNG that is not blank, an SVG that parses with its words as text"

# A long run is summed up: 100 searches stay under 2 MB of SVG, and 1000 searches draw in under
# 100 MB of memory (outside the sanitizer build, whose shadow memory counts too).
(echo scenario; yes search | head -n 100) >"$tmp/cem.txt"
run --format none --plot "$tmp/cem.svg" --actions "$tmp/cem.txt"
[ "$rc" -eq 0 ] && [ "$(stat -c %s "$tmp/cem.svg")" -lt 2000000 ] ||
  fail "100 searches as SVG: exit $rc, $(stat -c %s "$tmp/cem.svg" 2>/dev/null) bytes"
(echo scenario; yes search | head -n 1000) >"$tmp/mil.txt"
mil=$(peak_kib --format none --plot "$tmp/mil.png" --actions "$tmp/mil.txt") || fail "1000 searches drawn: it failed"
if ! ldd "$cli" | grep -q libasan; then
  [ "$mil" -lt 102400 ] || fail "1000 searches drawn in $mil KiB, over 100 MB"
fi
ok "a long run summed up: 100 searches in $(stat -c %s "$tmp/cem.svg") bytes of SVG, 1000 drawn in $mil KiB"
fi

# Files a user names are never lost, a failure is never reported as success, and standard output
# always parses in the format asked for. One row a case: what, the exit code wanted, a check run
# after it (on $rc, $tmp/out, $tmp/err), then how the companion is run (a shell command line).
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
no_leftovers() { [ -z "$(find "$tmp" -name '.*.XXXXXX' -o -name ".$1.*" | head -n1)" ]; }
export cli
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
row "a byte-order mark and comments" 0 'grep -q "after search 1: total $primeiro" "$tmp/out"' '"$cli" --actions bom.txt'
row "control bytes echoed escaped" 2 'usage_line && grep -qF "sce\\x01nar\\x1b[2Jio" "$tmp/err" && ! grep -q "$(printf "[\001\033]")" "$tmp/err"' \
  '"$cli" --actions control.txt'
row "bytes that are not UTF-8 echoed escaped" 2 'usage_line && grep -qF "\\xff\\xfe" "$tmp/err"' '"$cli" --actions latin.txt'
row "a 50 MB word gives a short message" 2 'usage_line && [ "$(wc -c <"$tmp/err")" -lt 300 ] && grep -q "…" "$tmp/err"' '"$cli" --actions huge.txt'

# A signal in the middle of a JSON stream: the array is closed, and the program dies of the
# signal. The actions come through a named pipe whose writer keeps it open, so the run is surely
# waiting for its next action when the signal comes.
signal_row() { # signal, wanted exit code
  local signal=$1 want=$2 pid writer
  rm -f "$tmp/fifo" && mkfifo "$tmp/fifo"
  "$cli" --format json --actions "$tmp/fifo" >"$tmp/out" 2>"$tmp/err" &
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
signal_row INT 130
signal_row TERM 143

[ "$failures" -eq 0 ]
