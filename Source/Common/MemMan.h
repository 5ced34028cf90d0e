#pragma once
// The heap system of the resource code: a fixed range, a rounding unit and
// blocks with one-unit headers in an address-ordered list. Headers live in
// console memory and link by physical address, so a header stays one unit
// as on the console; callers see native pointers.
#include "UlmSDK/common/types.h"

struct _MEMMAN_CELL {
    u32 prev;  // physical address of the cell below; 0 for the first sentinel
    u32 next;  // physical address of the cell above; 0 for the last sentinel
    s32 size;  // bytes of the block, its header included
};

struct MEMMAN_OBJ {
    u32 memHead;  // physical; the range start rounded up to the unit
    s32 memSize;
    u32 ownNumber;
    u32 ownUnit;
    s32 remainder;
    s32 remainderMin;
    u32 cell_1st;  // physical addresses of the two sentinels
    u32 cell_fin;
    u32 oriHead;  // physical; the range as given
    s32 oriSize;
    u32 debIndex;
};

// Number the next heap gets.
extern u32 mmInitialNumber;

void mmSystemInitialize();
// Returns the range end rounded down to the unit. `unit` is a power of two
// of at least 16; a range that cannot hold the two sentinels stops the
// program. The label is not kept.
u8* mmHeapInitialize(MEMMAN_OBJ* mmobj, void* adrs, s32 size, s32 unit, const char* format);
u32 mmRoundUp(s32 unit, u32 num);
u32 mmRoundOff(s32 unit, u32 num);
// Flag 1: the high end of the best gap, else the low end. nullptr when no
// gap fits.
void* mmAlloc(MEMMAN_OBJ* mmobj, u32 size, s32 flag);
// nullptr does nothing; a pointer that is not a live block of the heap stops
// the program.
void mmFree(MEMMAN_OBJ* mmobj, void* adrs);
s32 mmGetRemainder(const MEMMAN_OBJ* mmobj);
s32 mmGetRemainderMin(const MEMMAN_OBJ* mmobj);
void mmDebWriteTag(const char* tag);
