/*
 * Manages heaps as an address-ordered, doubly linked list of cells between two sentinels. Free
 * space has no record of its own: it is the gap between the end of one cell and the start of the
 * next. mmAlloc searches those gaps for the tightest fit and links a new cell into it, and mmFree
 * unlinks the cell, which merges the gaps around it. mmHeapInitialize has to build the list first.
 */
#include "Source/Common/MemMan.h"

#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "UlmSDK/ps2/flps2file.h"

u32 mmInitialNumber;

namespace {

_MEMMAN_CELL* cellAt(u32 phys) { return eePtrT<_MEMMAN_CELL>(phys); }

// A fault of the caller that would corrupt the heap: log it and stop.
[[noreturn]] void heapStop(const std::string& line) {
    flLogOut("%s\n", line.c_str());
    hostFatalStop(line.c_str());
}

// Range and alignment are tested before the cell is read, and its links are bounded before they
// are followed. A freed cell keeps its old links, but its neighbours no longer point back, so a
// second free fails the last test.
bool isLiveCell(const MEMMAN_OBJ* mmobj, u32 cell) {
    if (cell <= mmobj->cell_1st || cell >= mmobj->cell_fin) return false;
    if (((cell - mmobj->memHead) & (mmobj->ownUnit - 1)) != 0) return false;
    const _MEMMAN_CELL* c = cellAt(cell);
    if (c->prev < mmobj->cell_1st || c->prev >= cell) return false;
    if (c->next <= cell || c->next > mmobj->cell_fin) return false;
    return cellAt(c->prev)->next == cell && cellAt(c->next)->prev == cell;
}

}  // namespace

void mmSystemInitialize() { mmInitialNumber = 0; }

u32 mmRoundUp(s32 unit, u32 num) {
    u32 u = static_cast<u32>(unit);
    // Works only for powers of two: with unit 16, 17 becomes 32, while 16 and 0 stay as they are.
    return (num + u - 1) & ~(u - 1);
}

u32 mmRoundOff(s32 unit, u32 num) { return num & ~(static_cast<u32>(unit) - 1); }

u8* mmHeapInitialize(MEMMAN_OBJ* mmobj, void* adrs, s32 size, s32 unit, const char* /*format*/) {
    // A header must fit in one unit, and the unit must round by masking.
    if (unit < 16 || (unit & (unit - 1)) != 0) heapStop("mmHeapInitialize: unit " + std::to_string(unit));
    u32 ori = eePhys(adrs);
    u32 head = mmRoundUp(unit, ori);
    // A size of zero or less gives an end of 0, which the range test below refuses.
    u32 end = size > 0 ? mmRoundOff(unit, ori + static_cast<u32>(size)) : 0;
    u32 u = static_cast<u32>(unit);
    if (ori == 0 || end < head || end - head < 2 * u)
        heapStop("mmHeapInitialize: range of " + std::to_string(size) + " bytes too small");

    mmobj->memHead = head;
    mmobj->memSize = static_cast<s32>(end - head);
    mmobj->ownNumber = mmInitialNumber++;
    mmobj->ownUnit = u;
    // The sentinels take one unit each: 1024 aligned bytes at unit 16 leave 992, from which later
    // headers are also paid.
    mmobj->remainder = mmobj->memSize - 2 * unit;
    mmobj->remainderMin = mmobj->remainder;
    mmobj->cell_1st = head;
    mmobj->cell_fin = end - u;
    mmobj->oriHead = ori;
    mmobj->oriSize = size;
    mmobj->debIndex = 0;

    _MEMMAN_CELL* first = cellAt(mmobj->cell_1st);
    _MEMMAN_CELL* last = cellAt(mmobj->cell_fin);
    *first = _MEMMAN_CELL{0, mmobj->cell_fin, unit};
    *last = _MEMMAN_CELL{mmobj->cell_1st, 0, unit};
    return static_cast<u8*>(eePtr(end));
}

void* mmAlloc(MEMMAN_OBJ* mmobj, u32 size, s32 flag) {
    if (mmobj->cell_1st == 0) return nullptr;  // never made
    s32 unit = static_cast<s32>(mmobj->ownUnit);
    // Larger than the whole heap: refuse before the rounding can wrap.
    if (size > static_cast<u32>(mmobj->memSize)) return nullptr;
    // One unit is added for the header: 20 bytes at unit 16 need 32 + 16 = 48.
    s32 need = static_cast<s32>(mmRoundUp(unit, size)) + unit;

    u32 best = 0;
    s32 bestSurplus = 0;
    u32 at = 0;
    if (flag == 1) {
        // Each step measures the gap under `c`. The strict comparison keeps the first of equal
        // gaps, here the highest one.
        for (u32 c = mmobj->cell_fin; c != mmobj->cell_1st; c = cellAt(c)->prev) {
            const _MEMMAN_CELL* below = cellAt(cellAt(c)->prev);
            s32 gap = static_cast<s32>(c - cellAt(c)->prev) - below->size;
            if (gap < need) continue;
            s32 surplus = gap - need;
            if (best == 0 || surplus < bestSurplus) {
                best = c;
                bestSurplus = surplus;
                if (surplus == 0) break;
            }
        }
        if (best == 0) return nullptr;
        // The block ends where the cell above begins, so any surplus stays below it.
        at = best - static_cast<u32>(need);
        _MEMMAN_CELL* above = cellAt(best);
        *cellAt(at) = _MEMMAN_CELL{above->prev, best, need};
        cellAt(above->prev)->next = at;
        above->prev = at;
    } else {
        // Here the gap above `c` is measured, and the lowest of equal gaps wins.
        for (u32 c = mmobj->cell_1st; c != mmobj->cell_fin; c = cellAt(c)->next) {
            const _MEMMAN_CELL* cell = cellAt(c);
            s32 gap = static_cast<s32>(cell->next - c) - cell->size;
            if (gap < need) continue;
            s32 surplus = gap - need;
            if (best == 0 || surplus < bestSurplus) {
                best = c;
                bestSurplus = surplus;
                if (surplus == 0) break;
            }
        }
        if (best == 0) return nullptr;
        _MEMMAN_CELL* below = cellAt(best);
        at = best + static_cast<u32>(below->size);
        *cellAt(at) = _MEMMAN_CELL{best, below->next, need};
        cellAt(below->next)->prev = at;
        below->next = at;
    }

    // This is a total over all gaps, so a request smaller than the remainder can still find no
    // single gap that fits.
    mmobj->remainder -= need;
    if (mmobj->remainder < mmobj->remainderMin) mmobj->remainderMin = mmobj->remainder;
    return eePtr(at + mmobj->ownUnit);
}

void mmFree(MEMMAN_OBJ* mmobj, void* adrs) {
    if (adrs == nullptr) return;
    u32 cell = eePhys(adrs) - mmobj->ownUnit;
    // A stale or foreign pointer would relink cells of other blocks.
    if (mmobj->cell_1st == 0 || !isLiveCell(mmobj, cell))
        heapStop("mmFree: not a block of heap " + std::to_string(mmobj->ownNumber));
    _MEMMAN_CELL* c = cellAt(cell);
    // The low-water mark in remainderMin is left alone, so it keeps the worst case reached.
    mmobj->remainder += c->size;
    cellAt(c->prev)->next = c->next;
    cellAt(c->next)->prev = c->prev;
}

s32 mmGetRemainder(const MEMMAN_OBJ* mmobj) { return mmobj->remainder; }

s32 mmGetRemainderMin(const MEMMAN_OBJ* mmobj) { return mmobj->remainderMin; }

void mmDebWriteTag(const char* /*tag*/) {}
