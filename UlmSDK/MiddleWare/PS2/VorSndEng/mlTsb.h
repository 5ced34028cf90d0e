#pragma once
// The request tables of the sound banks and the echo server. A request
// (bank, index) walks linked 32-byte records, each a key-on, key-off,
// stop, modulation or echo, with the caller's offsets added.
#include "UlmSDK/common/types.h"

// One record as read from its 32 bytes; bytes 7, 13-15 and 21 are zero.
struct TSB_REQUEST {
    u8 cmd;  // 0 nothing, 1 key on, 2 key off, 3 stop, 5 modulation, 6 create echo, 7 stop echo
    u8 flags;
    u8 prog;
    u8 note;
    u8 attr;
    u8 vol;
    u8 pan;
    s16 pitch;
    u8 prio;
    u8 id1;  // & 15 the echo slot
    u8 id2;
    u32 kofftime;
    u8 limit;
    u16 param0, param1, param2, param3;  // modulation speeds and depths; echo interval, steps, repeats
    u16 link;  // 0xFFFF or the record's own index: the end
};
constexpr u32 kTsbRequestSize = 32;
constexpr u16 kTsbNoLink = 0xFFFF;
constexpr s32 kTsbNumRtpc = 10;

struct ECHO_WORK {
    u16 BeFlag;
    u8 Bank;
    u8 Code;  // the record keyed on
    u16 Interval;
    u16 Times;
    u16 VolDec1st;
    u16 VolDec;
    u16 CurrInterval;
    u16 CurrTimes;
    s32 Rtpc[kTsbNumRtpc];  // the request's offsets, [5] lowered as it fades
};

// The request table of each bank (physical addresses) and its records.
extern u32 gpTsb[16];
extern u32 gnTsb[16];
extern ECHO_WORK EchoWork[16];

s32 mlTsbInit();
s32 mlTsbExecServer();
s32 mlTsbStopAll();
// 0, or -1 for a bank outside 0..15. A table whose echo repeats 0 times
// or every 0 frames stops the program.
s32 mlTsbSetBankAddr(s32 bank, u32 addr, u32 records);
// The physical address of record `code`, 0 when the table holds none.
u32 mlTsbGetDataAdrs(s32 bank, u32 code);
// Reads record `code`; false when the table holds none.
bool mlTsbGetRequest(TSB_REQUEST* pReq, s32 bank, u32 code);
// Walks the chain from record `code`, at most the table's records long,
// `aRtpc` the ten offsets. 0.
s32 mlTsbRequest(s32 bank, u32 code, const s32* aRtpc);
