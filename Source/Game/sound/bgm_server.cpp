// The music step after each flip: the pending command taken, carried out
// on the player, and a chained tune's next file fed to its queue.
#include <string>

#include "Host/audio/audio.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/bgm_tables.h"
#include "Source/Game/sound/sound.h"

// Maps a linear volume 0..127 to the player's level in tenths of a decibel. Steps shrink from 32
// near the bottom to 1 near the top; index 127 gives 0, full level.
const s16 adx_volume[128] = {
    -999, -608, -576, -544, -512, -480, -448, -416, -400, -384, -368, -352, -336, -320, -304, -288,
    -280, -272, -264, -256, -248, -240, -232, -224, -216, -208, -200, -192, -184, -176, -168, -160,
    -156, -152, -148, -144, -140, -136, -132, -128, -124, -120, -116, -112, -108, -104, -100, -96,
    -94, -92, -90, -88, -86, -84, -82, -80, -78, -76, -74, -72, -70, -68, -66, -64,
    -63, -62, -61, -60, -59, -58, -57, -56, -55, -54, -53, -52, -51, -50, -49, -48,
    -47, -46, -45, -44, -43, -42, -41, -40, -39, -38, -37, -36, -35, -34, -33, -32,
    -31, -30, -29, -28, -27, -26, -25, -24, -23, -22, -21, -20, -19, -18, -17, -16,
    -15, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0,
};

namespace {

constexpr s32 kHalf = 0x8000;  // 0.5 in 16.16

// A code outside 0..67 yields an all-zero entry, which reads as a single file with volume 0.
const BGM_TABLE_ENTRY& tune(s32 code) {
    static const BGM_TABLE_ENTRY kNone{};
    return code >= 0 && code < kBgmTunes ? bgm_table[bgm_set()][code] : kNone;
}

// The tune's mix volume at the music level (a save's level kept to 0..15).
s16 mixOf(s32 code) {
    const s32 level = bgm_level < 0 ? 0 : bgm_level > 15 ? 15 : bgm_level;
    // The product comes before the division, which truncates: volume 100 at level 7 gives 700 / 15
    // = 46.
    return static_cast<s16>(tune(code).vol * level / 15);
}

// `data` is an offset from bgm_vol_mix, not a volume: 0 is the full mix and a positive value gains
// nothing. With a mix of 80, -30 gives 50, sent as adx_volume[50] = -90. The clamps also keep the
// index inside the table.
void bgm_volume_setup(s32 data) {
    bgm_fade_ix = static_cast<s16>(data);
    s32 v = data + bgm_vol_mix;
    if (bgm_half_down) v = 0;
    if (v > bgm_vol_mix) v = bgm_vol_mix;
    if (v < 0) v = 0;
    if (Debug_w[44]) v = 0;
    bgm_vol_now = static_cast<s16>(v);
    ADXT_SetOutVol(adxt, adx_volume[v]);
}

// Type 1: the tune's whole file starts; type 0: archive file `num` joins
// the seamless queue.
void bgm_play_request(s32 num, s32 type) {
    if (type == 1) ADXT_StartAfs(adxt, 0, tune(num).fnum);
    else ADXT_EntryAfs(adxt, 0, num);
}

void recreatePlayer() {
    // The old player goes first because both use adx_stm_work as their work area. The start paths
    // set the volume again afterwards.
    ADXT_Destroy(adxt);
    adxt = ADXT_Create(2, adx_stm_work, kAdxStmWorkBytes);
}

void bgm_seamless_clear() {
    if (!bgm_exe.nowSeamless) return;
    bgm_exe.nowSeamless = 0;
    ADXT_Stop(adxt);
    ADXT_ResetEntry(adxt);
    recreatePlayer();
}

bool playsAsChain(s32 code) { return (tune(code).data & kBgmChained) && bgm_separate_check(); }

const BGM_EXDATA_ENTRY& chainRow() { return bgm_exdata[bgm_set()][bgm_exe.exIndex]; }

void chainFromStart(s32 code) {
    bgm_exe.exIndex = tune(code).data & 0xFF;
    bgm_exe.exEntry = chainRow().numStart;
}

// A single file: tunes 51 and 57 from memory while the set's are loaded.
void startTune(s32 code) {
    if (adx_NowOnMemoryType == sys_w.bgm_type && code == 57) ADXT_StartMem(adxt, adx_EmSel, kAdxEmSelBytes);
    else if (adx_NowOnMemoryType == sys_w.bgm_type && code == 51) ADXT_StartMem(adxt, adx_VS, kAdxVsBytes);
    else bgm_play_request(code, 1);
}

// Play's start, for play and fade-in: a chained tune already playing as
// its chain goes on; another joins a running chain behind its files.
void startPlaying(s32 code, bool setup) {
    if (!playsAsChain(code)) {
        bgm_seamless_clear();
        if (setup) bgm_volume_setup(0);
        startTune(code);
        return;
    }
    if (bgm_exe.nowSeamless && code == current_bgm) return;
    chainFromStart(code);
    // Joining keeps the running player and its queue. exIndex already names the new chain, so
    // feedChain goes on from that chain's row after this first file.
    const bool joining = bgm_exe.nowSeamless;
    if (!joining) {
        recreatePlayer();
        if (setup) bgm_volume_setup(0);
    }
    bgm_play_request(bgm_exe.exEntry, 0);
    if (!joining) {
        bgm_exe.nowSeamless = 1;
        ADXT_StartSeamless(adxt);
    }
}

void standby(s32 code) {
    ADXT_Stop(adxt);
    if (playsAsChain(code)) {
        chainFromStart(code);
        recreatePlayer();
        bgm_volume_setup(0);
        // Pausing follows recreatePlayer, since a pause set on the destroyed player would be lost,
        // and precedes the start, so the tune waits for unpause.
        ADXT_Pause(adxt, 1);
        bgm_play_request(bgm_exe.exEntry, 0);
        bgm_exe.nowSeamless = 1;
        ADXT_StartSeamless(adxt);
    } else {
        bgm_seamless_clear();
        bgm_volume_setup(0);
        ADXT_Pause(adxt, 1);
        startTune(code);
    }
    current_bgm = static_cast<s16>(code);
}

void unpause() {
    if (ADXT_GetStatPause(adxt)) ADXT_Pause(adxt, 0);
}

// A command's frame count; the commands keep it from 1 up, a record
// posted by hand might not.
s32 fadeFrames() { return bgm_exe.data > 0 ? bgm_exe.data : 1; }

void fadeOut() {
    switch (bgm_exe.rno) {
        case 0:
            // bgm_fade.in holds the start volume only to derive the speed, then becomes the
            // running offset. From 100 over 10 frames the speed is -658636: the first offset
            // floors to -11, the tenth to -101, which clamps to volume 0.
            bgm_fade.in = bgm_vol_now * 65536 + kHalf;
            bgm_fade.speed = -(bgm_fade.in / fadeFrames());
            bgm_fade.in = 0;
            bgm_exe.rno = 1;
            [[fallthrough]];
        case 1:
            if (!adx_now_playing()) {
                bgm_exe.rno = 3;
                break;
            }
            bgm_exe.rno = 2;
            bgm_exe.volume = 0;
            [[fallthrough]];
        case 2:
            bgm_fade.in += bgm_fade.speed;
            bgm_volume_setup(bgm_fade.in >> 16);  // the whole part, floor below 0
            // Kind 1 is carried out by the next BGM_Server call, so the stop comes one step after
            // silence.
            if (bgm_vol_now == 0) bgm_exe.kind = 1;
            break;
        default: bgm_exe.kind = 1; break;
    }
}

void fadeIn() {
    switch (bgm_exe.rno) {
        case 0:
            bgm_fade.in = bgm_vol_mix * 65536 + kHalf;
            bgm_fade.speed = bgm_fade.in / fadeFrames();
            startPlaying(bgm_exe.code, false);
            unpause();
            // With a mix of at most 127 this offset is silent for any tune. It comes after
            // startPlaying, which may recreate the player.
            bgm_volume_setup(-127);
            current_bgm = bgm_exe.code;
            bgm_exe.rno = 1;
            // With a mix of 100 over 10 frames the offset climbs from -100; the first step gives
            // volume 10, the tenth 100.
            bgm_fade.in = -bgm_vol_mix * 65536 + kHalf;
            [[fallthrough]];
        case 1:
            if (!adx_now_playing()) break;  // again next frame
            bgm_exe.rno = 2;
            bgm_exe.volume = 0;
            [[fallthrough]];
        case 2:
            bgm_fade.in += bgm_fade.speed;
            bgm_volume_setup(bgm_fade.in >> 16);
            if (bgm_vol_now >= bgm_vol_mix) bgm_exe.kind = 0;
            break;
        default: bgm_exe.kind = 0; break;
    }
}

// Takes the pending command; one for a tune the set lacks is dropped once
// its tune is kept.
void intake() {
    if (!bgm_req.req) return;
    bgm_req.req = 0;
    bgm_exe.kind = bgm_req.kind;
    bgm_exe.data = bgm_req.data;
    if (bgm_req.code != -1) bgm_exe.code = bgm_req.code;
    bgm_exe.rno = 0;
    const bool dropped = bgm_req.code != -1 && bgmSkipCheck(bgm_exe.code);
    // Kind 0 also ends a fade still in progress, as its command has already been replaced above.
    if (dropped) bgm_exe.kind = 0;
    if (hostSoundRequestsOn())
        hostSoundRequestsLog("music-command", std::to_string(bgm_req.kind) + " " + std::to_string(bgm_req.data) + " " +
                                                  std::to_string(bgm_req.code) + (dropped ? " dropped" : ""));
}

void feedChain() {
    if (!bgm_exe.nowSeamless || ADXT_GetNumFiles(adxt) != 0) return;
    const BGM_EXDATA_ENTRY& row = chainRow();
    // With start 10, end 12 and loop 11 the files run 10, 11, 12, 11, 12 and so on.
    ++bgm_exe.exEntry;
    if (bgm_exe.exEntry > row.numEnd) bgm_exe.exEntry = row.numLoop;
    bgm_play_request(bgm_exe.exEntry, 0);
}

}  // namespace

void BGM_Server() {
    if (!(system_init_level & 2)) return;
    intake();
    // Recomputed each call, so a changed bgm_level reaches the next volume setup; code 0 keeps the
    // previous mix.
    if (bgm_exe.code != 0) bgm_vol_mix = mixOf(bgm_exe.code);
    const s32 code = bgm_exe.code;
    // Kinds 1 to 4 and 7 finish in one call and clear themselves; 5 and 6 stay set across calls,
    // with bgm_exe.rno as their step.
    switch (bgm_exe.kind) {
        case 1:
            // Stopped here as well because bgm_seamless_clear does nothing for a single file.
            ADXT_Stop(adxt);
            bgm_seamless_clear();
            current_bgm = 0;
            bgm_exe.kind = 0;
            break;
        case 2:
            standby(code);
            bgm_exe.kind = 0;
            break;
        case 3:
            unpause();
            bgm_exe.kind = 0;
            break;
        case 4:
            startPlaying(code, true);
            // A chain prepared by standby makes startPlaying return early, so this is what lets it
            // sound.
            unpause();
            current_bgm = static_cast<s16>(code);
            bgm_exe.kind = 0;
            break;
        case 5: fadeOut(); break;
        case 6: fadeIn(); break;
        case 7:
            bgm_vol_mix = mixOf(current_bgm);
            bgm_volume_setup(bgm_exe.data);
            bgm_exe.kind = 0;
            break;
        default: break;
    }
    // Runs after the command, so a stop has already cleared nowSeamless and no file is queued for
    // a chain that has ended.
    feedChain();
}
