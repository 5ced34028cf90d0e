#pragma once
// Memory keys over the heap that takes all memory left at start, and the
// disc archive's partition.
#include "UlmSDK/common/types.h"

// The range the keys were given (kept until the keys themselves exist).
extern void* rckeyArea;
extern s32 rckeyAreaSize;

void Init_ram_control_work(void* adrs, s32 size);
// Debug overlay of the free key memory; shown only under its debug switch.
void disp_ramcnt_free_area();
// Mounts the archive and waits for its table; 1 when loaded.
s32 Setup_Directory_Record_Data();
