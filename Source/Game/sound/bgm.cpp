#include "Source/Game/sound/bgm.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/sound/bgm_tables.h"
#include "Source/Game/sound/sound.h"

BGM_REQ bgm_req;
BGM_EXE bgm_exe;
BGM_FADE bgm_fade;
s16 bgm_vol_mix;
s16 bgm_fade_ix;
s16 bgm_vol_now;
s16 bgm_half_down;
s16 current_bgm;
s16 bgm_seamless_always;
alignas(64) u8 adx_stm_work[kAdxStmWorkBytes];
ADXT adxt;

namespace {

void post(s16 command, s16 parameter, s16 tune) {
    const REMAKE_CODE rmc{127, command, parameter, tune};
    bgm_command_intake(&rmc);
}

// 32768 / speed frames, the speed taken within 2..32768 so the count is
// 1..16384 (0 would divide by zero, 1 overflow the s16).
s16 fadeFrames(u16 speed) {
    const s32 s = speed < 2 ? 2 : speed > 32768 ? 32768 : speed;
    return static_cast<s16>(32768 / s);
}

// Translated and kept in the history like a request; only a music code
// goes on, as command `command`.
void postCode(u16 code, s16 command, s16 parameter) {
    REMAKE_CODE rmc;
    if (remake_sound_code_for_DC(code, &rmc) != 0) return;
    Store_Sound_Code(code, &rmc);
    if (rmc.ptix != 127) return;
    rmc.bank = command;
    rmc.port = parameter;
    bgm_command_intake(&rmc);
}

}  // namespace

void bgm_command_intake(const REMAKE_CODE* rmc) {
    const s16 tune = rmc->code, parameter = rmc->port;
    switch (rmc->bank) {
        case 1:
        case 3: bgm_req = BGM_REQ{1, rmc->bank, 0, -1}; break;
        case 2:
        case 4: bgm_req = BGM_REQ{1, rmc->bank, 0, tune}; break;
        case 5:
            // A second fade-out would restart the first from where it is.
            if (bgm_exe.kind == 5) bgm_req.req = 0;
            else bgm_req = BGM_REQ{1, 5, parameter, -1};
            break;
        case 6: bgm_req = BGM_REQ{1, 6, parameter, tune}; break;
        case 7: bgm_req = BGM_REQ{1, 7, parameter, -1}; break;
        case 9:
            if (adx_now_playing() && bgm_exe.code == tune) bgm_req = BGM_REQ{1, 7, 0, -1};
            else bgm_req = BGM_REQ{1, 4, 0, tune};
            break;
        default: break;  // no such command: nothing waits
    }
}

void SsBgmOff() { post(1, 0, -1); }

void Standby_BGM(u16 code) {
    hostTrace("Standby_BGM(%d)", code);
    postCode(code, 2, 0);
}

void Go_BGM() { post(3, 0, -1); }

void SsBgmFadeIn(u16 code, u16 speed) { postCode(code, 6, fadeFrames(speed)); }

void SsBgmFadeOut(u16 speed) {
    hostTrace("SsBgmFadeOut(%d)", speed);
    post(5, fadeFrames(speed), -1);
}

void SsBgmControl(s16 mode, s16 level) {
    hostTrace("SsBgmControl(%d, %d)", mode, level);
    const s8 v = static_cast<s8>(level);
    post(7, v < -127 ? -127 : v > 0 ? 0 : v, -1);
}

void SsBgmHalfVolume(s32 flag) {
    bgm_half_down = static_cast<s16>(flag);
    post(7, 0, -1);
}

s32 adx_now_playing() {
    bgm_exe.state = static_cast<s16>(ADXT_GetStat(adxt));
    return bgm_exe.state == ADXT_STAT_PLAYING || bgm_exe.state == ADXT_STAT_DECEND;
}

s32 adx_now_playend() {
    bgm_exe.state = static_cast<s16>(ADXT_GetStat(adxt));
    return bgm_exe.state == ADXT_STAT_PLAYEND;
}

s32 bgm_tune_over() {
    if (!(system_init_level & 2)) return 1;
    if (bgm_req.req) return 0;
    if (current_bgm != bgm_exe.code) return 1;
    // A file that cannot be read ends at once; a stopped player plays nothing more.
    return adx_now_playend() || bgm_exe.state == ADXT_STAT_STOP;
}

s32 bgm_play_status() {
    if (bgm_exe.kind == 5) return 1;
    return adx_now_playing() ? 2 : 0;
}

s32 bgmSkipCheck(s16 code) {
    // A number past the table is no tune of either set.
    if (code < 0 || code >= kBgmTunes) return 1;
    return (bgm_table[bgm_set()][code].data & kBgmAbsent) != 0;
}

s32 bgm_set() { return sys_w.bgm_type != 0; }

void setupAlwaysSeamlessFlag(s16 flag) { bgm_seamless_always = flag; }

s32 bgm_separate_check() { return Debug_w[5] || mpp_w.inGame || bgm_seamless_always; }
