#include "Source/Game/flow/fight_music.h"

#include "Source/Game/Manage.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_work.h"

u8 BGM_No[2];
u8 BGM_Timer[2];
s8 BGM_Vol;
s8 Music_Fade;
u8 Shin_Rashe_BGM;

namespace {

// Kv, the challenger from outside the ladder, has its own tune on any stage.
constexpr s8 kKv = 17;

void stage_music() {
    if (Play_Type == 0 && EM_id == kKv)
        Stage_BGM(kKv, Round_num);
    else
        Stage_BGM(static_cast<u16>(bg_w.stage), Round_num);
}

bool boss_introduced() { return (Introduce_Boss[Player_id][1] & 0x80) != 0; }

}  // namespace

void BGM_Control() {
    switch (BGM_No[0]) {
    case 1:
    case 3:
        // The delay is counted but never waited for: every writer posts 1.
        --BGM_Timer[0];
        break;
    case 2:
    case 4:
        break;
    default:
        return;
    }
    if (BGM_No[0] <= 2)
        stage_music();
    else
        BGM_Request(56);
    BGM_No[0] = 0;
}

void BGM_Fade_Sub() {
    switch (BGM_No[1]) {
    case 1:
        if (--BGM_Timer[1] == 0) {
            BGM_No[1] = 2;
            BGM_Timer[1] = 1;
            BGM_Vol = -128;
        }
        break;
    case 2:
        if (--BGM_Timer[1] == 0) {
            BGM_Timer[1] = 2;
            if (++BGM_Vol == 0) BGM_No[1] = 0;
        }
        if (!Music_Fade) SsBgmControl(0, BGM_Vol);
        break;
    default:
        break;
    }
}

void Check_Stage_BGM() {
    if (Play_Type == 1) {
        Stage_BGM(static_cast<u16>(bg_w.stage), Round_num);
        return;
    }
    switch (EM_id) {
    case kKv:
        Stage_BGM(kKv, Round_num);
        break;
    case 0:
        if (boss_introduced()) stage_music();
        break;
    case 1:
        // Against character 0 the boss is character 1.
        if (My_char[Player_id] != 0 || boss_introduced()) stage_music();
        break;
    default:
        stage_music();
        break;
    }
}

void Setup_BGM_Fade_In(s16 Time) {
    if (PB_Music_Off) return;
    // The counter is a byte counted down before the test: 0 would wrap to a
    // 256-frame wait and anything above 255 would be cut to its low byte.
    if (Time < 1) Time = 1;
    if (Time > 255) Time = 255;
    BGM_No[1] = 1;
    BGM_Timer[1] = static_cast<u8>(Time);
}

void Control_Music_Fade(s16 Time) {
    Setup_BGM_Fade_In(Time);
    SsBgmControl(0, -128);
}

void Check_Fade_Out_BGM(u16 Time) {
    if (Music_Fade) return;
    if (Winner_id != 0 && Winner_id != 1) return;
    if (!Match_Decided(Winner_id)) return;
    Music_Fade = 1;
    SsBgmFadeOut(Time);
}
