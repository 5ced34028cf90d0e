#pragma once
// Heap allocations made through operator new since the program started,
// so a benchmark can report how many one iteration makes.
#include <cstdint>

std::uint64_t benchAllocations();
