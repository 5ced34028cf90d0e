#pragma once
// Heap allocations made through operator new since the program started,
// so a benchmark can report how many one iteration makes and a test that
// a stretch of work makes none.
#include <cstdint>

std::uint64_t benchAllocations();
