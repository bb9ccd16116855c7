#!/usr/bin/env bash
# Installs what the game needs, builds the game alone, installs it and opens it. Arguments go to
# the game (--help lists them).
#
# The game is installed for this user into ~/.local (as root into /usr/local; PREFIX=... chooses
# another place): the program in bin/, and a menu entry with its icon, so that afterwards it
# starts from the desktop's menu or as `tripile` where that bin/ is on the PATH.
# BUILD_DIR=... builds elsewhere than build/, JOBS=N with N jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" game

# A build folder made by test.sh keeps its settings; a new one leaves out the tests and the
# benchmarks, whose packages the game does not need.
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIPILE_TESTS=OFF \
    -DTRIPILE_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target tripile

if [ -n "${PREFIX:-}" ]; then
  prefix="$PREFIX"
elif [ "$(id -u)" -eq 0 ]; then
  prefix=/usr/local
else
  prefix="$HOME/.local"
fi
cmake --install "$dir" --prefix "$prefix" --strip >/dev/null
# Let the menu and the icon theme see the new files at once where their tools are installed.
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$prefix/share/applications" 2>/dev/null || true
fi
# An icon cache is refreshed only where one exists: a new one would have to be kept fresh by
# everything else installed there too.
if [ -f "$prefix/share/icons/hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache \
  >/dev/null 2>&1; then
  gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" 2>/dev/null || true
fi
echo "Installed: $prefix/bin/tripile, and Tripile in the desktop's menu."
case ":$PATH:" in
  *":$prefix/bin:"*) echo "Start it again from the menu or with: tripile" ;;
  *) echo "Start it again from the menu or with: $prefix/bin/tripile ($prefix/bin is not on PATH)" ;;
esac
exec "$prefix/bin/tripile" "$@"
