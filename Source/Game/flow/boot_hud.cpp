#include "Source/Game/flow/boot_hud.h"

#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/rules/sa_gauge_disp.h"

namespace {
u32 g_frame;
}

// Fixed values so every run draws the same display: a versus fight between
// characters 1 and 2 with the clock running and half-filled gauges; both
// sides chose super art 1, so side 1's mirrored number shows beside side 0's.
void Hud_Test_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        g_frame = 0;
        Mode_Type = 1;
        Play_Type = 1;
        My_char[0] = 1;
        My_char[1] = 2;
        Player_Color[0] = 0;
        Player_Color[1] = 1;
        Super_Arts[0] = 1;
        Super_Arts[1] = 1;
        Score[0][1] = 1234500;
        Score[1][1] = 7;
        VS_Win_Record[0] = 3;
        Allow_a_battle_f = 1;
        count_cont_init(0);
        // Super-art gauges of 16 and 9 cells, filled to 100 and 37 dots.
        const s16 lengths[2] = {128, 72}, fills[2] = {100, 37};
        for (s32 p = 0; p < 2; ++p) {
            super_arts[p] = PLW_SUPER_ARTS{};
            super_arts[p].gauge_len = lengths[p];
            super_arts[p].store_max = 2;
            gauge_set_h(super_arts[p].gauge, fills[p]);
        }
        spgauge_cont_init();
        sa_stock_trans(2, 0, 0);
        sa_stock_trans(1, 1, 1);
        FadeInit();
    }
    // A slate backdrop so the translucent bases show.
    setBackGroundColor(0xFF406080);
    ppgSetupCurrentDataList(&ppgScrList);
    vital_base_put(0);
    vital_base_put(1);
    vital_put(0, 1, 120, 0, 3);
    vital_put(1, 1, 60, 0, 3);
    stun_base_put(0, 8);
    stun_base_put(1, 7);
    stun_put(0, 40);
    stun_put(1, 16);
    stun_gauge_waku_write(8, 7);
    spgauge_cont_main();
    Sa_frame_Write();
    player_face();
    player_name();
    count_cont_main();
    Score_Sub();
    Disp_Win_Record();
    Flash_Lamp();
    // A black fade closing in front of everything, half-way at frame 62.
    if (g_frame >= 30) FadeOut(1, 4, 0);
    ++g_frame;
}
