#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as Debian and its users meet it: lintian's verdict, the desktop entry and the
# AppStream metadata, an install with apt-get that resolves dependencies as a user's does, the
# installed programs and manual pages at work, a purge that leaves the machine as it was, and two
# clean builds of the commit that give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/bootstrap.sh
source scripts/configurar.sh
configure default
cmake --build --preset default -j "$(nproc)"
rm -rf build/default/packages
(cd build/default && cpack >/dev/null)
deb=$(ls build/default/packages/casas_*.deb)
ddeb=$(ls build/default/packages/casas-dbgsym_*.ddeb)
echo "built $deb and $ddeb"
dpkg-deb --field "$deb" Package Version Depends Recommends

fail() { echo "FAIL: $*" >&2; exit 1; }
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

scratch=$(mktemp -d)
cleanup_steps=()
cleanup() {
  for ((i = ${#cleanup_steps[@]} - 1; i >= 0; i--)); do eval "${cleanup_steps[i]}" || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

echo "--- lintian"
# lintian warns on standard error that it runs as root; its findings go to standard output. With
# --pedantic and -I it names even its informational and pedantic tags.
findings=$(lintian --pedantic -I "$deb" "$ddeb" 2>/dev/null) || true
[ -z "$findings" ] || fail "lintian: $findings"
echo "ok: lintian --pedantic -I has nothing to say about either package"

echo "--- what the package holds"
dpkg-deb -x "$deb" "$scratch/tree"
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$scratch"/tree/usr/share/metainfo/*.metainfo.xml)
[ -f "$scratch/tree/usr/share/metainfo/$id.metainfo.xml" ] || fail "the metainfo file is not named after its id $id"
[ -f "$scratch/tree/usr/share/applications/$id.desktop" ] || fail "no desktop entry named after the AppStream id $id"
desktop-file-validate "$scratch/tree/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/tree/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli: $(appstreamcli validate --no-net "$scratch/tree/usr/share/metainfo/$id.metainfo.xml")"
echo "ok: desktop entry and AppStream metadata valid, both with the id $id"
for f in usr/bin/casas usr/bin/casas-cli "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/casas/casas-grafico.so" usr/share/icons/hicolor/scalable/apps/casas.svg \
         usr/share/man/man1/casas.1.gz usr/share/man/man1/casas-cli.1.gz \
         usr/share/doc/casas/copyright usr/share/doc/casas/changelog.gz \
         usr/share/bash-completion/completions/casas-cli usr/share/zsh/vendor-completions/_casas-cli \
         usr/share/fish/vendor_completions.d/casas-cli.fish; do
  [ -e "$scratch/tree/$f" ] || fail "the package lacks /$f"
done
grep -q '^License: Expat$' "$scratch/tree/usr/share/doc/casas/copyright" || fail "the copyright file names no licence"
echo "ok: binaries, icon, manual pages, completions, copyright and changelog are in place"

echo "--- installed with apt-get, used, purged"
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }
if dpkg-query -W -f='${db:Status-Abbrev}' casas 2>/dev/null | grep -q '^.i'; then
  fail "casas is installed on this machine already; this test installs and purges it, so remove it first (apt-get purge casas)"
fi
installed_packages >"$scratch/before"
purge_new_packages() {
  installed_packages >"$scratch/after"
  # shellcheck disable=SC2046
  new=$(comm -13 "$scratch/before" "$scratch/after")
  [ -z "$new" ] || DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -q $new >"$scratch/purge.log" 2>&1
}
cleanup_steps+=(purge_new_packages)
# What a user does: apt-get resolves what the package needs, and nothing it only recommends.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "$root/$deb" \
  >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; fail "apt-get could not install $deb"; }
dpkg -L casas | while read -r f; do [ -d "$f" ] || echo "$f"; done >"$scratch/files"
echo "ok: installed, $(wc -l <"$scratch/files") files"

source tests/support/figuras.sh
out=$(/usr/bin/casas-cli scenario)
grep -q "^scenario 1, after scenario: total $(figura kTotalDoPrimeiroCenario)\$" <<<"$out" || fail "installed casas-cli: $out"
! grep -qi 'libQt' <<<"$(ldd /usr/bin/casas-cli)" || fail "the installed casas-cli links Qt: $(ldd /usr/bin/casas-cli)"
/usr/bin/casas-cli --plot "$scratch/installed.png" scenario search >/dev/null || fail "the installed casas-cli draws no picture"
[ -s "$scratch/installed.png" ] || fail "the installed casas-cli wrote an empty picture"
echo "ok: the installed casas-cli reads the first total, links no Qt, and loads its picture library for --plot"

# Debian's hardening, as hardening-check reads it off the installed binaries. Control-flow
# protection is not asked for: Debian 12's C start-up files (Scrt1.o, crti.o) carry no IBT/SHSTK
# mark, so no program linked on Debian 12 can have it.
for b in /usr/bin/casas /usr/bin/casas-cli; do
  hardening-check --nocfprotection "$b" || fail "hardening-check $b"
done
echo "ok: hardening-check passes on both installed programs"

for page in casas casas-cli; do
  text=$(MANWIDTH=80 man -P cat "$page" 2>"$scratch/man.err") || fail "man $page: $(cat "$scratch/man.err")"
  grep -q "^NAME" <<<"$text" && grep -q -- "--help" <<<"$text" || fail "man $page shows no proper page"
  [ ! -s "$scratch/man.err" ] || fail "man $page warns: $(cat "$scratch/man.err")"
done
echo "ok: man casas and man casas-cli show their pages"

(
  source tests/x11/comum.sh
  start_x wm
  /usr/bin/casas >"$x_tmp/casas.log" 2>&1 &
  casas_pid=$!
  x_pids+=("$casas_pid")
  until_ok window_shown Form1 || fail_showing "$x_tmp/casas.log" "the installed casas showed no Form1"
  wmctrl -i -c "$(window_of Form1)"
  until_ok sh -c "! kill -0 $casas_pid 2>/dev/null" || fail_showing "$x_tmp/casas.log" "the installed casas did not end"
  wait "$casas_pid" || fail "the installed casas ended with exit code $?"
)
echo "ok: the installed casas shows Form1 on X with a window manager, and ends with 0 when it is closed"

purge_new_packages
unset 'cleanup_steps[-1]'
dpkg-query -W -f='${db:Status-Abbrev}' casas 2>/dev/null | grep -q '^.i' && fail "casas is still installed after the purge"
while read -r f; do [ ! -e "$f" ] || fail "the purge left $f"; done <"$scratch/files"
installed_packages >"$scratch/after"
cmp -s "$scratch/before" "$scratch/after" || fail "the purge did not leave the machine's packages as they were:
$(diff "$scratch/before" "$scratch/after")"
echo "ok: purged; no file of it is left and the installed packages are as before"

echo "--- reproducible"
# Two clean builds of this commit, of the packaged programs only, in two fresh trees at different
# depths, so that no path of a build tree can hide in the bytes.
trees=("$scratch/repro-a" "$scratch/b/one/level/deeper/repro-b")
for tree in "${trees[@]}"; do
  start=$(date +%s)
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCASAS_BUILD_BENCH=OFF >/dev/null
  cmake --build "$tree" -j "$(nproc)" >/dev/null
  (cd "$tree" && cpack >/dev/null 2>&1)
  echo "clean build in ${tree#"$scratch/"}: $(($(date +%s) - start)) s"
done
for f in "$(basename "$deb")" "$(basename "$ddeb")"; do
  sha256sum "${trees[0]}/packages/$f" "${trees[1]}/packages/$f" | sed "s|$scratch/||"
  cmp -s "${trees[0]}/packages/$f" "${trees[1]}/packages/$f" || fail "$f differs between two clean builds"
done
echo "ok: two clean builds give the same packages, byte for byte"
