#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test: ./test.sh
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
# run.memcheck runs the game under valgrind, which needs the build without
# sanitizers: build/bench's koval, built below.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVAL_SANITIZE=ON \
  -DKOVAL_MEMCHECK_BINARY="$PWD/build/bench/koval"
cmake --build build/test -j"$(nproc)"
# The benchmarks are built (optimised, no sanitizers) so they keep compiling;
# run them with build/bench/benchmarks/koval_benchmarks.
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKOVAL_TESTS=OFF -DKOVAL_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target koval_benchmarks koval -j"$(nproc)" >/dev/null
# The fuzzers: clang and libFuzzer in a build folder of their own.
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKOVAL_FUZZ=ON -DKOVAL_TESTS=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" >/dev/null
(cd build/fuzz && ctest --output-on-failure)
cd build/test
ctest --output-on-failure -j"$(nproc)"
