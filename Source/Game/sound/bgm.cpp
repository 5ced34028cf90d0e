#include "Source/Game/sound/bgm.h"

BGM_REQ bgm_req;
BGM_EXE bgm_exe;
s16 bgm_vol_mix;
s16 bgm_fade_ix;
s16 bgm_vol_now;
s16 bgm_half_down;
s16 current_bgm;
s16 bgm_seamless_always;
alignas(64) u8 adx_stm_work[kAdxStmWorkBytes];
ADXT adxt;

void SsBgmOff() { bgm_req = BGM_REQ{1, 1, 0, -1}; }
void Go_BGM() { bgm_req = BGM_REQ{1, 3, 0, -1}; }

s32 adx_now_playing() {
    bgm_exe.state = static_cast<s16>(ADXT_GetStat(adxt));
    return bgm_exe.state == ADXT_STAT_PLAYING || bgm_exe.state == ADXT_STAT_DECEND;
}

// No music command is taken from requests yet.
void bgm_command_intake(const REMAKE_CODE*) {}
