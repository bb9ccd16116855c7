#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game. Arguments go to the game (--help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/app/tripile" "$@"
