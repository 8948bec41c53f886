#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# casas-cli as a user runs it: its figures, its formats, its trace file, and every kind of bad
# argument refused with exit code 2, a message and the usage on standard error, and nothing
# written anywhere.
# Usage: casas_cli.sh path/to/casas-cli
set -uo pipefail
cli=$1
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
grep -q '^scenario 1, after scenario: total 3250$' "$tmp/out" || fail "first scenario is not 3250"
grep -q '^scenario 2, after scenario: total 3350$' "$tmp/out" || fail "second scenario after a search is not 3350"
grep -q '^Casa 1  N. da casa: 1  9 ' "$tmp/out" || fail "house row of the first scenario"
[ "$rc" -eq 0 ] && ok "table figures"

run --format json scenario scenario
/usr/bin/python3 - "$tmp/out" <<'PY' || fail "JSON output"
import json, sys
views = json.load(open(sys.argv[1]))
assert [v["total"] for v in views] == [3250, 3300], views
assert [h["diferentes"] for h in views[1]["houses"]] == [11, 12, 11, 12, 10, 10]
PY
ok "json parses, with the published figures"

run --format csv --stats scenario search
[ "$(wc -l <"$tmp/out")" -eq 13 ] || fail "csv: header and 12 rows expected"
grep -q '^2,search,1,1,3250,Casa 0,N. da casa: 0,12,12,600,90,90,0,0,0,465$' "$tmp/out" || fail "csv search row with stats"
ok "csv with stats"

run --trace "$tmp/trace.csv" scenario search search
[ "$(wc -l <"$tmp/trace.csv")" -eq 181 ] || fail "trace: header and 180 trials expected"
sed -n 2p "$tmp/trace.csv" | grep -q '^1,1,1,10000000,4,1,1,10,3250,3250,78419555,0.78419555,1,kept,no,3250$' \
  || fail "trace: the first trial's draws"
ok "trace file"

run --help
[ "$rc" -eq 0 ] && grep -q '^usage: casas-cli' "$tmp/out" || fail "--help"
run --version
[ "$rc" -eq 0 ] && grep -qE '^casas-cli [0-9]+\.[0-9]+\.[0-9]+$' "$tmp/out" || fail "--version"
ok "help and version"

# Bad arguments: exit 2, a message naming the problem and the usage on standard error, nothing
# on standard output, and no trace file left behind.
expect_refused() {
  local what=$1; shift
  rm -f "$tmp/never.csv"
  run "$@"
  [ "$rc" -eq 2 ] || { fail "$what: exit $rc, want 2"; return; }
  [ ! -s "$tmp/out" ] || { fail "$what: wrote to standard output"; return; }
  grep -q '^casas-cli: ' "$tmp/err" && grep -q '^usage: ' "$tmp/err" || { fail "$what: message or usage missing"; return; }
  [ ! -e "$tmp/never.csv" ] || { fail "$what: left a trace file"; return; }
  ok "refused: $what ($(head -n1 "$tmp/err"))"
}
expect_refused "unknown action" --trace "$tmp/never.csv" scenario dance
expect_refused "search before any scenario" --trace "$tmp/never.csv" search scenario
expect_refused "unknown option" --trace "$tmp/never.csv" scenario --fast
expect_refused "unknown format" --trace "$tmp/never.csv" --format xml scenario
expect_refused "missing trace file" scenario --trace
expect_refused "no action at all"
expect_refused "unwritable trace file" --trace "$tmp/no/such/folder/t.csv" scenario
expect_refused "trace file that is a folder" --trace "$tmp" scenario

[ "$failures" -eq 0 ]
