#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a clean prefix, validates its desktop entry, and
# starts what it installed: casas on the offscreen platform, casas-cli with one scenario.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
rm -rf build/packages
(cd build && cpack >/dev/null)
deb=$(ls build/packages/casas_*.deb)
echo "built $deb"
dpkg-deb --field "$deb" Package Version Depends

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
dpkg-deb -x "$deb" "$prefix"
for f in usr/bin/casas usr/bin/casas-cli usr/share/applications/casas.desktop \
         usr/share/icons/hicolor/scalable/apps/casas.svg; do
  [ -e "$prefix/$f" ] || { echo "FAIL: the package lacks /$f" >&2; exit 1; }
done
desktop-file-validate "$prefix/usr/share/applications/casas.desktop"
echo "ok: the desktop entry is valid"

out=$("$prefix/usr/bin/casas-cli" scenario)
grep -q '^scenario 1, after scenario: total 3250$' <<<"$out" || { echo "FAIL: installed casas-cli: $out" >&2; exit 1; }
echo "ok: the installed casas-cli reads 3250"

# The window program runs until its main window is closed; still running after three seconds
# means it started.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/usr/bin/casas"
rc=$?
set -e
[ "$rc" -eq 124 ] || { echo "FAIL: the installed casas ended with exit code $rc" >&2; exit 1; }
echo "ok: the installed casas starts"
