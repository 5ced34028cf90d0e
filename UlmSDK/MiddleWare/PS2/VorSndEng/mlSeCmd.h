#pragma once
// The driver's commands: the request and voice parameters and the builders
// that queue them (each 0, or -1 when refused or lost to a full queue).
#include "UlmSDK/common/types.h"

// Request parameters; sent as 28 bytes, field by field.
struct REQP {
    u16 flags;
    u8 attr;
    u8 prio;
    u8 bank;
    u8 note;
    u8 id1;
    u8 id2;
    s16 vol;
    s16 pan;
    s16 pitch;
    s16 bend;
    u8 limit;
    u32 kofftime;
    u32 guid;
};
// Voice parameters; sent as 20 bytes.
struct PHDP {
    u8 vol;
    u8 pan;
    s16 pitch;  // cents
    u16 bendLow;
    u16 bendHigh;
    u16 adsr1;
    u16 adsr2;
    u32 freq;  // sample rate
    u32 s_addr;  // SPU address of the sample
};

s32 mlSysSetMono(u32 mono_sw);
// `bank` 255 is the master volume.
s32 mlSysSetBankVolume(u32 bank, u32 vol);
s32 mlSysSetMasterVolume(u32 vol);
s32 mlSeSetLfo(const REQP* pReqp, u16 pmd_speed, u16 pmd_depth, u16 amd_speed, u16 amd_depth);
s32 mlSeKeyoff(const REQP* pReqp);
s32 mlSeStop(const REQP* pReqp);
// A stop of every voice.
s32 mlSeStopAll();
// Starts one voice.
s32 StartSound(const PHDP* pPHDP, const REQP* pREQP);
// The driver start, sent at once.
s32 mlSeInitSndDrv();
// The flags a key-on sends: bit 0x08 cleared with 0x02, else set.
u16 mlSeKeyonFlags(u16 flags);
