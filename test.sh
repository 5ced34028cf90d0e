#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test: ./test.sh
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
# run.memcheck runs the game under valgrind, which needs the build without
# sanitizers: build/bench's koval, built below; bench.smoke runs its
# benchmarks once each. The fuzzer's test, built in build/fuzz below, runs
# with the others.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVAL_SANITIZE=ON \
  -DKOVAL_MEMCHECK_BINARY="$PWD/build/bench/koval" -DKOVAL_FUZZ_BUILD="$PWD/build/fuzz" \
  -DKOVAL_BENCHMARK_BINARY="$PWD/build/bench/benchmarks/koval_benchmarks"
cmake --build build/test -j"$(nproc)"
# The other two builds write their disc with build/test's disc builder and
# compile none of the tools.
mkdisc="$PWD/build/test/koval_mkdisc"
# The benchmarks are built optimised, without sanitizers; bench.smoke runs
# each once, and build/bench/benchmarks/koval_benchmarks measures.
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKOVAL_TESTS=OFF -DKOVAL_BENCHMARKS=ON \
  -DKOVAL_MKDISC="$mkdisc" >/dev/null
cmake --build build/bench --target koval_benchmarks koval -j"$(nproc)" >/dev/null
# The fuzzers: clang and libFuzzer in a build folder of their own.
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKOVAL_FUZZ=ON -DKOVAL_TESTS=OFF -DKOVAL_MKDISC="$mkdisc" >/dev/null
cmake --build build/fuzz -j"$(nproc)" >/dev/null
cd build/test
ctest --output-on-failure -j"$(nproc)"
