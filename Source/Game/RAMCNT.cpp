/*
 * Stores the given address and size without touching the memory itself.
 */
#include "Source/Game/RAMCNT.h"

void* rckeyArea;
s32 rckeyAreaSize;

void Init_ram_control_work(void* adrs, s32 size) {
    rckeyArea = adrs;
    rckeyAreaSize = size;
}

void disp_ramcnt_free_area() {}

s32 Setup_Directory_Record_Data() { return 1; }
