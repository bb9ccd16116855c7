#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with. Safe to run again: it installs
# only what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config xxd clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libbullet-dev libglm-dev libepoxy-dev libstb-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 libegl1 sqlite3 ca-certificates
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
