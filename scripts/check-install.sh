#!/usr/bin/env bash
# Installs a built game into a fresh folder and checks what a Linux desktop needs there: the
# program (it prints its version), the menu entry naming that program, the icons and the AppStream
# metadata, which appstreamcli validates when it is installed. Uses build/ unless given a folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$dir" --prefix "$prefix" >/dev/null
id=org.tripile.Tripile
fail() {
  echo "check-install.sh: $*" >&2
  exit 1
}
for f in bin/tripile "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/256x256/apps/$id.png" \
  share/doc/tripile/LICENSE; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
"$prefix/bin/tripile" --version | grep -q '^tripile [0-9]' || fail "tripile --version prints no version"
desktop="$prefix/share/applications/$id.desktop"
grep -qx "Exec=\"$prefix/bin/tripile\"" "$desktop" || fail "the menu entry does not start $prefix/bin/tripile"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"
grep -q '^\[Desktop Entry\]$' "$desktop" || fail "the menu entry has no [Desktop Entry] group"
if command -v desktop-file-validate >/dev/null 2>&1; then desktop-file-validate "$desktop"; fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi
head -c 8 "$prefix/share/icons/hicolor/256x256/apps/$id.png" | od -An -tx1 | grep -q '89 50 4e 47' ||
  fail "the 256-pixel icon is not a PNG"
