#include "Source/Game/flow/fight_music.h"

#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/challenger.h"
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

// The special challenger has its own tune on any stage.
void stage_music() {
    if (Play_Type == 0 && EM_id == kSpecialChallenger)
        Stage_BGM(kSpecialChallenger, Round_num);
    else
        Stage_BGM(static_cast<u16>(bg_w.stage), Round_num);
}

}  // namespace

bool Final_Boss_Fight() { return EM_id == 0 || (EM_id == 1 && My_char[Player_id & 1] == 0); }
bool Boss_Introduced() { return (Introduce_Boss[Player_id & 1][1] & 0x80) != 0; }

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
    // The final boss's tune waits for its entrance.
    if (Play_Type == 0 && Final_Boss_Fight() && !Boss_Introduced()) return;
    stage_music();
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
