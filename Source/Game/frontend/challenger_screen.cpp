/*
 * Presents fighter 17 as the next opponent, from the covered set-up through the versus panel to
 * the wait for loading. SC_No[0] selects the phase and SC_No[1] the step inside it; a phase that
 * moves on sets SC_No[1] back to 0 for the next. Next_Kv runs one frame, clears SEL_CPU_X first
 * and returns what the phase left there. While Break_Into is set it returns 0 at once and nothing
 * advances.
 */
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"

namespace {
constexpr s8 kChallenger = 17;
// The covered frame at which the panel is built under the wipe.
constexpr s8 kBuildAt = 5;

void Next_Kv_1st() {
    After_Bonus_1st();
    Setup_ID();
    // Written after Setup_ID and before Setup_Next_Fighter, so the latter runs with 17 whatever id
    // stood there before.
    EM_id = kChallenger;
    Setup_Next_Fighter();
    Purge_mmtm_area(8);
    Purge_com_player_from_mm();
    Make_texcash_of_list(7);
    Push_LDREQ_Queue_Player(COM_id & 1, kChallenger);
    Front_Log("screen challenger");
}

void Next_Kv_2nd() {
    switch (SC_No[1]) {
        case 0:
            SC_No[1] = 1;
            // Falling through makes the entry frame count as a covered frame too.
            [[fallthrough]];
        case 1: {
            Switch_Screen(0);
            // An equality test, so Cover_Timer has to arrive at 6 or more. The build happens on
            // the frame it drops to 5, and step 2 counts the remaining 5 frames before the reveal
            // is prepared.
            if (--Cover_Timer != kBuildAt) break;
            SC_No[1] = 2;
            effect_work_quick_init();
            BG_LAYER& l = bg_w.bgw[0];
            // Moves layer 0 by 512 from wherever it stood and hands the moved position to
            // Setup_BG, so a second pass here would shift it again.
            l.xy[0].disp.pos = static_cast<s16>(l.xy[0].disp.pos + 512);
            Setup_BG(0, l.xy[0].disp.pos, l.xy[1].disp.pos);
            Setup_VS_OBJ(1);
            break;
        }
        case 2:
            Switch_Screen(0);
            if (--Cover_Timer > 0) break;
            Clear_Flash_No();
            Switch_Screen_Init();
            SC_No[1] = 3;
            break;
        default:
            if (!Switch_Screen_Revival(1)) break;
            ++SC_No[0];
            SC_No[1] = 0;
            // The short delay that Next_Kv_3rd counts down: its tenth frame brings S_Timer to 0,
            // and the panel's fade starts on the frame after.
            S_Timer = 10;
            Forbid_Break = 0;
            Ignore_Entry[LOSER & 1] = 0;
            break;
    }
}

void Next_Kv_3rd() {
    switch (SC_No[1]) {
        case 0:
            if (--S_Timer <= 0) SC_No[1] = 1;
            break;
        case 1:
            FadeInit();
            FadeIn(0, 4, 8);
            Forbid_Break = 0;
            effect_43_init(1, 0);
            bgPalCodeOffset[0] = kVersusPaletteOffset;
            BGM_Request(kVersusTune);
            // S_Timer is reused here: the delay has run out, and 180 is loaded before the fade and
            // hold steps begin.
            S_Timer = 180;
            effect_58_init(kSceneEndGroup, 5, 0);
            SC_No[1] = 2;
            break;
        case 2:
            if (Versus_Fade_Done()) SC_No[1] = 3;
            break;
        default:
            if (!Panel_Hold_Done()) break;
            ++SC_No[0];
            SC_No[1] = 0;
            break;
    }
}
}  // namespace

s32 Next_Kv() {
    if (Break_Into) return 0;
    SEL_CPU_X = 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    switch (SC_No[0]) {
        case 0: Next_Kv_1st(); break;
        case 1: Next_Kv_2nd(); break;
        case 2: Next_Kv_3rd(); break;
        // Phases 3 and 4 share one handler, which is called every frame until SC_No[0] moves past
        // them.
        case 3:
        case 4: Wait_Load_Complete(); break;
        default: Next_CPU_6th(); break;
    }
    Time_Over = 0;
    return SEL_CPU_X;
}
