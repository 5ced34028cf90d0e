#pragma once
// Memory keys over the heap that takes all memory left at start.
#include "Source/Common/MemMan.h"
#include "UlmSDK/common/types.h"

struct RCKEY_WORK {
    u32 adr;   // physical address of the key's data
    u32 size;  // requested size; loaders store the file's size
    u8 search_type;
    u8 group_num;  // texture group tied to the key, 0 none
    u8 type;       // the key's kind
    u8 use;
};

constexpr s16 kRamcntKeys = 64;

extern RCKEY_WORK rckey_work[kRamcntKeys];
// Free keys, the next one handed out on top.
extern s16 rckeyque[kRamcntKeys];
extern s16 rckeyctr;
extern s16 rckeymin;
extern MEMMAN_OBJ rckey_mmobj;

void Init_ram_control_work(void* adrs, s32 size);
// frre 0 or 1 takes the low end of the key heap, 2 the high end. Running
// out of keys or memory stops the program.
s16 Pull_ramcnt_key(u32 memreq, u8 kokey, u8 group, u8 frre);
// Keys of the texture cache's kinds 8 and 9 go only through the _original
// call; a key not in use is ignored by both.
void Push_ramcnt_key(s16 key);
void Push_ramcnt_key_original(s16 key);
void Purge_memory_of_kind_of_key(u8 kokey);
// The accessors stop the program on a key that is not taken.
void Set_size_data_ramcnt_key(s16 key, u32 size);
u32 Get_size_data_ramcnt_key(s16 key);
void* Get_ramcnt_address(s16 key);
// Bytes the key's block can hold (its request rounded up to the unit).
u32 Get_ramcnt_block_size(s16 key);
// The lowest key in use of that kind, 0 when none.
s16 Search_ramcnt_type(u8 kokey);
// 1 for key 0 and for a used key without texture group, else 0.
s32 Test_ramcnt_key(s16 key);
// Debug overlay of the free key memory; shown only under its debug switch.
void disp_ramcnt_free_area();
