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

// A fade's volume offset and step per frame, 16.16.
struct BGM_FADE {
    s32 in;
    s32 speed;
};

extern BGM_REQ bgm_req;
extern BGM_EXE bgm_exe;
extern BGM_FADE bgm_fade;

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

// The player's output level of each volume index, in 0.1 dB: 0 silence.
extern const s16 adx_volume[128];

// The music commands: each posts into the pending slot and acts at the next
// music step (`BGM_Server`, after the flip).
void SsBgmOff();
// Tune `code` prepared paused (translated and kept in the request history).
void Standby_BGM(u16 code);
// The prepared tune starts.
void Go_BGM();
// Music code `code` fades in over 32768 / `speed` frames; a code of
// another kind sends nothing.
void SsBgmFadeIn(u16 code, u16 speed);
// The music fades out over 32768 / `speed` frames, then stops; ignored
// while a fade-out runs. Speeds are taken within 2..32768.
void SsBgmFadeOut(u16 speed);
// Music volume offset: `level`'s low byte as s8, kept to -127..0; `mode`
// is not read.
void SsBgmControl(s16 mode, s16 level);
// 1 silences the music (pause), 0 gives the tune's level back.
void SsBgmHalfVolume(s32 flag);

// 1 while the player plays (status 3, or 4 still sounding); the status is
// kept in `bgm_exe`.`state`.
s32 adx_now_playing();
// 1 at the play's end (status 5), kept likewise.
s32 adx_now_playend();
// 1 once the tune last asked for has ended, or when it cannot play and so
// never would: the music not started, or the request dropped for a tune the
// soundtrack set lacks (the earlier tune may play on). 0 while its request
// waits or it plays.
s32 bgm_tune_over();
// 1 while a fade-out runs, else 2 while the player plays, else 0.
s32 bgm_play_status();
// The soundtrack set tune numbers refer to: 1 for any `sys_w`.`bgm_type`
// but 0.
s32 bgm_set();
// 1 when the chosen soundtrack set lacks tune `code`.
s32 bgmSkipCheck(s16 code);
void setupAlwaysSeamlessFlag(s16 flag);
// 1 when chained tunes play as their chains: debug switch 5, a fight or
// bonus step in this frame, or the always flag.
s32 bgm_separate_check();

// A music record of the request dispatcher into the pending slot: `bank`
// the command, `port` its parameter, `code` the tune. Command 9 plays the
// tune unless it plays already (asked of the player now); a fade-out while
// one runs empties the slot.
void bgm_command_intake(const REMAKE_CODE* rmc);
