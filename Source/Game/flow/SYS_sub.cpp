/*
 * Holds the services that the match flow and the screens share: wipes and fades, button cuts of
 * waits, side setup, background and effect stepping, the soft reset, demo input, unpacking and the
 * clearing of match data. The functions keep no state of their own and work on globals, so a
 * result depends on what was set before the call. Wipes and fades come as a starting function and
 * a stepping one, which is called until it returns 1. Setup_Training_Difficulty reads the
 * Limit_Time that Setup_Limit_Time writes, so it has to come second.
 */
#include "Source/Game/flow/SYS_sub.h"

#include <string>

#include "Host/kernel/host_fatal.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/win_quote.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/screen_effects/bg_family_ex.h"
#include "Source/Game/stages/bg_draw.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/PS2/mc/vm_work.h"

namespace {

// Bits 4 to 11 of a pad word; any one of them counts as a press in the cut functions below.
constexpr u16 kAttackButtons = 0xFF0;

u16 padNow(s16 pl) { return pl == 0 ? p1sw_0 : p2sw_0; }
u16 padBefore(s16 pl) { return pl == 0 ? p1sw_1 : p2sw_1; }

// Once the wipe reports that it is done, Gap_Timer still holds the result back. From the 4 of
// Switch_Screen_Init, three such calls return 0 and the fourth returns 1. Exec_Wipe is cleared
// then, so the end is logged only once per wipe.
s32 switchStep(s32 covered) {
    if (!covered) return 0;
    // Stays at 0 once run out, so a caller that steps on keeps getting 1.
    if (Gap_Timer > 0 && --Gap_Timer > 0) return 0;
    if (Exec_Wipe) fight_log("wipe-end");
    Exec_Wipe = 0;
    Stop_Combo = 0;
    return 1;
}

}  // namespace

// Side 0 is asked first and wins when both start in the same step; -1 means neither did.
s16 New_Start_Side() {
    for (s16 pl = 0; pl < 2; ++pl)
        if (New_Start(padNow(pl), padBefore(pl))) return pl;
    return -1;
}

void Switch_Screen_Init() {
    WipeInit();
    Forbid_Break = 1;
    Exec_Wipe = 1;
    fight_log("wipe");
    Gap_Timer = 4;
    Stop_SG = 1;
    Escape_SS = 1;
}

s32 Switch_Screen(u8 dir) { return switchStep(WipeOut(dir)); }
s32 Switch_Screen_Revival(u8 dir) { return switchStep(WipeIn(dir)); }

// Returns 0 and changes nothing while another fade is running, so a caller that needs its fade has
// to ask again.
s32 Request_Fade(u16 fade) {
    if (Fade_Flag) return 0;
    Fade_Flag = 1;
    Fade_R_No0 = 0;
    Fade_R_No1 = 0;
    Fade_Number = fade;
    Forbid_Break = 1;
    fade_cont_init();
    return 1;
}

// The step that finishes the fade still returns 0, because the flag is tested before
// fade_cont_main runs; the 1 comes one call later. Check_Fade_Complete_SP tests afterwards and so
// reports the end in the same call.
s32 Check_Fade_Complete() {
    if (Fade_Flag) {
        fade_cont_main();
        return 0;
    }
    Forbid_Break = 1;
    return 1;
}

s32 Check_Fade_Complete_SP() {
    fade_cont_main();
    return Fade_Flag ? 0 : 1;
}

// A held button is enough here, not just a new press, and only a side with operator_ set can cut.
s32 Cut_Cut_Cut() {
    if (Demo_Flag != 1) return 0;
    for (s16 pl = 0; pl < 2; ++pl)
        if (plw[pl].wu.operator_ && (padNow(pl) & kAttackButtons)) return 1;
    return 0;
}

// Returns the time left, with 0 for both a finished wait and a cut one. There is no floor: a call
// made after 0 gives -1, which reads as still waiting, so the caller must stop at 0.
s32 Cut_Cut_C_Timer() {
    --C_Timer;
    if (Cut_Cut_Cut()) {
        C_Timer = 0;
        return 0;
    }
    return C_Timer;
}

s32 Cut_Cut_Sub(s32 v) { return Cut_Cut_Cut() ? v : 1; }

s32 Cut_Cut_Loser() {
    for (s16 pl = 0; pl < 2; ++pl)
        if (Round_Operator[pl] && (padNow(pl) & kAttackButtons)) return 1;
    return 0;
}

// Side 1 is chosen outside Play_Type 1 only if side 0 has neither Round_Operator nor operator_
// set.
s16 Setup_Target_PL() {
    if (Play_Type == 1) return Winner_id;
    return Round_Operator[0] == 0 && plw[0].wu.operator_ == 0 ? 1 : 0;
}

// A press counts only once the timer has come down to the threshold. With a timer of 120 and a
// threshold of 90, buttons are ignored for 29 calls and accepted from the 30th.
s32 Button_Cut_EX(s16* timer, s16 threshold) {
    --*timer;
    // A counter started at 0 or below ends at once rather than wrapping round.
    if (*timer <= 0) return 1;
    return (padNow(Setup_Target_PL()) & kAttackButtons) && *timer <= threshold ? 1 : 0;
}

s32 Check_Count_Cut(s16 pl, s16 limit) {
    Continue_Cut[pl] = 0;
    if (Continue_Count[pl] <= limit) return 0;
    // Only buttons that were up in the previous step count, so one held from before cannot cut the
    // count. The result is the mask of those buttons, not 1.
    return padNow(pl) & ~padBefore(pl) & kAttackButtons;
}

// Bit 7 of the status is masked off, so a side whose status has only that bit set does not count
// towards play type 1.
void Setup_Play_Type() { Play_Type = (Operator_Status[0] & 0x7F) && (Operator_Status[1] & 0x7F) ? 1 : 0; }

// The fighter's own flag and Operator_Status are read in different places, so both are written
// together to keep them in agreement.
void Set_Operator(s16 side, u8 human) {
    plw[side].wu.operator_ = human;
    Operator_Status[side] = static_cast<s8>(human);
}

// When both sides have an operator, side 0 still becomes Player_id and side 1 COM_id.
void Setup_ID() {
    if (Operator_Status[0]) {
        COM_id = 1;
        Player_id = 0;
    } else {
        COM_id = 0;
        Player_id = 1;
    }
}

s32 Check_PL_Load() { return Check_LDREQ_Queue_Player(0) && Check_LDREQ_Queue_Player(1) ? 1 : 0; }

s32 Check_Menu_Task() {
    const _TASK& menu = task[kMenuSlot];
    // In modes 3 and 4 a running menu task alone does not count: the menu must stand in
    // kMenuTraining at step 7. The pad vibration uses this result to skip its fight checks.
    if (Mode_Type != 3 && Mode_Type != 4) return menu.condition == TASK_RUNNING ? 1 : 0;
    return menu.r_no[0] == kMenuTraining && menu.r_no[1] == 7 ? 1 : 0;
}

// The mark makes BG_move and, while Play_Game is 0, BG_Draw_System include this layer from now on.
void Setup_BG(s16 layer, s16 x, s16 y) {
    Unsubstantial_BG[layer] = 1;
    Setup_Virtual_BG(layer, x, y);
}

// The position is kept in several places, and all are written together with the fraction of xy at
// 0, before the layer's family is set.
void Setup_Virtual_BG(s16 layer, s16 x, s16 y) {
    BG_LAYER& bg = bg_w.bgw[layer];
    bg.xy[0].disp.pos = x;
    bg.xy[0].disp.low = 0;
    bg.xy[1].disp.pos = y;
    bg.xy[1].disp.low = 0;
    bg.wxy[0].disp.pos = x;
    bg.wxy[1].disp.pos = y;
    bg.position_x = x;
    bg.position_y = y;
    Bg_Family_Set_Ex(layer);
}

void BG_move() {
    for (s16 layer = 0; layer < kBgScreens; ++layer) {
        if (!Unsubstantial_BG[layer]) continue;
        bg_pos_hosei_sub2(layer);
        Bg_Family_Set_appoint(layer);
    }
}

void BG_move_Ex(s16 layer) { scr_calc(layer); }

// Bit n of Screen_Switch_Buffer enables layer n. With bg_disp_off set, a layer is still calculated
// but scr_trans is not called for it.
void BG_Draw_System() {
    for (s16 layer = 0; layer < kBgScreens; ++layer) {
        if (!(Screen_Switch_Buffer & (1u << layer))) continue;
        if (bg_disp_off)
            scr_calc(layer);
        else
            scr_trans(layer);
    }
    if (Play_Game == 0) {
        for (s16 layer = 0; layer < kBgScreens; ++layer)
            if (Unsubstantial_BG[layer]) scr_calc(layer);
    } else if (Play_Game == 1) {
        Family_Move();
    } else {
        Ending_Family_Move();
    }
}

void Basic_Sub() {
    // Saved before the effect lists move, so it holds layer 0's x as it stood before they ran.
    bg_w.bgw[0].old_pos_x = bg_w.bgw[0].xy[0].disp.pos;
    Basic_Sub_Ex();
}

void Basic_Sub_Ex() {
    for (s16 list = 0; list < 6; ++list) move_effect_work(list);
}

void System_all_clear_Level_B() {
    Bg_Close();
    effect_work_init();
}

void Switch_Priority_76() {
    Order[56] = 7;
    Order_Timer[56] = 1;
}

void Soft_Reset_Sub() {
    FadeOut(1, 255, 8);
    sound_all_off();
    SsBgmHalfVolume(0);
    // A task is readied only if its slot is free, so one that still exists is not set up a second
    // time.
    if (task[kGameSlot].condition == TASK_FREE) cpReadyTask(kGameSlot, Game_Task);
    if (task[kDebugSlot].condition == TASK_FREE) cpReadyTask(kDebugSlot, Debug_Task);
    Next_Title_Sub();
    Bg_TexInit();
    Purge_mmtm_area(6);
    Make_texcash_of_list(6);
    // The stop has to come before the init: it sends the motors-off row only while ok_dev is set,
    // and init_pulpul_work clears ok_dev. In the other order a vibrating pad would not be switched
    // off here.
    pulpul_stop();
    init_pulpul_work();
    pp_operator_check_flag(1);
    Init_Load_Request_Queue_1st();
    cpExitTask(kMenuSlot);
    cpExitTask(kSaverSlot);
    cpExitTask(kPauseSlot);
    Reset_Sub0();
    vm_w.Access = 0;
    vm_w.Request = 0;
}

void Reset_Sub0() {
    Pause = 0;
    Game_pause = 0;
    Play_Game = 0;
    Forbid_Break = 0;
    Extra_Break = 0;
    Mode_Type = 0;
    Play_Mode = 0;
    Replay_Status[0] = 0;
    Replay_Status[1] = 0;
    Present_Mode = 1;
}

void Setup_Limit_Time() {
    Limit_Time = Country == 1 ? 1241 : 1061;
    const s16 bound = static_cast<s16>(Level_18_Data[save_w[Present_Mode].Difficulty][16] + 20);
    // The limit is never left below the difficulty's table value plus 20.
    if (Limit_Time < bound) Limit_Time = bound;
}

// Lays a line through the difficulties with a step of k, a fifth of the limit's distance from 481.
// For a limit of 1061, k is 116 and base 249, so difficulty 2 gives 481 and difficulty 7 gives
// 1061. A large limit would push base below 0, where it is held at 0.
void Setup_Training_Difficulty() {
    const s16 k = static_cast<s16>((Limit_Time - 481) / 5);
    const s16 base = static_cast<s16>(481 - 2 * k);
    Control_Time = static_cast<s16>((base > 0 ? base : 0) + k * save_w[Present_Mode].Difficulty);
}

// A word with bit 15 set is a pause. 0x8003 returns 0 on the call that reads it and on the next
// three; the following call reads on. Other words are returned as the pressed buttons.
u16 Check_Demo_Data(s16 pl) {
    if (Demo_Timer[pl]) {
        --Demo_Timer[pl];
        return 0;
    }
    // Past the script's end the side presses nothing.
    if (Demo_Ptr[pl] == nullptr || Demo_Ptr[pl] >= Demo_End[pl]) return 0;
    const u16 word = *Demo_Ptr[pl]++;
    if (word & 0x8000) {
        Demo_Timer[pl] = word & 0x7FFF;
        return 0;
    }
    return word;
}

void Clear_Flash_Init(s16 step) {
    Synchro_No = 0;
    Flash_Synchro = 0;
    Synchro_Level = step;
}

// Swings between 1 and 127, with Synchro_No 1 while rising. After Clear_Flash_Init with a step of
// 16 the first call returns 1, then 17, 33 and on to 113 and 127, then 111 and down again.
s16 Clear_Flash_Sub() {
    if (Synchro_No) {
        Flash_Synchro = static_cast<s16>(Flash_Synchro + Synchro_Level);
        if (Flash_Synchro >= 128) {
            Flash_Synchro = 127;
            Synchro_No = 0;
        }
    } else {
        Flash_Synchro = static_cast<s16>(Flash_Synchro - Synchro_Level);
        if (Flash_Synchro < 1) {
            Flash_Synchro = 1;
            Synchro_No = 1;
        }
    }
    return Flash_Synchro;
}

// Unpacks 16-bit words. Each flag word governs the next 16 items from bit 15 down: a clear bit
// means a literal word, a set bit a run code. Both sizes are in bytes, but the result is the
// number of words written. Only the end code finishes the loop.
u32 Meltw(const u16* src, u32 src_size, u16* dst, u32 dst_size) {
    const u32 src_words = src_size / 2;
    const u32 dst_words = dst_size / 2;
    u32 in = 0;
    u32 out = 0;
    // The bounds checks carry straight on after this call, so they depend on hostFatalStop not
    // returning.
    const auto corrupt = [&](const char* why) {
        hostFatalStop(("Meltw: corrupt pack (" + std::string(why) + " at word " + std::to_string(in) + ")").c_str());
    };
    const auto next = [&]() -> u16 {
        if (in >= src_words) corrupt("runs past its end");
        return src[in++];
    };
    for (;;) {
        const u16 flags = next();
        for (s32 bit = 15; bit >= 0; --bit) {
            if (!(flags & (1u << bit))) {
                const u16 word = next();
                if (out >= dst_words) corrupt("output too large");
                dst[out++] = word;
                continue;
            }
            const u16 code = next();
            // The top five bits hold the length and the low eleven the distance back in words;
            // 0x1802 copies 3 words from 2 back. Length 0 means the real length is in the next
            // word, and with distance 0 as well a zero there ends the pack.
            u32 count = code >> 11;
            const u32 distance = code & 0x7FF;
            if (count == 0) count = next();
            if (distance == 0 && count == 0) return out;
            // Written as a subtraction so a large count cannot overflow the test; out never
            // exceeds dst_words.
            if (count > dst_words - out) corrupt("output too large");
            if (distance == 0) {
                for (u32 i = 0; i < count; ++i) dst[out++] = 0;
            } else {
                if (distance > out) corrupt("copy before the start");
                // One word at a time: an overlapping copy repeats the pattern.
                for (u32 i = 0; i < count; ++i, ++out) dst[out] = dst[out - distance];
            }
        }
    }
}

void Clear_Personal_Data(s16 pl) {
    Lost_Round[pl] = 0;
    Super_Arts_Finish[pl] = 0;
    Perfect_Finish[pl] = 0;
    Cheap_Finish[pl] = 0;
    Completion_Bonus[pl][0] = Completion_Bonus[pl][1] = 0;
    Introduce_Boss[pl][0] = Introduce_Boss[pl][1] = 0;
    Stage_Continue[pl] = 0;
    Introduce_Break_Into[pl] = 0;
    Score[pl][0] = 0;
    Stock_Score[pl] = 0;
    Stage_Stock_Score[pl] = 0;
    Continue_Coin[pl] = 0;
    Win_Record[pl] = 0;
    VS_Win_Record[pl] = 0;
    Stock_Win_Record[pl] = 0;
    VS_Index[pl] = 0;
    Arts_Y[pl] = 0;
    Continue_Count[pl] = 0;
    Continue_Coin2[pl] = 0;
    Sel_PL_Complete[pl] = 0;
    Sel_Arts_Complete[pl] = 0;
    Sel_EM_Complete[pl] = 0;
    Personal_Continue_Flag[pl] = 0;
    Last_Super_Arts[pl] = 0;
    Select_Start[pl] = 0;
    paring_ctr_vs[0][pl] = paring_ctr_vs[1][pl] = 0;
    Straight_Counter[pl] = 0;
    Straight_Flag[pl] = 0;
    for (u8& e : E_Number[pl]) e = 0;
    E_07_Flag[pl] = 0;
    Request_Break[pl] = 0;
    for (u8& h : EM_History[pl]) h = 0;
    Used_char[pl] = 255;
    Last_My_char[pl] = 255;
    Last_My_char2[pl] = 255;
    Last_Selected_EM[pl] = 1;
    SC_Personal_Time[pl] = 481;
    // Shared by both sides, so clearing either one resets it.
    Last_Player_id = 255;
    // The cursor start comes from the present mode's permissions, so Present_Mode has to be set
    // before this runs.
    const _CURSOR_INFOR& start = permission_player[Present_Mode].cursor_infor[pl];
    Cursor_X[pl] = static_cast<s8>(start.first_x);
    Cursor_Y[pl] = static_cast<s8>(start.first_y);
}

void Clear_Flash_No() {
    for (s16 pl = 0; pl < 2; ++pl) F_No0[pl] = F_No1[pl] = F_No2[pl] = F_No3[pl] = 0;
    Personal_Disp_Flag = 0;
}

void Clear_Win_Type() {
    for (s16 pl = 0; pl < 2; ++pl)
        for (s16 i = 0; i < 4; ++i) win_type[pl][i] = flash_win_type[pl][i] = sync_win_type[pl][i] = 0;
}

void All_Clear_Random_ix() {
    Random_ix16 = 0;
    Random_ix32 = 0;
    Random_ix16_ex = 0;
    Random_ix32_ex = 0;
}

void Setup_Net_Random_ix() { All_Clear_Random_ix(); }

void All_Clear_Timer() {
    system_timer = 0;
    Game_timer = 0;
    players_timer = 0;
}

void All_Clear_ETC() {
    old_mes_no2 = 0;
    old_mes_no3 = 0;
    old_mes_no_pl = 0;
    mes_already = 0;
}

void All_Clear_Suicide() {
    for (u8& s : Suicide) s = 0;
    for (u8& s : Menu_Suicide) s = 0;
}

void Check_Off_Vib() {}

s32 Flash_Violent() { return 1; }
