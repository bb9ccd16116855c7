#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format: lists every file that clang-format would
# change and fails if there is one. With --fix it rewrites them instead. Only files git tracks
# (or the files given after the options) are looked at.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format.sh: $format is not installed (./scripts/setup.sh test installs it)" >&2
  exit 2
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp')
fi
bad=()
for f in "${files[@]}"; do
  if [ "$fix" -eq 1 ]; then
    "$format" -i "$f"
  elif ! "$format" --dry-run -Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "${#bad[@]} file(s) differ from .clang-format; ./scripts/check-format.sh --fix FILE... formats them"
  exit 1
fi
