#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# casas-cli's manual page, as built for the package: the sections a reader looks for, the same
# options as --help (the lone "--" among them, whole), every field of the views and the trace,
# where to report faults as the AppStream metadata says it, and not one warning from man.
# Usage: pagina_do_manual.sh casas-cli.1.gz path/to/casas-cli metainfo.xml [with-plot|without-plot]
set -uo pipefail
pagina=$1 cli=$2 metainfo=$3 plot=${4:-with-plot}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

fonte=$(zcat "$pagina") || { echo "FAIL: cannot read $pagina" >&2; exit 1; }
secoes=(OPTIONS '"EXIT STATUS"' ENVIRONMENT EXAMPLES '"REPORTING BUGS"' COPYRIGHT '"SEE ALSO"')
[ "$plot" = with-plot ] && secoes+=(FILES)
for s in "${secoes[@]}"; do
  grep -qxF ".SH $s" <<<"$fonte" || fail "no section $s"
done
# "Exit status:" is a section of its own, not a subsection of OPTIONS.
grep -q '^\.SS "Exit status' <<<"$fonte" && fail "exit status left as a subsection"

# The options: each tag of the OPTIONS section (the line after .TP), against the option words
# of --help's Options paragraph.
da_pagina=$(sed -n '/^\.SH OPTIONS$/,/^\.SH /p' <<<"$fonte" | sed -n '/^\.TP$/{n;p}' |
  grep -o '\\fB[^\\]*\(\\-[^\\]*\)*\\fR' | sed 's/\\fB//; s/\\fR//; s/\\-/-/g' | sort)
da_ajuda=$("$cli" --help | sed -n '/^Options:$/,/^$/p' | grep '^  -' |
  sed -E 's/^  //; s/   .*//; s/ [A-Z]+$//' | tr ',' '\n' | sed 's/^ *//' | sort)
[ -n "$da_ajuda" ] || fail "no option read from --help"
[ "$da_pagina" = "$da_ajuda" ] || fail "options differ: page [$(echo $da_pagina)] --help [$(echo $da_ajuda)]"
# The end of the options, alone on its tag, and described on the next line.
sed -n '/^\.SH OPTIONS$/,/^\.SH /p' <<<"$fonte" | grep -A2 -xF '.TP' | grep -A1 -xF '\fB\-\-\fR' |
  grep -q '^end the options' || fail "the '--' entry is not whole"

# Where to report faults and the home page, as the metainfo gives them.
for tipo in bugtracker homepage; do
  url=$(sed -n "s|.*<url type=\"$tipo\">\(.*\)</url>.*|\1|p" "$metainfo")
  [ -n "$url" ] || fail "the metainfo has no $tipo"
  sed -n '/^\.SH "REPORTING BUGS"$/,/^\.SH /p' <<<"$fonte" | grep -qF "<$url>" || fail "REPORTING BUGS lacks $url"
done

# Every field of the CSV views and of the trace, as the program names them, is described.
campos=$("$cli" --format csv --stats scenario search | head -n1; "$cli" --format none --trace - scenario search | head -n1)
formatos=$(sed -n '/^\.SH "OUTPUT FORMATS"$/,/^\.SH /p' <<<"$fonte")
for campo in $(tr ',' ' ' <<<"$campos"); do
  grep -qw -- "$campo" <<<"$formatos" || fail "OUTPUT FORMATS does not describe '$campo'"
done

avisos=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
[ -z "$avisos" ] || fail "man warns: $avisos"

[ "$failures" -eq 0 ] && echo "ok: the manual page" || exit 1
