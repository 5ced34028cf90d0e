#include "Source/Game/frontend/opening.h"

#include <cstring>

#include "Host/kernel/host_fatal.h"
#include "Source/Common/PPGFile.h"
#include "Source/Game/endings/pending_endings.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/op_bg.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"
#include "UlmSDK/common/plcommon.h"
#include "UlmSDK/ps2/flps2file.h"

OP_WORK op_w;
s16 op_plmove_timer;
s16 music_scene;
s16 op_sound_status;
s16 op_end_flag;
s16 op_obj_disp;
s8 op_scrn_end;

const s16 op_change_sound_tbl[18] = {101, 102, 103, 104, 105, 106, 107, 108, 109,
                                     110, 111, 112, 113, 114, 115, 116, 117, 16};

namespace {

constexpr u8 kOpeningKind = 29;
constexpr u16 kOpeningPattern = 35904;
constexpr s16 kOpeningSlot = 9;
constexpr s16 kEnded = 32767;
constexpr s32 kWhole = 1 << 16;
constexpr s16 kLastScene = 16;

// A later sub-step of a scene: the threshold it waits for (a beat, or with
// kFrames a count of frames), the background step it goes to and what it
// does on advancing.
enum : u16 {
    kClose = 1,       // op_obj_disp = 1: the effect-48 objects move on
    kEnd = 2,         // op_scrn_end = 0
    kAtOnce = 4,      // the new step runs on the advancing frame
    kScale = 8,       // scale 1.0
    kMvZero = 16,     // mv_ctr = 0
    kFrames = 32,     // the threshold counts frames (mv_ctr + 1 first)
    kRerunOld = 64,   // the old step runs once more from its start first
};
struct Advance {
    s16 threshold;
    s16 step;
    u16 acts = 0;
    s8 obj48 = -1;                   // effect_48_init(n)
    s8 f6_first = -1, f6_last = -1;  // effect_F6_init(first..last)
    s8 o36_first = -1, o36_last = -1;  // effect_36_init(first..last)
};

// The scenes' thresholds are those of op_101_sound .. op_115_sound.
const Advance kScene1[] = {{11, 1, kClose}};
const Advance kScene2[] = {{9, 3, kClose | kAtOnce}, {12, 4, kAtOnce}};
const Advance kScene3[] = {
    {1, 6, 0, -1, 11, 16}, {2, 7, 0, 8}, {3, 8, kClose | kEnd, -1, -1, -1, 22, 22}, {4, 9}, {5, 10},
    {7, 11}, {8, 12, 0, 9}, {9, 13, kClose}, {11, 14, kEnd, -1, -1, -1, 23, 23}, {12, 15, kRerunOld}, {13, 16},
};
const Advance kScene4[] = {{5, 18}, {6, 19, 0, 10}, {7, 20, kClose}, {9, 21, 0, 11}, {10, 22, kClose}, {11, 23}};
const Advance kScene6[] = {{1, 26}, {3, 27}, {7, 28, 0, 15}};
const Advance kScene7[] = {
    {1, 30}, {2, 31}, {3, 32, 0, 13}, {4, 33, kClose}, {5, 34, 0, -1, 35, 40}, {7, 35},
    {8, 36, 0, 14}, {9, 37, kClose}, {11, 38}, {12, 39}, {13, 40},
};
constexpr u16 kF = kFrames | kAtOnce;
const Advance kScene8[] = {
    {4, 42, kF}, {20, 43, kF, -1, -1, -1, 8, 15}, {24, 44, kF}, {28, 45, kF}, {32, 46, kF}, {48, 47, kF},
    {52, 48, kF}, {60, 49, kF},        {64, 50, kF}, {76, 51, kF}, {80, 52, kF}, {86, 53, kF},
};
const Advance kScene9[] = {{3, 55, kClose}, {5, 56}, {7, 57, kEnd, 17}, {11, 58, kClose}};
const Advance kScene10[] = {{0, 60, kClose}, {3, 61, 0, 3}, {4, 62, kClose}, {7, 63, 0, 4}, {9, 64, kClose}};
const Advance kScene11[] = {{2, 66}, {4, 67}, {7, 68}, {11, 69}};
const Advance kScene12[] = {
    {8, 71, kMvZero}, {8, 72, kFrames}, {14, 73, kFrames, 18}, {19, 74, kFrames | kClose},
    {26, 75, kFrames}, {34, 76, kFrames, 19}, {40, 77, kFrames | kClose}, {44, 78, kFrames},
};
const Advance kScene13[] = {{3, 80, kClose}, {7, 81, kEnd, 21}, {11, 82, kClose}};
const Advance kScene14[] = {{2, 84, kClose}, {3, 85, 0, 6}, {4, 86, kClose}, {7, 87, kScale, 7}, {9, 88, kClose}};
const Advance kScene15[] = {{7, 90}};

struct Script {
    const Advance* rows;
    s32 count;
};
template <size_t N>
constexpr Script script(const Advance (&rows)[N]) {
    return {rows, static_cast<s32>(N)};
}
const Script kScripts[kLastScene] = {
    {nullptr, 0},      script(kScene1),  script(kScene2),  script(kScene3),  script(kScene4),  {nullptr, 0},
    script(kScene6),   script(kScene7),  script(kScene8),  script(kScene9),  script(kScene10), script(kScene11),
    script(kScene12),  script(kScene13), script(kScene14), script(kScene15),
};

void spawnF6(s32 first, s32 last) {
    for (s32 k = first; k <= last; ++k) effect_F6_init(static_cast<u8>(k));
}
void spawn36(s32 first, s32 last) {
    for (s32 k = first; k <= last; ++k) effect_36_init(static_cast<u8>(k));
}
void spawn48(s16 n) {
    effect_48_init(n);
    op_obj_disp = 0;
}
void close() { op_obj_disp = 1; }
void end() { op_scrn_end = 0; }

// A scene's first frame: its background step runs, then (in scenes 2 and
// 3 before it) its objects are spawned.
void firstStep(s16 step) {
    op_w.index = step;
    op_bg_move(step);
}

void sceneFirst(s16 scene) {
    switch (scene) {
    case 1:
        ToneDown(255, 0);
        firstStep(0);
        spawnF6(0, 1);
        spawn48(0);
        break;
    case 2:
        spawnF6(2, 4);
        spawn48(1);
        firstStep(2);
        break;
    case 3:
        spawnF6(5, 10);
        firstStep(5);
        break;
    case 4:
        firstStep(17);
        spawnF6(17, 23);
        break;
    case 5:
        firstStep(24);
        spawnF6(24, 24);
        spawn48(12);
        break;
    case 6:
        close();
        firstStep(25);
        spawnF6(25, 28);
        spawn36(18, 21);
        break;
    case 7:
        ++op_plmove_timer;
        close();
        firstStep(29);
        spawnF6(29, 34);
        break;
    case 8:
        firstStep(41);
        op_w.mv_ctr = 0;
        spawn36(0, 7);
        break;
    case 9:
        end();
        firstStep(54);
        spawn48(16);
        break;
    case 10:
        Zoom_Value_Set(64);
        firstStep(59);
        spawn48(2);
        break;
    case 11:
        firstStep(65);
        spawnF6(41, 43);
        break;
    case 12:
        firstStep(70);
        spawnF6(54, 54);
        spawnF6(44, 51);
        break;
    case 13:
        end();
        firstStep(79);
        spawnF6(52, 53);
        spawn48(20);
        break;
    case 14:
        firstStep(83);
        spawn48(5);
        break;
    case 15:
        Zoom_Value_Set(64);
        firstStep(89);
        spawn36(16, 16);
        break;
    default:
        break;
    }
}

bool reached(s16 scene, s32 row, const Advance& a) {
    if (a.acts & kFrames) return ++op_w.mv_ctr >= a.threshold;
    if (gSeqStatus < a.threshold) return false;
    // The scene's own bar cue is above every beat: sub-step 1 waits for a beat.
    return row > 0 || gSeqStatus != 100 + scene;
}

// Scene 8 shows a picture step only on the frame it begins, and no step
// after its last has begun.
bool runsWhileWaiting(s16 scene, bool after_last) {
    if (scene != 8) return true;
    return !after_last && (op_w.index & 1) != 0;
}

void sceneLater(s16 scene, const Script& sc) {
    const s32 row = op_w.r_no_2 - 1;
    if (row >= sc.count) {
        if (runsWhileWaiting(scene, true)) op_bg_move(op_w.index);
        return;
    }
    const Advance& a = sc.rows[row];
    if (!reached(scene, row, a)) {
        if (runsWhileWaiting(scene, false)) op_bg_move(op_w.index);
        return;
    }
    if (a.acts & kRerunOld) {
        op_work_clear();
        op_bg_move(op_w.index);
    }
    op_w.index = a.step;
    op_work_clear();
    ++op_w.r_no_2;
    if (a.acts & kClose) close();
    if (a.acts & kEnd) end();
    if (a.acts & kScale) Zoom_Value_Set(64);
    if (a.acts & kMvZero) op_w.mv_ctr = 0;
    if (a.obj48 >= 0) spawn48(a.obj48);
    if (a.f6_first >= 0) spawnF6(a.f6_first, a.f6_last);
    if (a.o36_first >= 0) spawn36(a.o36_first, a.o36_last);
    if (a.acts & kAtOnce) op_bg_move(op_w.index);
}

// Scene 16: step 91 every frame, 88 frames, the last 4 fading to white,
// then 16 frames on which the fade reports complete.
void sceneEnding() {
    constexpr s16 kHold = 88, kFadeFrom = 4, kWhiteFrames = 16;
    switch (op_w.r_no_2) {
    case 0:
        firstStep(91);
        spawn36(17, 17);
        spawn36(28, 28);
        op_w.mv_ctr = kHold;
        FadeInit();
        op_w.r_no_2 = 1;
        break;
    case 1:
        op_bg_move(op_w.index);
        if (--op_w.mv_ctr < kFadeFrom) FadeOut(0, 8, 8);
        if (op_w.mv_ctr <= 0) {
            op_w.r_no_2 = 2;
            op_w.mv_ctr = kWhiteFrames;
        }
        break;
    case 2:
        op_bg_move(op_w.index);
        if (FadeOut(0, 8, 8) && --op_w.mv_ctr <= 0) {
            op_w.index = kEnded;
            op_end_flag = 1;
            op_w.r_no_2 = 3;
            Front_Log("opening end");
        }
        break;
    default:
        break;
    }
}

void enterScene(s8 scene) {
    op_w.r_no_1 = scene;
    op_w.r_no_2 = 0;
    op_work_clear();
    Front_Log("opening scene %d", scene);
}

void runScene() {
    const s16 scene = op_w.r_no_1;
    if (scene == 0) {
        Go_BGM();
        enterScene(1);
        runScene();
        return;
    }
    if (scene == kLastScene) {
        sceneEnding();
        return;
    }
    if (scene > kLastScene) return;
    if (op_w.r_no_2 == 0) {
        sceneFirst(scene);
        op_w.r_no_2 = 1;
        return;
    }
    sceneLater(scene, kScripts[scene]);
}

void opning_init_00000() {
    Family_Init();
    Scrn_Pos_Init();
    Zoomf_Init();
    Zoom_Value_Set(64);
    bg_w.scno = 3;
    bg_w.pos_offset = 192;
    for (s32 i = 0; i < 6; ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        l.pos_x_work = l.pos_y_work = 0;
        l.rewrite_flag = 0;
        l.fam_no = 0;
        l.zuubun = 0;
        bg_pos_whole(l.wxy[0], 512);
        l.xy[1].cal = l.wxy[1].cal = 0;
        bg_pos_whole(l.hos_xy[0], 512);
        l.hos_xy[1].cal = 0;
        l.position_x = static_cast<s16>(512 - bg_w.pos_offset);
        l.position_y = 0;
        // The routines' counters and limits start from 0: layer 1's stop
        // test in step 62 reads a left limit nothing else sets.
        l.free = l.frame_deff = l.r_limit = l.l_limit = 0;
    }
    for (s16 i = 0; i < 3; ++i) {
        bg_w.bgw[i].fam_no = i;
        op_w.bgw[i].r_no_0 = op_w.bgw[i].r_no_1 = 0;
        op_w.bgw[i].bg_no = i;
    }
    std::memset(op_bg_mvxy, 0, sizeof op_bg_mvxy);
    op_w.r_no_2 = 0;
    op_end_flag = 0;
    bg_stop = 0;
    akebono_flag = sa_pa_flag = sa_scene_flag = bg_app = bg_app_stop = 0;
    bg_w.chase_flag = 0;
}

void layer0Parked() {
    bg_w.bgw[0].position_x = static_cast<s16>(512 - bg_w.pos_offset);
    bg_w.bgw[0].position_y = 512;
}

void opning_init_01000() {
    Bg_Off_R(15);
    Bg_Off_W(15);
    op_w.free_work = 8;
    layer0Parked();
    base_y_pos = 40;
}

void opning_init_02000() {
    if (--op_w.free_work < 0) {
        op_w.r_no_0 = 1;
        op_w.r_no_1 = 0;
        op_w.r_no_2 = 0;
    }
    layer0Parked();
    gSeqStatus = 0;
    op_w.index = 0;
    op_sound_status = 0;
    op_plmove_timer = 2;
}

void opening_init2() {
    Game_timer = 0;
    switch (op_w.r_no_1) {
    case 0:
        opning_init_00000();
        op_w.r_no_1 = 1;
        break;
    case 1:
        opning_init_01000();
        op_w.r_no_1 = 2;
        break;
    default:
        opning_init_02000();
        break;
    }
}

}  // namespace

void OPBG_Init() {
    ppgOpnBgList = PPG_LIST{&ppgOpnBgTex, palGetChunkGhostVX9()};
    ppgSetupCurrentDataList(&ppgOpnBgList);
    const s16 key = Search_ramcnt_type(kOpeningKind);
    if (key == 0) {
        flLogOut("%s", "オープニングデモテクスチャが読み込まれていません。\n");
        hostFatalStop("OPBG_Init: the opening's background pictures (kind 29) are not loaded");
    }
    auto* adrs = static_cast<u8*>(Get_ramcnt_address(key));
    const u32 size = Get_size_data_ramcnt_key(key);
    if (!Picture_File_Holds<kOpeningPictures, 0>(adrs, size)) {
        flLogOut("%s", "オープニングデモテクスチャが読み込まれていません。\n");
        hostFatalStop("OPBG_Init: the opening's background pictures (file 1154) are damaged");
    }
    const s32 first = static_cast<s32>(kOpeningFirstTexture);
    ppgSetupTexChunk_1st(&ppgOpnBgTex, adrs, size, first, kOpeningPictures, 0, 0);
    for (s32 i = 0; i < kOpeningPictures; ++i) ppgSetupTexChunk_2nd(&ppgOpnBgTex, first + i);
    for (s32 i = 0; i < kOpeningPictures; ++i) ppgSetupTexChunk_3rd(&ppgOpnBgTex, first + i, 1);
    make_texcash_work(kOpeningSlot);
    mlt_obj_melt2(&mts[kOpeningSlot], kOpeningPattern);
    sound_trg_init();
    opening_init();
    Zoom_Value_Set(64);
}

void opening_init() {
    op_w.r_no_0 = op_w.r_no_1 = op_w.r_no_2 = 0;
    op_w.index = op_w.mv_ctr = 0;
    const s32 prio[3] = {75, 80, 85};
    for (s32 i = 0; i < 3; ++i) {
        OP_BG_LAYER& l = op_w.bgw[i];
        l.blk_no = 0;
        l.prio = prio[i];
        std::memset(l.map, 0, sizeof l.map);
    }
}

void sound_trg_init() { music_scene = 0; }

void sound_trg_move() {
    if (music_scene >= kTimelineEntries) return;
    if (op_plmove_timer >= sound_time_tbl[music_scene] && sound_trg_tbl[music_scene] >= 0) {
        gSeqStatus = static_cast<u8>(sound_trg_tbl[music_scene]);
        ++music_scene;
    }
}

void op_work_clear() {
    for (OP_BG_LAYER& l : op_w.bgw) l.r_no_0 = l.r_no_1 = 0;
}

s32 opening_move() {
    ++op_plmove_timer;
    sound_trg_move();
    const s16 scene = op_w.r_no_1;
    if (scene < 18 && gSeqStatus != op_sound_status && gSeqStatus == op_change_sound_tbl[scene])
        enterScene(static_cast<s8>(scene + 1));
    runScene();
    op_sound_status = gSeqStatus;
    return op_end_flag;
}

s32 oh_opening_demo() {
    ++Game_timer;
    if (op_w.r_no_0 == 0) opening_init2();
    else opening_move();
    Bg_Family_Set_op();
    return op_end_flag;
}

s32 OPBG_Move() {
    oh_opening_demo();
    OPBG_Trans();
    return op_end_flag;
}
