#pragma once
// The console's memory: one 32 MiB arena for main memory and a 16 KiB
// scratch pad. Physical addresses are 32-bit offsets into the arena, or
// 0x70000000 + offset for the scratch pad. The runtime heap of the game's
// own code is carved from the arena; its low 1 MiB is never handed out, so
// no block ever has address 0.
#include <cstddef>
#include "UlmSDK/common/types.h"

constexpr u32 kEeMainMemorySize = 32u << 20;
constexpr u32 kEeReservedLow = 1u << 20;
constexpr u32 kEeScratchPadBase = 0x70000000u;
constexpr u32 kEeScratchPadSize = 16u << 10;

u8* eeMainMemory();
u8* eeScratchPad();

// Native pointer -> physical address; nullptr gives 0. A pointer outside
// console memory is a host bug and stops the program.
u32 eePhys(const void* p);
// Physical address -> native pointer; 0 gives nullptr.
void* eePtr(u32 phys);
template <typename T> T* eePtrT(u32 phys) { return static_cast<T*>(eePtr(phys)); }
bool eeIsConsoleAddress(const void* p);

// Runtime heap (the console's malloc/free) inside the arena.
void* eeMalloc(size_t size);
void* eeMemalign(size_t align, size_t size);
void eeFree(void* p);
// Test hook: the heap refuses any allocation that would take its live bytes
// above `limit`; 0 removes the limit.
void eeHeapSetLimit(size_t limit);
size_t eeHeapUsed();
// Forgets every heap block and clears main memory and the scratch pad.
void eeMemoryReset();
