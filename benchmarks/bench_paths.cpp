/*
 * Gives the build's disc path macro one linkable definition.
 */
#include "benchmarks/bench_paths.h"

// Const would make this file-local without the header's extern declaration.
const char* const kBenchDisc = KOVAL_BENCH_DISC;
