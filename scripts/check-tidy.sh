#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of the game (app/, engine/,
# game/, content/), using the compile_commands.json of a build folder (build/ unless one is
# given). Every finding fails. The tests are left out: they copy, divide and concatenate on
# purpose to check what the game does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "check-tidy.sh: $dir has no compile_commands.json; configure it with cmake first" >&2
  exit 2
fi
tidy="${RUN_CLANG_TIDY:-run-clang-tidy}"
if ! command -v "$tidy" >/dev/null 2>&1; then
  echo "check-tidy.sh: $tidy is not installed (./scripts/setup.sh test installs clang-tidy)" >&2
  exit 2
fi
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
if ! "$tidy" -quiet -p "$dir" -j "${JOBS:-$(nproc)}" \
  "$root/(app|engine|game|content)/.*\.cpp$" >"$out" 2>&1; then
  grep -E 'error:|warning:' "$out" | sort -u || cat "$out"
  echo "clang-tidy found the above (checks in .clang-tidy)"
  exit 1
fi
