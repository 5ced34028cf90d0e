#pragma once
// The music state machine's records and the player it drives.
#include "Host/middleware/adx.h"
#include "Source/Game/sound/sound_code.h"
#include "UlmSDK/common/types.h"

// The pending music command: one slot, a later command replaces it.
struct BGM_REQ {
    s16 req;   // 1 while a command waits
    s16 kind;  // command number
    s16 data;  // its parameter
    s16 code;  // tune, -1 keeps the current one
};

// The command being executed and the player's last status.
struct BGM_EXE {
    s16 kind;  // 0 idle
    s16 rno;   // step of a fade
    s16 code;  // tune of the last command that named one
    s16 timer;
    s16 data;
    s16 volume;
    s16 state;  // player status last read
    u16 ownData;
    u16 nowSeamless;  // 1 while a tune plays as a chain of files
    u16 exEntry;      // archive file last entered in the chain
    u16 exIndex;      // the tune's chain row
};

extern BGM_REQ bgm_req;
extern BGM_EXE bgm_exe;

// Volume state (with `bgm_level`, sound.h).
extern s16 bgm_vol_mix;
extern s16 bgm_fade_ix;
extern s16 bgm_vol_now;
extern s16 bgm_half_down;  // set: the music is silent
extern s16 current_bgm;    // tune last started, 0 none
extern s16 bgm_seamless_always;

// The one two-channel player, over its work area.
constexpr s32 kAdxStmWorkBytes = 252388;
extern u8 adx_stm_work[kAdxStmWorkBytes];
extern ADXT adxt;

// Posts the off command; it acts at the next music step.
void SsBgmOff();
// Posts the go command: the tune a standby prepared starts.
void Go_BGM();
// 1 while the player plays (status 3, or 4 still sounding); the status is
// kept in `bgm_exe`.`state`.
s32 adx_now_playing();

// A music record of the request dispatcher into the pending slot: `bank`
// the command, `port` its parameter, `code` the tune.
void bgm_command_intake(const REMAKE_CODE* rmc);
