#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing; sox is
# for measuring and looking at a run's --dump-audio.
set -euo pipefail
packages=(cmake g++ pkg-config libsdl2-dev zlib1g-dev libpng-dev libgtest-dev libbenchmark-dev valgrind clang libclang-rt-dev sox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  sudo apt-get update
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
