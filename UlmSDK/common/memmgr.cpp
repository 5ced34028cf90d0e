/*
 * Hands out pieces of one caller-supplied area through a table of records, so a block can move
 * while its handle stays the same. Registering takes a free record, picks an address at the front
 * (memnow) or in a gap, and links the record into a list sorted by distance from the base
 * (memptr). Releasing unlinks it, and compaction walks the list to close the gaps. plmemInit has
 * to run first, and an address from plmemRetrieve holds only until the next compaction. The mfl
 * functions apply this to one shared manager.
 */
#include "UlmSDK/common/memmgr.h"

#include <cstdint>

#include "UlmSDK/common/plcommon.h"

plMemMgr sysmemmgr;
plMemBlock sysmemblock[4096];

namespace {

// Block addresses are worked on as integers: an aligned end may lie past
// the area, and differences are taken signed so a gap that is negative
// (a neighbour nearer than the aligned end) never reads as huge.
intptr_t addr(const u8* p) { return reinterpret_cast<intptr_t>(p); }
u8* ptrAt(intptr_t a) { return reinterpret_cast<u8*>(a); }
// The alignment has to be a power of two for the mask to work: 100 with 16 gives (100 + 15) & ~15
// = 112.
intptr_t alignUp(intptr_t v, intptr_t a) { return (v + a - 1) & ~(a - 1); }
intptr_t alignDown(intptr_t v, intptr_t a) { return v & ~(a - 1); }

bool upward(const plMemMgr* m) { return m->direction != 0; }

// Uses the length as requested, without padding, so code placing a neighbour rounds this end up
// first.
intptr_t blockEnd(const plMemBlock& b) { return addr(b.ptr) + static_cast<intptr_t>(b.len); }

// Free bytes beyond the front, before tmemsize is taken off.
s64 roomBeyondFront(const plMemMgr* m) {
    if (upward(m)) return static_cast<s64>(addr(m->memptr) + m->memsize - addr(m->memnow));
    // Downward, memptr is the top and the area's low end lies memsize below it.
    return static_cast<s64>(addr(m->memnow) - (addr(m->memptr) - m->memsize));
}

void fillRecord(plMemMgr* m, u32 index, u8* ptr, s32 len) {
    plMemBlock& b = m->block[index];
    b.ptr = ptr;
    b.len = static_cast<u32>(len);
    b.align = static_cast<u16>(m->memalign);
    b.id = 0;
    m->used_size += len;
    // The list is sorted by ptr, so the address must be stored before the record is linked.
    plmemAppendBlockList(m, index);
}

}  // namespace

// count must not exceed 0xFFFF: links are 16 bits wide and 0xFFFF marks the end of the list.
void plmemInit(plMemMgr* memmgr, plMemBlock* block, s32 count, void* mem_ptr, s32 memsize, s32 memalign,
               s32 direction) {
    // mem_ptr is the start of the area in both directions; a downward
    // manager grows from the area's end. The alignment pad comes off the
    // size so the managed range stays inside the caller's block.
    const intptr_t start = addr(static_cast<u8*>(mem_ptr));
    const intptr_t end = start + memsize;
    memmgr->cnt = count;
    memmgr->block = block;
    memmgr->direction = direction;
    memmgr->memalign = memalign;
    if (direction != 0) {
        // Start 0x1004, size 0x100 and alignment 16 give base 0x1010 and 0xF4 usable bytes;
        // downward the same block gives top 0x1100 and 0xFC.
        const intptr_t base = alignUp(start, memalign);
        memmgr->memptr = ptrAt(base);
        memmgr->memsize = base < end ? static_cast<s32>(end - base) : 0;
    } else {
        const intptr_t top = alignDown(end, memalign);
        memmgr->memptr = ptrAt(top);
        memmgr->memsize = top > start ? static_cast<s32>(top - start) : 0;
    }
    memmgr->memnow = memmgr->memptr;
    memmgr->used_size = 0;
    memmgr->tmemsize = 0;
    memmgr->blocklist = kMemListEnd;
    // A len of 0 is what marks a record free, so plmemPullHandle depends on this clearing.
    for (s32 i = 0; i < count; ++i) block[i] = plMemBlock{nullptr, 0, 0, 0, kMemListEnd, kMemListEnd};
}

// Counts gaps and alignment padding as space, so a registration can fail although this value looks
// large enough.
s32 plmemGetSpace(plMemMgr* memmgr) { return memmgr->memsize - memmgr->used_size; }

s32 plmemGetFreeSpace(plMemMgr* memmgr) {
    return static_cast<s32>(roomBeyondFront(memmgr) - memmgr->tmemsize);
}

// Finds the first free record without reserving it: until fillRecord stores a length, another call
// returns the same index. The index is 0-based, unlike a handle.
u32 plmemPullHandle(plMemMgr* memmgr) {
    for (s32 i = 0; i < memmgr->cnt; ++i) {
        plMemBlock& b = memmgr->block[i];
        if (b.len == 0) {
            b = plMemBlock{nullptr, 0, 0, 0, kMemListEnd, kMemListEnd};
            return static_cast<u32>(i);
        }
    }
    return kMemListEnd;
}

void plmemAppendBlockList(plMemMgr* memmgr, u32 index) {
    plMemBlock* blk = memmgr->block;
    plMemBlock& nb = blk[index];
    if (memmgr->blocklist == kMemListEnd) {
        nb.prev = nb.next = kMemListEnd;
        memmgr->blocklist = index;
        return;
    }
    const bool up = upward(memmgr);
    u32 prev = kMemListEnd;
    u32 cur = memmgr->blocklist;
    // Stops at the first block farther from the base than the new one. With an upward list of
    // 0x1000, 0x1040 and 0x1080, a block at 0x1060 goes in before 0x1080.
    while (cur != kMemListEnd && (up ? blk[cur].ptr < nb.ptr : blk[cur].ptr > nb.ptr)) {
        prev = cur;
        cur = blk[cur].next;
    }
    nb.prev = static_cast<u16>(prev);
    nb.next = static_cast<u16>(cur);
    if (prev == kMemListEnd)
        memmgr->blocklist = index;
    else
        blk[prev].next = static_cast<u16>(index);
    if (cur != kMemListEnd) blk[cur].prev = static_cast<u16>(index);
}

void plmemDeleteBlockList(plMemMgr* memmgr, u32 index) {
    plMemBlock* blk = memmgr->block;
    plMemBlock& b = blk[index];
    if (b.prev == kMemListEnd)
        memmgr->blocklist = b.next;
    else
        blk[b.prev].next = b.next;
    if (b.next != kMemListEnd) blk[b.next].prev = b.prev;
    b.prev = b.next = kMemListEnd;
    // Only an empty list pulls the front back to the base; after other releases it stays put until
    // compaction.
    if (memmgr->blocklist == kMemListEnd) memmgr->memnow = memmgr->memptr;
}

// Takes space at the front only and returns 0 on failure. Testing len + align covers the worst
// rounding loss, align - 1 bytes; an exact fit is refused too.
u32 plmemRegisterAlign(plMemMgr* memmgr, s32 len, s32 align) {
    // A length of 0 would leave the record looking free while linked.
    if (len <= 0 || static_cast<s64>(len) + align >= static_cast<s64>(plmemGetFreeSpace(memmgr))) return 0;
    const u32 index = plmemPullHandle(memmgr);
    if (index == kMemListEnd) return 0;
    u8* ptr;
    if (upward(memmgr)) {
        ptr = memmgr->memnow;
        // Upward, the block starts at the front as it stands and align shapes the next start:
        // front 0x1000, length 100 and alignment 16 move the front to 0x1070.
        memmgr->memnow = ptrAt(alignUp(addr(ptr) + len, align));
    } else {
        // Downward, the block's own start is aligned and becomes the front: 0x2000 less 100 is
        // 0x1F9C, aligned down to 0x1F90.
        ptr = ptrAt(alignDown(addr(memmgr->memnow) - len, align));
        memmgr->memnow = ptr;
    }
    fillRecord(memmgr, index, ptr, len);
    return index + 1;
}

u32 plmemRegister(plMemMgr* memmgr, s32 len) { return plmemRegisterAlign(memmgr, len, memmgr->memalign); }

// Tries the gap beyond each block in list order, takes the first that holds the rounded length,
// and otherwise falls back to the front.
u32 plmemRegisterS(plMemMgr* memmgr, s32 len) {
    if (len <= 0) return 0;
    const intptr_t a = alignUp(len, memmgr->memalign);
    // A full table fails here before any search. The fallbacks pull the same record again, since
    // it is still free.
    const u32 index = plmemPullHandle(memmgr);
    if (index == kMemListEnd) return 0;
    if (memmgr->blocklist == kMemListEnd) return plmemRegisterAlign(memmgr, len, memmgr->memalign);

    const plMemBlock* blk = memmgr->block;
    const intptr_t al = memmgr->memalign;
    for (u32 cur = memmgr->blocklist; cur != kMemListEnd; cur = blk[cur].next) {
        const plMemBlock& b = blk[cur];
        const bool last = b.next == kMemListEnd;
        if (upward(memmgr)) {
            const intptr_t start = alignUp(blockEnd(b), al);
            // Past the last block the gap ends at the front, which lies farther out once outer
            // blocks have been released.
            const intptr_t limit = last ? addr(memmgr->memnow) : addr(blk[b.next].ptr);
            if (limit - start >= a) {
                fillRecord(memmgr, index, ptrAt(start), len);
                return index + 1;
            }
        } else {
            const intptr_t limit = last ? addr(memmgr->memnow) : alignUp(blockEnd(blk[b.next]), al);
            if (addr(b.ptr) - limit >= a) {
                fillRecord(memmgr, index, ptrAt(addr(b.ptr) - a), len);
                return index + 1;
            }
        }
    }
    return plmemRegisterAlign(memmgr, len, memmgr->memalign);
}

// Returns 0 for a handle out of range or already released. The record can be handed out again,
// after which the old handle names the new block.
s32 plmemRelease(plMemMgr* memmgr, u32 handle) {
    if (handle == 0 || handle > static_cast<u32>(memmgr->cnt)) return 0;
    plMemBlock& b = memmgr->block[handle - 1];
    if (b.len == 0) return 0;
    memmgr->used_size -= static_cast<s32>(b.len);
    b.len = 0;
    b.ptr = nullptr;
    plmemDeleteBlockList(memmgr, handle - 1);
    return 1;
}

void* plmemRetrieve(plMemMgr* memmgr, u32 handle) {
    if (handle == 0 || handle > static_cast<u32>(memmgr->cnt)) return nullptr;
    // Release nulls ptr, so a freed handle yields null until its record is reused.
    return memmgr->block[handle - 1].ptr;
}

// Slides the blocks toward the base in list order, so each one lands against a neighbour already
// in its final place. Handles stay valid, but addresses fetched earlier go stale.
void* plmemCompact(plMemMgr* memmgr) {
    plMemBlock* blk = memmgr->block;
    if (memmgr->blocklist == kMemListEnd) {
        memmgr->memnow = memmgr->memptr;
        return memmgr->memnow;
    }
    const intptr_t al = memmgr->memalign;
    const bool up = upward(memmgr);
    const plMemBlock* prev = nullptr;
    for (u32 cur = memmgr->blocklist; cur != kMemListEnd; cur = blk[cur].next) {
        plMemBlock& b = blk[cur];
        intptr_t to;
        if (up)
            to = prev == nullptr ? alignUp(addr(memmgr->memptr), al) : alignUp(blockEnd(*prev), al);
        else
            to = alignDown((prev == nullptr ? addr(memmgr->memptr) : addr(prev->ptr)) - static_cast<intptr_t>(b.len),
                           al);
        if (to != addr(b.ptr)) {
            // A shift smaller than the block makes the old and new ranges overlap, so the copy
            // must cope with that.
            plMemmove(ptrAt(to), b.ptr, b.len);
            b.ptr = ptrAt(to);
        }
        prev = &b;
    }
    memmgr->memnow = up ? ptrAt(alignUp(blockEnd(*prev), al)) : prev->ptr;
    return memmgr->memnow;
}

// Lends the end of the area farthest from the base without recording it: a second call gets the
// same end, and later registrations can grow into it. It may compact, so addresses have to be
// retrieved again afterwards.
void* plmemTemporaryUse(plMemMgr* memmgr, s32 len) {
    const s64 a = alignUp(len, memmgr->memalign);
    if (plmemGetFreeSpace(memmgr) < a) {
        plmemCompact(memmgr);
        if (plmemGetFreeSpace(memmgr) < a) return nullptr;
    }
    if (upward(memmgr)) return ptrAt(addr(memmgr->memptr) + memmgr->memsize - static_cast<intptr_t>(a));
    return ptrAt(addr(memmgr->memptr) - memmgr->memsize);
}

void mflInit(void* mem_ptr, s32 memsize, s32 memalign) {
    plmemInit(&sysmemmgr, sysmemblock, 4096, mem_ptr, memsize, memalign, 1);
}
u32 mflRegister(s32 len) { return plmemRegister(&sysmemmgr, len); }
u32 mflRegisterS(s32 len) { return plmemRegisterS(&sysmemmgr, len); }
s32 mflRelease(u32 handle) { return plmemRelease(&sysmemmgr, handle); }
void* mflRetrieve(u32 handle) { return plmemRetrieve(&sysmemmgr, handle); }
void* mflTemporaryUse(s32 len) { return plmemTemporaryUse(&sysmemmgr, len); }
void* mflCompact() { return plmemCompact(&sysmemmgr); }
s32 mflGetSpace() { return plmemGetSpace(&sysmemmgr); }
s32 mflGetFreeSpace() { return plmemGetFreeSpace(&sysmemmgr); }
