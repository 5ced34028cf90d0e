/*
 * Runs the whole game as nested step machines, from the attract loop through title, menu and
 * selection to the fight. Each frame Game_Task runs one or more logic steps, and in each step
 * G_No[0] picks the main mode, G_No[1] the scene, G_No[2] the step inside it and G_No[3] a
 * sub-step. Handlers move on by writing these numbers, which take effect when the tables are next
 * read. A fight is set up once, waits for its data, runs a short lead-in and then stays in the
 * regular fight step. The test probes watch the same fight frames and report through the host.
 */
#include "Source/Game/flow/Game.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Host/kernel/host_test_options.h"
#include "Source/Common/PPGFile.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_end.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/demo_fight.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/ranking_screen.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/rules/gauges.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/sound/sound_disp.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_trace.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/resources/texcash.h"

u16 Game_timer;
// Counts down in the fight's lead-in but up on the title, so whoever enters either one must set it
// first.
s16 G_Timer;
// Logic steps left until Control_Time rises by one; it is reloaded with 60.
s16 Time_in_Time;
u8 Reset_Bootrom;
u8 Scene_Cut;
u8 Player_Number;
u8 D_No[4];
s16 D_Timer;
u8 S_No[4];
s8 Rank_Type;
s8 Demo_Type;
u8 Demo_PL_Index;
u8 Demo_Stage_Index;
u8 Select_Demo_Index;
u8 check_screen_L;
u8 check_screen_S;
s16 appear_type;
s8 Game_difficulty;
s8 End_Training;
s8 Combo_Demo_Flag;
u16 Stock_Com_Color[2];
s8 Stock_Com_Arts[2];
u8 Bonus_Type;
f32 Keep_Zoom_X;
s8 PB_Music_Off;
s8 No_Death;
s8 vandel_flag;

namespace {

// Logic steps the title after start waits for a mode before going back.
constexpr s16 kTitleTimeOut = 1800;

using Step = void (*)();

// Expects at least four bytes behind the pointer, as the step arrays here have.
void clear4(u8* v) { v[0] = v[1] = v[2] = v[3] = 0; }

// The start values of a fight, shared by the first set-up and the training
// restart.
void fightStartValues() {
    // Both callers come here through replayAndStartValues, so a value added here reaches the first
    // set-up and the restart alike.
    Game_difficulty = 15;
    Game_pause = 0;
    Demo_Time_Stop = 0;
    clear4(C_No);
    // Sends the fight scene to Game2_6, which waits for the data. A caller that wants another step
    // must write G_No[2] after this function.
    G_No[2] = 6;
    // The length of the lead-in: Game2_3 runs ten fight frames before the regular step takes over.
    G_Timer = 10;
    Round_num = 0;
    for (s16 side = 0; side < 2; ++side)
        Keep_Grade[side] = Win_Record[side] != 0 ? static_cast<u8>(1 + grade_get_my_grade(side)) : 0;
    // The clock in Time_Control stands still until this flag is set again.
    Allow_a_battle_f = 0;
    Time_in_Time = 60;
    init_slow_flag();
    clear_hit_queue();
    Clear_Pcon();
    // Undoes the clearing that a knockout by vitality drain leaves behind, as the flag is shared
    // by both sides and outlives the fight.
    ca_check_flag = 1;
    bg_work_clear();
    win_lose_work_clear();
    player_face_init();
}

// Both fight set-ups: the attract loop's fights neither record nor play back.
void replayAndStartValues() {
    Check_Replay();
    // Runs after Check_Replay, so in the attract loop it has the last word on the replay mode.
    if (Demo_Flag == 0) Clear_Replay_Mode();
    fightStartValues();
}

// The fight-digest test option: both sides' latched words, FNV-1a, over
// the frames after a fight's set-up.
struct FightDigest {
    // `on` means still counting. `done` is set when the digest starts and stays set, so later
    // fights of the run do not start it again.
    bool on = false;
    bool done = false;
    u32 want = 0;
    u64 hash = 0;
} g_digest;

// The fighters test option: both fighters' state after the N-th frame of
// the run's first fight.
struct FightersProbe {
    bool on = false;
    bool done = false;
    u32 want = 0;
} g_fighters;

// The commands test option: each frame on which a command slot of one
// side rises, from the run's first fight on. Read after the side's
// recognition pass, where a move found and taken in one frame still shows,
// and at the frame's end for flags raised elsewhere.
struct CommandsProbe {
    bool on = false;
    s16 side = 0;
    // Flag values at the last look, against which a rise is measured.
    s16 flags[kCommandSlots] = {};
} g_commands;

// Declared ahead because the observer installed below calls it.
void stepCommandsProbe();

void startCommandsProbe() {
    // Once started the probe stays on, so a second fight neither resets the stored flags nor
    // installs the observer again.
    if (g_commands.on) return;
    const auto side = hostTestOption("commands");
    if (!side) return;
    g_commands = CommandsProbe{};
    g_commands.on = true;
    g_commands.side = static_cast<s16>(std::strtol(side->c_str(), nullptr, 10) & 1);
    // Takes the present flags as the starting point, so commands already up are not reported as
    // new.
    std::memcpy(g_commands.flags, wcp[g_commands.side].waza_flag, sizeof g_commands.flags);
    // The lambda captures nothing and reads the watched side from g_commands; its own parameter is
    // the side whose pass has just ended.
    set_waza_check_observer([](s16 side) {
        if (side == g_commands.side) stepCommandsProbe();
    });
}

// After the frame's logic steps.
void stepCommandsProbe() {
    if (!g_commands.on) return;
    const s16* now = wcp[g_commands.side].waza_flag;
    for (s16 slot = 0; slot < kCommandSlots; ++slot) {
        // Only a rise to a positive value counts: 0 to 3 is reported, 3 to 2 is not, and 2 back to
        // 3 is reported again. The stored value is updated on each look, so the observer and the
        // look at the frame's end do not report the same rise twice.
        if (now[slot] > 0 && now[slot] > g_commands.flags[slot]) {
            char line[80];
            std::snprintf(line, sizeof line, "commands %u side %d slot %d flag %d", fight_frames(), g_commands.side,
                          slot, now[slot]);
            hostTestOutput(line);
        }
        g_commands.flags[slot] = now[slot];
    }
}

// The fight test options all count frames from the run's first fight
// set-up (fight_log).
void startFightDigest() {
    // Restarts the frame count first, since the options started below measure their frames by it.
    fight_frames_set_up();
    cpu_test_options_fight_start();
    stage_trace_begin();
    startCommandsProbe();
    if (!g_fighters.done) {
        if (const auto n = hostTestOption("fighters")) {
            // Marked as done at the start, so only one fight of the run is probed. Text that is no
            // number parses as 0, and the probe then reports at its first look.
            g_fighters = FightersProbe{true, true, static_cast<u32>(std::strtoul(n->c_str(), nullptr, 10))};
        }
    }
    // Only the run's first fight.
    if (g_digest.done) return;
    const auto n = hostTestOption("fight-digest");
    if (!n) return;
    g_digest = FightDigest{};
    // Set only when the option is present; without it the function looks for the option again at
    // the next fight.
    g_digest.done = true;
    g_digest.on = true;
    g_digest.want = static_cast<u32>(std::strtoul(n->c_str(), nullptr, 10));
    g_digest.hash = hostFnvStart;
}

void stepFightersProbe() {
    // The comparison is "not before", so the report still comes if the exact frame number is
    // missed.
    if (!g_fighters.on || fight_frames() < g_fighters.want) return;
    // Switched off before printing, so the state is reported once.
    g_fighters.on = false;
    for (s16 side = 0; side < 2; ++side) {
        const PLW& p = plw[side];
        const WORK& w = p.wu;
        char line[160];
        std::snprintf(line, sizeof line, "fighter %d char %d rno %d %d %d %d x %d y %d rl %d vital %d cg %u", side,
                      p.player_number, w.routine_no[0], w.routine_no[1], w.routine_no[2], w.routine_no[3],
                      xy_pos(w.xyz[0]), xy_pos(w.xyz[1]), w.rl_flag, w.vital_new, w.cg_number);
        hostTestOutput(line);
    }
    if (hostTestOption("fight-end")) hostRequestEnd();
}

void stepFightDigest() {
    // Counts first, so both probes below see the number of the frame now being taken.
    fight_frames_step();
    stepFightersProbe();
    if (!g_digest.on) return;
    // The digest depends on order: side 0's word goes in before side 1's, two bytes each. The
    // words of the last wanted frame are mixed in before the count is tested.
    for (u16 w : {p1sw_0, p2sw_0}) hostFnvStep(g_digest.hash, w, 2);
    if (fight_frames() < g_digest.want) return;
    char line[80];
    std::snprintf(line, sizeof line, "fight-digest %016llx frames %u", static_cast<unsigned long long>(g_digest.hash),
                  fight_frames());
    hostTestResult("fight-digest", line);
    g_digest.on = false;
    if (hostTestOption("fight-end")) hostRequestEnd();
}

// The position in each table is the step number written to G_No, so entries cannot be moved or
// inserted without changing every place that writes those numbers.
const Step kMainSteps[] = {Wait_Auto_Load, Loop_Demo, Game};
const Step kGameScenes[] = {Game00, Game01, Game02, Game03, Game04, Game05, Game06,
                            Game07, Game08, Game09, Game10, Game11, Game12};
const Step kGame00Steps[] = {Game0_0, Game0_1, Game0_2};
const Step kGame12Steps[] = {Game12_0, Game12_1, Game12_2};
const Step kGame02Steps[] = {Game2_0, Game2_1, Game2_2, Game2_3, Game2_4, Game2_5, Game2_6, Game2_7};

}  // namespace

// G_No[0] is left alone: this changes the scene inside the current main mode.
void Set_G_No(u8 scene, u8 sub2, u8 sub3) {
    G_No[1] = scene;
    G_No[2] = sub2;
    G_No[3] = sub3;
}

void Set_E_No(u8 e0, u8 e1, u8 e2, u8 e3) {
    E_No[0] = e0;
    E_No[1] = e1;
    E_No[2] = e2;
    E_No[3] = e3;
}

void Game_Task(_TASK*) {
    // Called once per task run and before the logic, so a fast forward of several steps counts as
    // one frame and the probes see the state the previous run left.
    stepFightDigest();
    init_color_trans_req();
    // Read once, so a change of speed during a step takes effect on the next frame.
    const s32 steps = sysFF;
    for (s32 i = 0; i < steps; ++i) {
        // Only the last step of a fast forward draws.
        No_Trans = i == steps - 1 ? 0 : 1;
        // Cleared in each step and raised again by Game(), so it is nonzero only for a step that
        // really ran a play scene.
        Play_Game = 0;
        // Counts logic steps rather than drawn frames, and stands still while paused.
        if (Game_pause != kGamePaused) ++system_timer;
        init_texcash_before_process();
        seqsBeforeProcess();
        // During a soft reset only the scene logic is skipped; the sprite and texture upkeep
        // around it still runs in matched pairs.
        if (nowSoftReset() == 0) Run_Step(kMainSteps, G_No[0]);
        seqsAfterProcess();
        texture_cash_update();
        move_pulpul_work();
        Check_Off_Vib();
        Check_LDREQ_Queue();
        fight_log_fighters();
    }
    stepCommandsProbe();
    Disp_Sound_Code();
}

// The boot sets the attract loop before this task first runs.
void Wait_Auto_Load() {}

void Game() {
    // Set before the scene runs, so the scene's own code can already read it.
    if (G_No[1] == 2 || G_No[1] == 9) Play_Game = 1;
    else if (G_No[1] == 8) Play_Game = 2;
    Run_Step(kGameScenes, G_No[1]);
}

void Loop_Demo() {
    // A start press is looked for ahead of everything else. While its break is still pending this
    // returns 0, and the attract step below keeps running.
    if (Ck_Coin()) {
        Next_Title_Sub();
        return;
    }
    // The order is logo, title, demo fight, ranking, demo fight, ranking, and then the logo again.
    // Step 0 runs only on a fresh start.
    switch (G_No[1]) {
        case 0:
            Set_G_No(1, 0, 0);
            clear4(D_No);
            E_No[1] = 99;
            Demo_PL_Index = Demo_Stage_Index = Select_Demo_Index = 0;
            check_screen_L = check_screen_S = 0;
            Insert_Y = 23;
            Demo_Flag = 0;
            Clear_Replay_Mode();
            Present_Mode = 0;
            title_tex_flag = 0;
            Reset_Bootrom = 0;
            break;
        case 1:
            Basic_Sub();
            if (VORKAN_Logo()) {
                Loop_Demo_Sub();
                Insert_Y = 23;
                // Has to follow Loop_Demo_Sub, which sets E_No[1] to 1.
                E_No[1] = 2;
                E_Timer = 1;
            }
            break;
        case 2:
            Basic_Sub();
            if (Title()) {
                Loop_Demo_Sub();
                Insert_Y = 17;
                // Written after Loop_Demo_Sub, which clears all of D_No; the demo fight therefore
                // starts with D_No[0] at 1.
                D_No[0] = 1;
            }
            break;
        case 3:
            if (Play_Demo()) {
                Switch_Screen(1);
                Loop_Demo_Sub();
                Rank_Type = 0;
                Demo_Type = 0;
                SsAllNoteOff();
            }
            break;
        case 4:
            Basic_Sub();
            if (Ranking()) {
                Switch_Screen(1);
                Loop_Demo_Sub();
                setup_pos_remake_key();
            }
            break;
        case 5:
            if (Play_Demo()) {
                Loop_Demo_Sub();
                Demo_Type = 1;
                Rank_Type = 5;
                SsAllNoteOff();
            }
            break;
        case 6:
            Basic_Sub();
            if (Ranking()) {
                Switch_Screen(1);
                Loop_Demo_Sub();
                System_all_clear_Level_B();
                Purge_mmtm_area(6);
                Game_pause = 0;
                // Loop_Demo_Sub has just counted on to 7; this overwrites it and closes the loop
                // at the logo, past the one-time set-up of step 0.
                G_No[1] = 1;
                E_No[1] = 99;
            }
            break;
        default:
            Switch_Screen(1);
            // Any other step number shows the covered screen until Cover_Timer runs out, then
            // starts the loop over.
            if (--Cover_Timer <= 0) Next_Demo_Loop();
            break;
    }
}

// Moves the attract loop one step on with fresh sub-steps. Callers that need other values in
// G_No[2], D_No or E_No[1] must write them afterwards.
void Loop_Demo_Sub() {
    ++G_No[1];
    G_No[2] = 0;
    clear4(D_No);
    E_No[1] = 1;
    Play_Game = 0;
    pulpul_stop();
    pp_operator_check_flag(1);
}

void Next_Demo_Loop() {
    // Also called from the title after start, where this line is what leaves the game mode for the
    // attract loop.
    G_No[0] = 1;
    G_No[1] = 1;
    G_No[2] = 0;
    clear4(D_No);
    Set_E_No(0, 99, 0, 0);
    Demo_PL_Index = Demo_Stage_Index = Select_Demo_Index = 0;
    Demo_Flag = 0;
    Present_Mode = 0;
    Game_pause = 0;
    Clear_Replay_Mode();
    System_all_clear_Level_B();
    Purge_mmtm_area(6);
}

s32 Ck_Coin() {
    // Works in two phases, with G_No[3] as the latch. The press requests a break of the loads, and
    // later calls return 1 only when that break has finished, so the title is not set up while
    // data is still arriving.
    if (G_No[3] != 0) {
        ToneDown(255, 0);
        return Check_LDREQ_Break() == 0 ? 1 : 0;
    }
    const s16 side = New_Start_Side();
    if (side < 0) return 0;
    ToneDown(255, 0);
    Request_LDREQ_Break();
    G_No[3] = 1;
    Set_Operator(side, 1);
    Champion = static_cast<s8>(side);
    // The other side is explicitly given up, so only the side that pressed start has an operator.
    Set_Operator(side ^ 1, 0);
    return 0;
}

void Next_Title_Sub() {
    if (G_No[1] != 99) SsAllNoteOff();
    // Tested before Demo_Flag is set below; after that line the sound would never be requested.
    if (Demo_Flag == 0) SsRequest(106);
    TexRelease(600);
    TexRelease_OP();
    System_all_clear_Level_B();
    Purge_mmtm_area(6);
    G_Timer = 0;
    clear4(G_No);
    clear4(E_No);
    clear4(D_No);
    // With the other numbers cleared, this enters the game mode at scene 0, step 0.
    G_No[0] = 2;
    E_No[0] = 1;
    Demo_Flag = 1;
    Game_pause = 0;
    judge_flag = 0;
    Pause_Down = 0;
    Disp_Attack_Data = 0;
    vandel_flag = 0;
    End_Training = 0;
    Forbid_Reset = 0;
    Exec_Wipe = 0;
    Present_Mode = 1;
    Insert_Y = 23;
    // Must come after Demo_Flag is set, because the starting Control_Time depends on it: 481 here
    // instead of the attract loop's 2048.
    Before_Select_Sub();
    cpReadyTask(kEntrySlot, Entry_Task);
    setup_pos_remake_key();
}

void Before_Select_Sub() {
    Request_G_No = 0;
    Request_E_No = 0;
    Allow_a_battle_f = 0;
    Bonus_Type = 0;
    Control_Time = Demo_Flag == 0 ? 2048 : 481;
    Super_Arts[0] = Super_Arts[1] = 0;
    Exec_Wipe = 0;
    Fade_Flag = 0;
    Stock_Com_Color[0] = Stock_Com_Color[1] = 0xFFFF;
    Stock_Com_Arts[0] = Stock_Com_Arts[1] = -1;
    Bonus_Game_Flag = 0;
    Combo_Demo_Flag = 0;
    paring_counter[0] = paring_counter[1] = 0;
    paring_bonus_r[0] = paring_bonus_r[1] = 0;
    Clear_Disp_Ranking(0);
    Clear_Disp_Ranking(1);
    for (s16 side = 0; side < 2; ++side) {
        Clear_Personal_Data(side);
        grade_check_work_1st_init(side, 0);
        grade_check_work_1st_init(side, 1);
    }
    Player_Number = 255;
    Last_Player_id = 255;
    Round_Level = 3;
    Time_in_Time = 60;
    // The start of the random sequences depends on how many logic steps have run. A system_timer
    // of 200 gives 200 & 63 = 8 and 200 & 127 = 72.
    Random_ix16 = static_cast<s16>(system_timer & 63);
    Random_ix32 = static_cast<s16>(system_timer & 127);
}

void Game00() {
    Run_Step(kGame00Steps, G_No[2]);
    njSetBackColor(0, 0, 0);
    BG_Draw_System();
    Basic_Sub();
    // Last on purpose: it can replace the step numbers, and nothing after it in this scene relies
    // on them.
    Check_Back_Demo();
}

void Game0_0() {
    if (Title_At_a_Dash()) ++G_No[2];
}

void Game0_1() {
    Disp_Copyright();
    TITLE_Move(1);
    if (Request_G_No) ++G_No[2];
}

void Game0_2() {
    // Once the wipe has covered the screen, the texture work is spread over several steps. Each of
    // them repeats the black fade, so the screen stays covered while the title's textures go and
    // the menu's come in.
    switch (G_No[3]) {
        case 0:
            Disp_Copyright();
            TITLE_Move(1);
            Switch_Screen_Init();
            ++G_No[3];
            break;
        case 1:
            if (Switch_Screen(1)) {
                Cover_Timer = 23;
                ++G_No[3];
            } else {
                TITLE_Move(1);
                Disp_Copyright();
            }
            break;
        case 2:
            FadeOut(1, 255, 8);
            ++G_No[3];
            break;
        case 3:
            FadeOut(1, 255, 8);
            TexRelease(601);
            title_tex_flag = 0;
            ++G_No[3];
            break;
        case 4:
            FadeOut(1, 255, 8);
            Purge_mmtm_area(2);
            Make_texcash_of_list(2);
            ++G_No[3];
            break;
        default:
            FadeOut(1, 255, 8);
            BGM_Request(65);
            // The scene number changes to 12 within this step, and Check_Back_Demo, which still
            // runs afterwards, tests for it.
            Set_G_No(12, 0, 0);
            cpReadyTask(kMenuSlot, Menu_Task);
            break;
    }
}

void Check_Back_Demo() {
    ++G_Timer;
    if (G_Timer < kTitleTimeOut) return;
    // Past the time limit the title still does not go back if the menu has been entered or its
    // textures are being exchanged; a return then would cut into a half-finished change.
    if (G_No[1] == 12 || (G_No[2] == 2 && G_No[3] >= 2)) return;
    TexRelease(601);
    title_tex_flag = 0;
    Next_Demo_Loop();
    effect_work_init();
}

void Game12() {
    Run_Step(kGame12Steps, G_No[2]);
    BG_Draw_System();
    Basic_Sub();
    for (s16 layer = 0; layer < 3; ++layer) {
        bg_pos_hosei_sub2(layer);
        Bg_Family_Set_appoint(layer);
    }
    BG_move_Ex(0);
}

// The menu task moves on from here when a mode is chosen.
void Game12_0() {}

void Game12_1() {
    // Runs for a single step: it prepares the wipe and starts the music fade, and Game12_2 then
    // waits for the wipe.
    ++G_No[2];
    Switch_Screen_Init();
    SsBgmFadeOut(0x1000);
}

void Game12_2() {
    if (Switch_Screen(1) == 0) return;
    Set_G_No(1, 0, 0);
    Control_Time = 481;
    Cover_Timer = 23;
    effect_work_init();
    // The menu task is ended only when the screen is covered, after the next scene has been set.
    cpExitTask(kMenuSlot);
}

void Game01() {
    BG_Draw_System();
    Basic_Sub();
    Setup_Play_Type();
    switch (G_No[2]) {
        case 0:
            Switch_Screen(1);
            ++G_No[2];
            clear4(S_No);
            SsBgmHalfVolume(0);
            BGM_Request(Mode_Type == 0 ? 53 : 66);
            Break_Into = 0;
            Stop_Combo = 0;
            // Both sequences start from the same value, the low 16 bits of the interrupt counter.
            Random_ix32 = Random_ix32_ex = static_cast<s16>(Interrupt_Timer & 0xFFFF);
            init_slow_flag();
            System_all_clear_Level_B();
            pulpul_stop();
            init_pulpul_work();
            break;
        case 1:
            Switch_Screen(1);
            ++G_No[2];
            break;
        case 2:
            if (Select_Player()) {
                ++G_No[2];
                Bonus_Game_Flag = 0;
                Switch_Screen_Init();
            }
            break;
        default:
            // The selection keeps running under the wipe, so the picture does not vanish before it
            // is covered.
            Select_Player();
            if (Switch_Screen(0) == 0) break;
            Fight_Entry_Setup();
            // Only a real game moves on to the fight from here. In the attract loop the scene
            // numbers stay as they are; the clock is stopped and both sides lose their operator.
            if (Demo_Flag) {
                Set_G_No(2, 0, 0);
                Set_E_No(4, 0, 0, 0);
            } else {
                Demo_Time_Stop = 1;
                Set_Operator(0, 0);
                Set_Operator(1, 0);
            }
            for (s16 side = 0; side < 2; ++side)
                if (plw[side].wu.operator_) Sel_Arts_Complete[side] = -1;
            // 1 only when both fighters have an operator.
            Play_Type = plw[0].wu.operator_ && plw[1].wu.operator_ ? 1 : 0;
            break;
    }
    BG_move();
}

void Fight_Entry_Setup() {
    Game01_Sub();
    Cover_Timer = 5;
    appear_type = 1;
    set_hitmark_color();
    // The old list is purged before the same list is built again.
    Purge_texcash_of_list(3);
    Make_texcash_of_list(3);
}

void Game01_Sub() {
    // Hides the cockpit, which also holds the round clock, because Game2_1 runs both under this
    // flag.
    Disp_Cockpit = 0;
    Stop_Update_Score = 0;
    vital_cont_init();
    count_cont_init(0);
    Score[0][1] = Score[0][2] = Score[1][1] = Score[1][2] = 0;
    PL_Wins[0] = PL_Wins[1] = 0;
    combo_cont_init();
    Clear_Win_Type();
    Lamp_No = 0;
    // Reads the chosen characters and arts, so the selection must be finished. It comes before the
    // gauge set-up because it empties the super-art records, which would undo a full start.
    for (s16 side = 0; side < 2; ++side) {
        set_kizetsu_status(side);
        set_super_arts_status(side);
    }
    // The start rule of both sides asks for empty gauges; the attract loop
    // always starts them full.
    if (Demo_Flag != 0 && sag_ikinari_max())
        spgauge_cont_init();
    else
        spgauge_cont_demo_init();
    stngauge_cont_init();
}

void Game02() {
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    Run_Step(kGame02Steps, G_No[2]);
    BG_move_Ex(3);
}

void Game2_0() {
    BG_Draw_System();
    Switch_Screen(0);
    // Nothing below runs until the load queue is empty. The set-up then happens once, as it
    // changes G_No[2] itself.
    if (Check_LDREQ_Clear() == 0) return;
    System_all_clear_Level_B();
    switch (Mode_Type) {
        case 5:
            Play_Mode = 3;
            All_Clear_Timer();
            break;
        case 1:
            // A side with a partner type set gives up its operator in this mode.
            for (s16 side = 0; side < 2; ++side)
                if (save_w[1].Partner_Type[side] != 0) Set_Operator(side, 0);
            cpExitTask(kEntrySlot);
            Play_Mode = 1;
            All_Clear_Random_ix();
            All_Clear_Timer();
            All_Clear_ETC();
            break;
        case 0:
            Clear_Replay_Mode();
            break;
        default:
            break;
    }
    replayAndStartValues();
    setup_pos_remake_key();
    // Comes last so that the test options start counting from a fully set-up fight.
    startFightDigest();
}

void Game2_1() {
    mpp_w.inGame = 1;
    if (Game_pause != kGamePaused) ++Game_timer;
    set_EXE_flag();
    ppgPurgeFromVRAM(5);
    // The order is part of the fight's behaviour: the fighters move first, then the stage and the
    // match rules, then the drawing. The hit check closes the frame, so it judges the positions
    // the fighters have reached in this frame.
    Player_control();
    TATE00();
    Game_Management();
    BG_Draw_System();
    ppgPurgeFromVRAM(4);
    reqPlayerDraw();
    Basic_Sub_Ex();
    // Hiding the cockpit does more than hide the gauges: the clock, the combo display and the
    // score upkeep in this block stop as well.
    if (Disp_Cockpit) {
        Time_Control();
        vital_cont_main();
        player_face();
        player_name();
        combo_cont_main();
        stngauge_cont_main();
        spgauge_cont_main();
        Sa_frame_Write();
        Score_Sub();
        Flash_Lamp();
        Disp_Win_Record();
    }
    ppgPurgeFromVRAM(0);
    hit_check_main_process();
}

void Game2_2() {
    BG_Draw_System();
    Switch_Screen(0);
    if (Check_LDREQ_Clear() == 0) return;
    SsBgmHalfVolume(0);
    All_Clear_Timer();
    replayAndStartValues();
    Game_timer = 0;
    effect_work_quick_init();
    // Loads the stun and super-art records again and clears wins and scores, so the restart begins
    // as a new match.
    Game01_Sub();
    appear_type = 1;
    TATE00();
    bg_stage_screens_on();
    // Must follow replayAndStartValues, which asks for step 6. Step 7 waits the same way but
    // leaves out TATE00, already called here.
    G_No[2] = 7;
}

void Game2_3() {
    // The lead-in is made of full fight frames. With G_Timer at 10 this runs ten times, and the
    // tenth run switches to step 1.
    Game2_1();
    if (--G_Timer <= 0) {
        G_No[2] = 1;
        Clear_Flash_No();
    }
}

// Only keeps the background drawn and never leaves by itself; some other code has to change
// G_No[2].
void Game2_4() { BG_Draw_System(); }

void Game2_5() {
    BG_Draw_System();
    // The first call, with G_No[3] at 0, resets the round; the following ones run the lead-in.
    // G_Timer is not set here, so its value on entry decides how long the lead-in lasts.
    if (G_No[3] != 0) {
        Game2_3();
        return;
    }
    Switch_Screen(0);
    G_No[3] = 1;
    Stop_Update_Score = 0;
    vital_cont_init();
    count_cont_init(0);
    stngauge_cont_init();
    stngauge_work_clear();
    combo_cont_init();
    count_cont_init(1);
    // Only this score column is cleared. The wins and the other columns carry over, unlike in
    // Game01_Sub.
    Score[0][2] = Score[1][2] = 0;
    Suicide[0] = 1;
    Game_pause = 0;
    Clear_Pcon();
    appear_type = 0;
    erase_extra_plef_work();
    compel_bg_init_position();
    win_lose_work_clear();
    TATE00();
}

void Game2_6() {
    BG_Draw_System();
    Switch_Screen(0);
    // Holds the covered screen until the wait is over, then goes to the lead-in of step 3.
    if (Wait_Seek_Time()) {
        G_No[2] = 3;
        TATE00();
    }
}

void Game2_7() {
    BG_Draw_System();
    Switch_Screen(0);
    if (Wait_Seek_Time()) G_No[2] = 3;
}

void Time_Control() {
    // Runs even when the clock below is held.
    count_cont_main();
    if (!Allow_a_battle_f || Demo_Time_Stop || Bonus_Game_Flag || Game_pause == kGamePaused) return;
    // Sixty unheld calls raise Control_Time by one, so a start at 481 reads 482 after sixty of
    // them. At the limit it is pinned, which also pulls back a value that was set above it.
    if (Control_Time < Limit_Time) {
        if (--Time_in_Time == 0) {
            Time_in_Time = 60;
            ++Control_Time;
        }
    } else {
        Control_Time = Limit_Time;
    }
}
