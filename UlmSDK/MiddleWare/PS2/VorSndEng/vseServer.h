#pragma once
// The sound engine: the link to the sound driver, its once-per-frame
// service and the sound banks in the sound processor's memory.
#include "UlmSDK/common/types.h"

struct VSE_SYSWORK {
    u8 InitializeFlag;  // 1 once started
    u8 reserved[3];
    u32 Counter;  // frames served
    u32 SpuBankId[16];  // id of the wave data last sent to each bank, 0xFFFFFFFF none
};
extern VSE_SYSWORK vseSysWork;

// Binds the driver's servers, starts the driver, empties the queue. 0.
s32 vseInitSndDrv();
// Sends the frame's queued commands; -1 (and nothing sent) before the start.
s32 vseExecServer();
// Queues a transfer of `size` bytes of wave data at `addr` (console memory)
// into bank `bank` & 15 tagged `id`, unless the bank holds that id; 0.
s32 vseSendBd2SpuWithId(void* addr, u32 size, s32 bank, s32 id);
// The id of the wave data last sent to `bank` & 15; -1 when none.
s32 vseGetIdStoredBd(s32 bank);
// 0 when no transfer is queued or moving, else the busy bits | 0x80000000.
// Type 1 takes a copy still moving inside the driver alone as done.
s32 vseCheckVTransStatus(s32 vtrans_check_type);
// Installs a map image of `size` bytes; 0, or -1 for one without the tag.
s32 vseMemMapInit(const u8* pSpuMemMap, u32 size);
// 0, or -1 for a bank outside 0..15.
s32 vseMemMapSetPhdAddr(s32 bank, u32 addr);
// A request table of `records` records for `bank`; 0, or -1 for a bank
// outside 0..15.
s32 vseTsbSetBankAddr(s32 bank, u32 addr, u32 records);
// Record `code` of `bank` with `NumArgSets` pairs (parameter index,
// offset) of s32 after it, an index past 9 skipped. 0.
s32 vseTsbRequest(u16 bank, u16 code, s32 NumArgSets, ...);
s32 vseSeStopAll();
s32 vseSysSetMasterVolume(u32 vol);
s32 vseSysSetMono(u32 mono_sw);
