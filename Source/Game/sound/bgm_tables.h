#pragma once
// The two soundtrack sets' tables (generated/music_tables.cpp, written with
// the demo disc): a tune's whole file and mix volume, and the chains of
// files that play a tune seamlessly.
#include "UlmSDK/common/types.h"

// `data`: 0x8000 the set lacks the tune; 0x4000 | row: it can also play as
// the chain of that row; 0 a single file only.
struct BGM_TABLE_ENTRY {
    u16 data;
    s16 vol;   // mix volume, at most 127
    s32 fnum;  // the whole tune's archive file
};
constexpr u16 kBgmAbsent = 0x8000;
constexpr u16 kBgmChained = 0x4000;

// The chain plays numStart..numEnd, then goes on from numLoop.
struct BGM_EXDATA_ENTRY {
    u16 numStart;
    u16 numEnd;
    u16 numLoop;
    s16 free;
};

constexpr s32 kBgmTunes = 68;  // 0 is no tune
extern const BGM_TABLE_ENTRY bgm_tableDC[kBgmTunes];
extern const BGM_TABLE_ENTRY bgm_tableAC[kBgmTunes];
extern const BGM_EXDATA_ENTRY bgm_exdataDC[48];
extern const BGM_EXDATA_ENTRY bgm_exdataAC[32];
// By `sys_w`.`bgm_type`.
extern const BGM_TABLE_ENTRY* const bgm_table[2];
extern const BGM_EXDATA_ENTRY* const bgm_exdata[2];
