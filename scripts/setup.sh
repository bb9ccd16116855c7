#!/usr/bin/env bash
# Installs the Debian packages that are missing: `setup.sh game` those that build and run the
# game, `setup.sh test` (the default) also those of the tests, benchmarks, fuzzers and code checks,
# `setup.sh web` those of the web build and its browser test (scripts/web.sh): the game's own
# (their headers and the sources of the same versions), emscripten, Chromium and Node.js.
# Safe to run again: it installs only what is missing. As root it runs apt-get itself, otherwise
# through sudo; with neither it names the packages to install and stops.
# TRIPILE_SKIP_SETUP=1 skips it all (a machine set up by other means).
set -euo pipefail

GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config xxd
  libsdl2-dev libsdl2-mixer-dev libbullet-dev libglm-dev libepoxy-dev libstb-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 libegl1 ca-certificates
)
TEST_PACKAGES=(
  clang libclang-rt-14-dev clang-tidy clang-format
  libgtest-dev libgmock-dev libbenchmark-dev sqlite3 appstream
)
# dpkg-dev and xz-utils unpack Debian's source packages; tcl makes SQLite's one-file source.
WEB_PACKAGES=(emscripten chromium dpkg-dev xz-utils tcl)
# Node.js and npm may come from elsewhere than Debian (a newer Node.js ships its own npm): they
# are asked for only when the commands are missing.
command -v node >/dev/null 2>&1 || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

what="${1:-test}"
case "$what" in
  game) wanted=("${GAME_PACKAGES[@]}") ;;
  test) wanted=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  web) wanted=("${GAME_PACKAGES[@]}" "${WEB_PACKAGES[@]}") ;;
  *)
    echo "setup.sh: expects 'game', 'test' or 'web', not '$what'" >&2
    exit 2
    ;;
esac
[ "${TRIPILE_SKIP_SETUP:-}" = "1" ] && exit 0

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "setup.sh: this is not a Debian-like system (no dpkg-query). Install the equivalents of" >&2
  echo "  ${wanted[*]}" >&2
  echo "and run again with TRIPILE_SKIP_SETUP=1." >&2
  exit 1
fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    {
      echo "setup.sh: ${#missing[@]} package(s) are missing, and installing them needs root:"
      echo "  ${missing[*]}"
      echo "There is no sudo here. As root, run:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
      echo "then run this script again."
    } >&2
    exit 1
  fi
fi

echo "Installing ${#missing[@]} package(s): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
# Not quiet: a large install shows its progress.
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
