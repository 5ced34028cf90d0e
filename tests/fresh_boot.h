#pragma once
// What a process starts with, for the fixtures and the benchmarks that boot
// the console more than once in one process.
#include <cstring>

#include "Host/audio/audio.h"
#include "Host/dma/libdma.h"
#include "Host/gs/gs.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"
#include "Host/middleware/adx.h"
#include "Host/pad/libpad2.h"
#include "Host/sound_driver/sound_driver.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/after_images.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/box_glide.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/bgm.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "Source/Game/endings/end_work.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/player_control_bonus.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/perfect_disp.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/frontend/ranking_screen.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/opening.h"
#include "Source/Game/frontend/title.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/appear_routines.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/special_finishes.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/combo_window.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/gauges.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/conclusion_sounds.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_code.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_trace.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "Source/Game/stages/bg_zoom.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlTsb.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2file.h"
#include "tests/neutral_families.h"

// Memory, time and every stand-in's records; the fatal mode is the caller's.
inline void resetStandIns() {
    eeHeapSetLimit(0);
    eeMemoryReset();
    eeTimeReset();
    eeSetFrameHook(nullptr);
    hostKernelReset();
    hostFilesReset();
    hostGsReset();
    hostGsSetPixelWork(true);  // as a process starts
    hostDmaReset();
    hostPadReset();
    hostAdxReset();
    hostAudioReset();
    hostSoundDriverReset();
    hostFatalReset();
    hostTraceEnable(false);
    bflLogOutFirst = 1;
    // Platform records that a start-up before filled.
    flPs2State = FL_PS2_STATE{};
    flPs2VIF1Control = FLPS2DmaControl{};
    flPS2FlipCancelFlag = 0;
    // The sound engine's link, queue and banks: bound to servers the reset dropped.
    vseSysWork = VSE_SYSWORK{};
    system_init_level = 0;
    se_level = bgm_level = 0;
    // The music player went with the middleware's reset.
    adxt = nullptr;
    bgm_req = BGM_REQ{};
    bgm_exe = BGM_EXE{};
    bgm_fade = BGM_FADE{};
    bgm_vol_mix = bgm_fade_ix = bgm_vol_now = 0;
    adx_NowOnMemoryType = 255;  // no set's tunes in memory yet
    std::memset(vsePHDDataTable, 0, sizeof vsePHDDataTable);
    std::memset(vseTSBDataTable, 0, sizeof vseTSBDataTable);
    mlRpcQueue = RPC_QUEUE{};
    ScdComm = ScdStat = ScdThMon = sceSifClientData{};
    flSpuMap = SPU_MAP_STATE{};
    std::memset(PhdAddr, 0, sizeof PhdAddr);
    std::memset(gpTsb, 0, sizeof gpTsb);
    std::memset(gnTsb, 0, sizeof gnTsb);
    for (ECHO_WORK& e : EchoWork) e = ECHO_WORK{};
    // The ghost palettes went with the console; start-up makes them again.
    colQon_w = COLQON_WORK{};
    // The stage's picture records: their tables lived in the heap the reset dropped.
    for (PPG_TEXTURE& t : ppgBgTex) t = PPG_TEXTURE{};
    ppgRwBgTex = ppgAkeTex = ppgFloorTex = PPG_TEXTURE{};
    ppgOpnBgTex = ppgTitleTex = ppgVorLogoTex = PPG_TEXTURE{};
    ppgVorLogoPal = PPG_PALETTE{};
    ppgAkePal = ppgFloorPal = PPG_PALETTE{};
    rw_num = tokusyu_stage = ending_flag = 0;
    std::memset(rw_bg_flag, 0, sizeof rw_bg_flag);
}

// The fighters' command input as the boot leaves it: words, counters,
// slots, red-parry windows and the check's refusals.
inline void clearCommandInput() {
    std::memset(static_cast<void*>(wcp), 0, sizeof wcp);
    std::memset(static_cast<void*>(t_pl_lvr), 0, sizeof t_pl_lvr);
    std::memset(static_cast<void*>(waza_work), 0, sizeof waza_work);
    std::memset(grdb, 0, sizeof grdb);
    std::memset(grdb2, 0, sizeof grdb2);
    std::memset(cmd_refused, 0, sizeof cmd_refused);
}

// Every record of the computer opponent's state, as (address, bytes): the
// boot's state clears them all, and the CPU tests compare them.
template <class F>
void forEachCpuState(F&& f) {
    auto a = [&f](auto& v) { f(static_cast<void*>(&v), sizeof v); };
    a(CP_No), a(CP_Index), a(Pattern_Index), a(Last_Pattern_Index), a(Disposal_Again);
    a(Return_CP_No), a(Return_CP_Index), a(Return_Pattern_Index);
    a(Lever_Buff), a(Lever_LR), a(Lever_Pool), a(Free_Lever), a(Lever_Squat), a(Resume_Lever), a(Lever_Store);
    a(PL_Distance), a(Area_Number), a(Separate_Area), a(Shell_Separate_Area), a(Com_Width_Data);
    a(Attack_Flag), a(Attack_Counter), a(Last_Attack_Counter), a(Guard_Counter), a(Type_of_Attack);
    a(Attack_Count_Buff), a(Attack_Count_Index), a(Attack_Count_No0), a(Reset_Timer), a(Lie_Flag), a(VS_Tech);
    a(Standing_Timer), a(Standing_Master_Timer), a(Squat_Timer), a(Squat_Master_Timer), a(Jump_Pass_Timer);
    a(Passive_Flag), a(Flip_Flag), a(Counter_Attack), a(Limited_Flag), a(Guard_Flag), a(Pierce_Menu);
    a(Turn_Over), a(Before_Look), a(Before_Jump), a(Continue_Menu), a(Shell_Ignore_Timer), a(Last_Eftype);
    a(Timer_00), a(Timer_01), a(Guard_Type), a(Receive_Flag), a(Combo_Speed), a(Stock_Hit_Flag);
    a(Shell_Address), a(Tech_Address), a(Tech_Index), a(Rapid_Index), a(Rapid_No), a(TALVOR_No), a(TALVOR_Term);
    a(Term_No), a(M_Lv), a(Flip_Counter), a(Bullet_Counter), a(Bullet_No), a(Turn_Over_Timer), a(Rolling_Flag);
    a(Passive_Mode), a(PASSIVE_X), a(EM_Rank), a(CPU_Time_Lag), a(CPU_Rec);
}
inline void clearCpuState() {
    forEachCpuState([](void* p, size_t n) { std::memset(p, 0, n); });
    Lv = Rnd = 0;
    Weak_PL = 0;
    // cpu-log and cpu-idle as the test options now stand, not as an
    // earlier test's fight left them.
    cpu_test_options_fight_start();
}

// Game records that a run before left behind.
inline void resetGameRecords() {
    // The frame counters and the random streams as a process starts them:
    // a game's start seeds the indices from the system timer.
    All_Clear_Timer();
    All_Clear_Random_ix();
    Random_ix16_com = Random_ix32_com = Random_ix16_ex_com = Random_ix32_ex_com = Random_ix16_bg = 0;
    Game_pause = Mode_Type = Play_Mode = Play_Type = 0;
    Pause = RESET_X = 0;  // a pause or a reset under way stops the entry task
    std::memset(D_No, 0, sizeof D_No);  // the notice's and screens' steps
    init_texcash_1st();  // the boot's empty cache: its memory keys went with the reset
    omSelObjNowOnMemoryType = 255;  // no select-screen objects in their key yet
    std::memset(Replay_Status, 0, sizeof Replay_Status);
    std::memset(plw, 0, sizeof plw);
    clearCommandInput();
    clear_bad_state_log();
    fight_log_reset();  // no fight seen yet
    Clear_Pcon();  // the fighter control of a fight before
    pcon_dp_flag = 0;
    clear_hit_queue();  // the judgement of a fight before
    ca_check_flag = aiuchi_flag = 0;
    // A fight before left its combos, stun, scores and parry counters.
    std::memset(combo_type, 0, sizeof combo_type);
    std::memset(remake_power, 0, sizeof remake_power);
    std::memset(calc_hit, 0, sizeof calc_hit);
    std::memset(static_cast<void*>(piyori_type), 0, sizeof piyori_type);
    std::memset(Score, 0, sizeof Score);
    std::memset(paring_ctr_vs, 0, sizeof paring_ctr_vs);
    std::memset(paring_counter, 0, sizeof paring_counter);
    std::memset(paring_bonus_r, 0, sizeof paring_bonus_r);
    // The grading of a fight before.
    std::memset(judge_item, 0, sizeof judge_item);
    std::memset(judge_gals, 0, sizeof judge_gals);
    std::memset(ji_sat, 0, sizeof ji_sat);
    std::memset(judge_final, 0, sizeof judge_final);
    std::memset(judge_com, 0, sizeof judge_com);
    combo_cont_init();  // the windows and bonus state of a fight before
    grade_add_blocking_calls = GradeSideCalls{};
    grade_set_round_result_calls = GradeSideCalls{};
    grade_add_nml_nage_calls = GradeSideCalls{};
    grade_add_personal_action_calls = GradeSideCalls{};
    effect_D3_calls = FinishObjectCalls{};
    sound_se_calls = SoundSeCalls{};
    // The gauges, poses and bonus games of a fight before.
    std::memset(static_cast<void*>(spg_dat), 0, sizeof spg_dat);
    for (s8* a : {sast_now, time_operate, time_flag, max2, max_rno2, time_clear}) a[0] = a[1] = 0;
    col = 0;
    time_timer = time_num = Old_Stop_SG = Exec_Wipe_F = 0;
    std::memset(vit, 0, sizeof vit);
    std::memset(sdat, 0, sizeof sdat);
    vital_stop_flag[0] = vital_stop_flag[1] = 0;
    gauge_stop_flag[0] = gauge_stop_flag[1] = 0;
    win_lose_work_clear();
    // The stage of a fight before: its record, families, zoom and traces.
    bg_w = BG_WORK{};
    bg_work_clear();
    bgw_ptr = &bg_w.bgw[0];
    Scrn_Pos_Init();
    Family_Init();
    Screen_Switch = Screen_Switch_Buffer = 0;
    bg_disp_off = 0;
    base_y_pos = 0;
    y_sitei_flag = 0;
    y_sitei_pos = 0;
    chase_x = chase_y = 0;
    bg_mvxy = WORK_MVXY{};
    eff_hit_flag_clear();
    stage_trace_reset();
    {
        const f32 zx = Frame_Zoom_X, zy = Frame_Zoom_Y;
        neutral_families();
        Frame_Zoom_X = zx;
        Frame_Zoom_Y = zy;
    }
    bbbs_com_reset();
    std::memset(bs_scrrrl, 0, sizeof bs_scrrrl);
    // The next-opponent screens' state.
    std::memset(EM_List, 0, sizeof EM_List);
    Temporary_EM[0] = Temporary_EM[1] = 0;
    Com_Color_Shot = 0;
    Cut_Scroll = 0;
    SEL_CPU_X = 0;
    Start_X = 0;
    Start_Load_Wait();
    // The attract loop starts from its first rows; the ranking screen's state.
    Demo_PL_Index = Demo_Stage_Index = Select_Demo_Index = 0;
    Rank_Type = Demo_Type = 0;
    Rank = 0;
    Rank_Pos_X = Rank_Pos_Y = 0;
    Ranking_X = 0;
    Conclusion_Flag = Conclusion_Type = 0;
    // The colour controllers' saved move locks.
    spmv_ng_save[0] = spmv_ng_save[1] = 0;
    Appear_end = 0;
    for (int s = 0; s < 2; ++s) {
        Appear_flag[s] = Appear_free[s] = Appear_hv[s] = Appear_car_stop[s] = demo_car_flag[s] = 0;
        app_counter[s] = appear_work[s] = 0;
        appear_side[s] = AppearSideState{};
    }
    Torv_Appear_Flag = 0;
    init_slow_flag();
    clearCpuState();
    p1sw_buff = p2sw_buff = p3sw_buff = p4sw_buff = 0;
    p1sw_0 = p2sw_0 = p3sw_0 = p4sw_0 = 0;
    p1sw_1 = p2sw_1 = p3sw_1 = p4sw_1 = 0;
    std::memset(PLsw, 0, sizeof PLsw);
    mpp_w = MPP_WORK{};
    sys_w = _SYSTEM_W{};
    sysSLOW = 0;
    Slow_Timer = 0;
    std::memset(Debug_w, 0, sizeof Debug_w);
    test_flag = ixbfw_cut = 0;
    // The effect pool as the boot leaves it, and the calls of its kinds.
    effect_work_init();
    effect_bad_log_clear();
    not_built_calls = {};
    fighter_effect_calls = {};
    // The after-images' frame history and draw count.
    std::memset(zanzou_table, 0, sizeof zanzou_table);
    after_image_draw_requests = 0;
    // The fighter parts' colour faults, logged once per run.
    fighter_parts_log_clear();
    // The box glide's moving boxes.
    std::memset(rambod, 0, sizeof rambod);
    std::memset(ramhan, 0, sizeof ramhan);
    another_bg[0] = another_bg[1] = 0;
    // The super-art screen objects' flags.
    SA_shadow_on = 0;
    Flash_MT[0] = Flash_MT[1] = 0;
    chk77_flag = 0;
    sa_pa_flag = akebono_flag = vandel_flag = 0;
    Extra_Break = Forbid_Break = 0;  // break-in locks a fight before left
    EXE_flag = 0;
    std::memset(Suicide, 0, sizeof Suicide);
    // The widget channel, the message slots and the menu cursors.
    for (u8* channel : {Order, Order_Dir, Order_Timer}) std::memset(channel, 0, kOrderSlots);
    std::memset(Menu_Suicide, 0, sizeof Menu_Suicide);
    std::memset(Message_Data, 0, sizeof Message_Data);
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = Menu_Cursor_X[0] = Menu_Cursor_X[1] = Menu_Cursor_Move = 0;
    Connect_Status = 0;
    Menu_Page = Menu_Page_Buff = Menu_Max = Page_Max = 0;
    Pause_Hit_Marks = 0;
    // The players' characters, the walking creatures' sides, the wipe and
    // the camera stop.
    My_char[0] = My_char[1] = 0;
    poison_flag[0] = poison_flag[1] = 0;
    Exec_Wipe = 0;
    bg_stop = 0;
    // The sound, ending and notice entry points.
    sound_request_calls = {};
    std::memset(sdeb, 0, sizeof sdeb);
    Last_Called_SE = 0;
    gSeqStatus = 0;
    // The attract's logo, title and opening.
    op_w = OP_WORK{};
    op_timer0 = op_plmove_timer = music_scene = op_sound_status = op_end_flag = op_obj_disp = 0;
    op_scrn_end = 0;
    title_tex_flag = 0;
    ppgVorLogoList = ppgTitleList = PPG_LIST{};
    Disp_PERFECT = 0;
    end_w = END_WORK{};
    nosekae = s_kakikae = s_number = 0;
    r_kakikae[0] = r_kakikae[1] = r_number[0] = r_number[1] = 0;
    // The built-in tables went with the memory reset; the start-up step installs them.
    for (const BuiltinTableData& t : builtin_table_data) *t.table = nullptr;
    std::memset(ag_char_table, 0, sizeof ag_char_table);
    _ef13_char_table = nullptr;
    VX9toPS2DrawOff();
    // The select screen's and its widgets' state.
    std::memset(S_No, 0, sizeof S_No);
    std::memset(Face_No, 0, sizeof Face_No);
    std::memset(SO_No, 0, sizeof SO_No);
    std::memset(SP_No, 0, sizeof SP_No);
    Select_Status = 0;
    Aborigine = 0;
    Play_Type_1st = 0;
    Face_MV_Request = Face_MV_Time = Appear_Cursor = 0;
    SEL_PL_X = Exit_No = 0;
    for (s8* a : {Stop_Cursor, Cursor_Timer, Cursor_Move, Auto_No, Auto_Cursor, Auto_Timer, Auto_Index, Select_Arts,
                  Move_Super_Arts, Moving_Plate, Moving_Plate_Counter, OK_Priority})
        a[0] = a[1] = 0;
    Color7[0] = Color7[1] = 0;
    Free_Ptr[0] = Free_Ptr[1] = nullptr;
    Demo_End[0] = Demo_End[1] = nullptr;
    Demo_Ptr[0] = Demo_Ptr[1] = nullptr;
    Demo_Timer[0] = Demo_Timer[1] = 0;
    std::memset(Plate_Disposal_No, 0, sizeof Plate_Disposal_No);
    std::memset(ID_of_Face, 0, sizeof ID_of_Face);
    Complete_Face = Face_Move = 0;
    Disappear_LOGO = 0;
    Select_Timer = 0;
    Unit_Of_Timer = 0;
    for (s16 side = 0; side < 2; ++side) {
        Sel_PL_Complete[side] = Sel_Arts_Complete[side] = 0;
        Select_Start[side] = 0;
        Arts_Y[side] = 0;
        Last_Super_Arts[side] = 0;
        Continue_Coin[side] = 0;
    }
    Time_Over = Time_Stop = 0;
}
