#pragma once
// Handle-based block manager: relocatable blocks named by 1-based handles,
// placed first fit and moved by compaction.
#include "UlmSDK/common/types.h"

struct plMemBlock {
    u8* ptr;
    u32 len;
    u16 align;
    u16 id;
    u16 prev;
    u16 next;
};

struct plMemMgr {
    s32 cnt;
    s32 memsize;
    plMemBlock* block;
    s32 direction;  // 1 upward from the area's start, 0 downward from its end
    u8* memnow;
    u8* memptr;
    s32 memalign;
    s32 used_size;
    s32 tmemsize;
    u32 blocklist;
};

constexpr u16 kMemListEnd = 0xFFFF;

void plmemInit(plMemMgr* memmgr, plMemBlock* block, s32 count, void* mem_ptr, s32 memsize, s32 memalign,
               s32 direction);
u32 plmemRegister(plMemMgr* memmgr, s32 len);
u32 plmemRegisterAlign(plMemMgr* memmgr, s32 len, s32 align);
u32 plmemRegisterS(plMemMgr* memmgr, s32 len);
s32 plmemRelease(plMemMgr* memmgr, u32 handle);
void* plmemRetrieve(plMemMgr* memmgr, u32 handle);
void* plmemTemporaryUse(plMemMgr* memmgr, s32 len);
void* plmemCompact(plMemMgr* memmgr);
s32 plmemGetSpace(plMemMgr* memmgr);
s32 plmemGetFreeSpace(plMemMgr* memmgr);
u32 plmemPullHandle(plMemMgr* memmgr);
void plmemAppendBlockList(plMemMgr* memmgr, u32 index);
void plmemDeleteBlockList(plMemMgr* memmgr, u32 index);

// The system memory's manager.
extern plMemMgr sysmemmgr;
extern plMemBlock sysmemblock[4096];

void mflInit(void* mem_ptr, s32 memsize, s32 memalign);
u32 mflRegister(s32 len);
u32 mflRegisterS(s32 len);
s32 mflRelease(u32 handle);
void* mflRetrieve(u32 handle);
void* mflTemporaryUse(s32 len);
void* mflCompact();
s32 mflGetSpace();
s32 mflGetFreeSpace();
