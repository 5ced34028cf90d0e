#!/usr/bin/env bash
# Sets up, builds and runs the game: ./run.sh [options]
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKOVAL_TESTS=OFF >/dev/null
cmake --build build/release --target koval -j"$(nproc)" >/dev/null
exec build/release/koval "$@"
