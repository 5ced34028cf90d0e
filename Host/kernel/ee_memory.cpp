/*
 * Backs the console's memory with two static arrays, converts between native pointers and physical
 * addresses, and runs a first-fit heap over the main array. A heap block moves from the free map
 * to the used map when allocated and back when freed, both keyed by arena offset. Freeing merges
 * neighbours, so two free ranges never touch.
 */
#include "Host/kernel/ee_memory.h"

#include <cstring>
#include <map>
#include <string>

#include "Host/kernel/host_fatal.h"

namespace {

// The heap aligns offsets, not pointers; this alignment makes native pointers match for requests
// up to 64.
alignas(64) u8 g_main[kEeMainMemorySize];
alignas(64) u8 g_scratch[kEeScratchPadSize];

// Host-side bookkeeping of the heap: offset -> size, outside the arena so a
// stray write by game code can never corrupt it.
struct Heap {
    std::map<u32, u32> free_ranges{{kEeReservedLow, kEeMainMemorySize - kEeReservedLow}};
    std::map<u32, u32> used;
    size_t used_bytes = 0;
    size_t limit = 0;
};

Heap& heap() {
    static Heap h;
    return h;
}

// `a` must be a power of two: alignUp(20, 16) is 35 with the low four bits cleared, 32.
u32 alignUp(u32 v, u32 a) { return (v + a - 1) & ~(a - 1); }

}  // namespace

u8* eeMainMemory() { return g_main; }
u8* eeScratchPad() { return g_scratch; }

bool eeIsConsoleAddress(const void* p) {
    auto a = reinterpret_cast<uintptr_t>(p);
    auto m = reinterpret_cast<uintptr_t>(g_main);
    auto s = reinterpret_cast<uintptr_t>(g_scratch);
    return (a >= m && a < m + kEeMainMemorySize) || (a >= s && a < s + kEeScratchPadSize);
}

u32 eePhys(const void* p) {
    if (p == nullptr) return 0;
    auto a = reinterpret_cast<uintptr_t>(p);
    auto m = reinterpret_cast<uintptr_t>(g_main);
    auto s = reinterpret_cast<uintptr_t>(g_scratch);
    // One past the end is accepted here, unlike in eeIsConsoleAddress, so the end of a buffer can
    // be converted. The arena's first byte gives 0, the same as nullptr.
    if (a >= m && a <= m + kEeMainMemorySize) return static_cast<u32>(a - m);
    if (a >= s && a <= s + kEeScratchPadSize) return kEeScratchPadBase + static_cast<u32>(a - s);
    hostFatal("host: pointer outside console memory");
    return 0;
}

void* eePtr(u32 phys) {
    if (phys == 0) return nullptr;
    if (phys < kEeMainMemorySize) return g_main + phys;
    if (phys >= kEeScratchPadBase && phys - kEeScratchPadBase < kEeScratchPadSize)
        return g_scratch + (phys - kEeScratchPadBase);
    hostFatal(("host: physical address outside console memory: " + std::to_string(phys)).c_str());
    return nullptr;
}

void* eeMemalign(size_t align, size_t size) {
    Heap& h = heap();
    if (align < 16) align = 16;
    // The size is bounded before it is narrowed to 32 bits. An alignment of 48 is refused, since
    // 48 & 47 is 32.
    if ((align & (align - 1)) != 0 || size == 0 || size > kEeMainMemorySize) return nullptr;
    u32 want = alignUp(static_cast<u32>(size), 16);
    if (h.limit != 0 && h.used_bytes + want > h.limit) return nullptr;
    for (auto it = h.free_ranges.begin(); it != h.free_ranges.end(); ++it) {
        u32 start = it->first, len = it->second;
        u32 at = alignUp(start, static_cast<u32>(align));
        // The padding is compared first, because the unsigned subtraction would wrap if it
        // exceeded the range.
        if (at - start > len || len - (at - start) < want) continue;
        u32 end = start + len;
        h.free_ranges.erase(it);
        // Both leftovers stay free. With a range at 0x100010 of 0x100 bytes, align 64 and want
        // 0x20, the block sits at 0x100040, leaving 0x30 bytes before it and 0xB0 from 0x100060.
        if (at > start) h.free_ranges[start] = at - start;
        if (at + want < end) h.free_ranges[at + want] = end - (at + want);
        h.used[at] = want;
        h.used_bytes += want;
        return g_main + at;
    }
    return nullptr;
}

void* eeMalloc(size_t size) { return eeMemalign(16, size); }

// `p` must be the exact pointer the allocation returned, as blocks are looked up by their start
// offset.
void eeFree(void* p) {
    if (p == nullptr) return;
    Heap& h = heap();
    u32 off = eePhys(p);
    auto it = h.used.find(off);
    if (it == h.used.end()) hostFatal("host: free of a block the heap did not hand out");
    u32 len = it->second;
    h.used.erase(it);
    h.used_bytes -= len;
    auto next = h.free_ranges.lower_bound(off);
    if (next != h.free_ranges.end() && next->first == off + len) {
        len += next->second;
        h.free_ranges.erase(next);
    }
    // Searched again after the erase above. If the previous range ends at `off` it absorbs the
    // block and any merged successor, so no new entry is added.
    auto after = h.free_ranges.lower_bound(off);
    if (after != h.free_ranges.begin()) {
        auto prev = std::prev(after);
        if (prev->first + prev->second == off) {
            prev->second += len;
            return;
        }
    }
    h.free_ranges[off] = len;
}

void eeHeapSetLimit(size_t limit) { heap().limit = limit; }
size_t eeHeapUsed() { return heap().used_bytes; }

void eeMemoryReset() {
    // The limit is a setting, not heap state, so it is carried over the reset.
    size_t limit = heap().limit;
    heap() = Heap{};
    heap().limit = limit;
    std::memset(g_main, 0, sizeof g_main);
    std::memset(g_scratch, 0, sizeof g_scratch);
}
