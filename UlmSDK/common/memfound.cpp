#include "UlmSDK/common/memfound.h"

#include <cstdint>

FMS flFMS;

namespace {

// Address arithmetic on integers: an aligned end may lie past the block, and
// forming such a pointer by pointer arithmetic would be undefined.
uintptr_t addr(const u8* p) { return reinterpret_cast<uintptr_t>(p); }
u8* ptrAt(uintptr_t a) { return reinterpret_cast<u8*>(a); }
uintptr_t alignUp(uintptr_t v, uintptr_t a) { return (v + a - 1) & ~(a - 1); }
uintptr_t alignDown(uintptr_t v, uintptr_t a) { return v & ~(a - 1); }

}  // namespace

s32 fmsInitialize(FMS* lp, void* memory_ptr, s32 memsize, s32 memalign) {
    const uintptr_t align = static_cast<uintptr_t>(memalign);
    const uintptr_t start = addr(static_cast<u8*>(memory_ptr));
    // The usable range ends at the block's own end aligned down, so an
    // unaligned size never reaches past the block.
    const uintptr_t end = start + static_cast<u32>(memsize);
    lp->memoryblock = static_cast<u8*>(memory_ptr);
    lp->align = memalign;
    lp->basecap[0] = ptrAt(alignUp(start, align));
    lp->basecap[1] = ptrAt(alignDown(end, align));
    if (lp->basecap[1] < lp->basecap[0]) lp->basecap[1] = lp->basecap[0];
    lp->frame[0] = lp->basecap[0];
    lp->frame[1] = lp->basecap[1];
    return 1;
}

void* fmsAllocMemory(FMS* lp, u32 bytes, s32 heapnum) {
    const u64 align = static_cast<u64>(lp->align);
    const u64 want = (static_cast<u64>(bytes) + align - 1) & ~(align - 1);
    // Compared as a length: the two ends never cross and nothing wraps.
    if (want > static_cast<u64>(lp->frame[1] - lp->frame[0])) return nullptr;
    if (heapnum == 1) {
        lp->frame[1] -= want;
        return lp->frame[1];
    }
    u8* p = lp->frame[0];
    lp->frame[0] += want;
    return p;
}

s32 fmsGetFrame(FMS* lp, s32 heapnum, FMS_FRAME* frame) {
    frame->pFrame = lp->frame[heapnum != 0 ? 1 : 0];
    frame->heapnum = heapnum;
    return 1;
}

u32 fmsCalcSpace(FMS* lp) { return static_cast<u32>(lp->frame[1] - lp->frame[0]); }

void* flAllocMemory(s32 bytes) { return fmsAllocMemory(&flFMS, static_cast<u32>(bytes), 0); }
void* flAllocMemoryS(s32 bytes) { return fmsAllocMemory(&flFMS, static_cast<u32>(bytes), 1); }
s32 flGetFrame(FMS_FRAME* frame) { return fmsGetFrame(&flFMS, 0, frame); }
u32 flGetSpace() { return fmsCalcSpace(&flFMS); }
