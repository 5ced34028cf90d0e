/*
 * Decides when a round is over and plays its ending. settle_check reads the dead flags and
 * time_over_check the round timer; either one fixes Winner_id and Loser_id, then calls
 * setup_settle_rno, which puts phase 2, the settle type and step 0 into pcon_rno. From there
 * plcnt_die picks the sequence by pcon_rno[1], and the sequence advances pcon_rno[2] by watching
 * the fighters' routine_no. The winner and loser have to be stored before the sequence starts,
 * because the log line, the poses and the grading all read them.
 */
#include "Source/Game/fighters/pl_settle.h"

#include <cstdlib>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/special_finishes.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "UlmSDK/ps2/flps2file.h"

s8 rashe_wins;

namespace {

// Either of these two bits in spmv_ng_flag is enough to refuse a revival.
constexpr u32 kNoRevival = 0xC0000000;
// The finishing hit's kinds that bring the finish object; 0x800 is
// character 14's own finish.
constexpr u16 kFinishBits = kResultSuperArt | kResultSuperArtEx;
constexpr u16 kSpecialFinish = kResultSuperArtEx;

WORK& wu(s16 side) { return plw[side & 1].wu; }
WORK& winner() { return wu(Winner_id); }
WORK& loser() { return wu(Loser_id); }
// A reference into the shared control state, so assigning to step() is what moves a sequence on;
// setup_settle_rno puts it back to 0.
s16& step() { return pcon_rno[2]; }

void center_message(s16 n) {
    if (Demo_Flag) request_center_message(n);
}

// The win and lose poses; `family` puts the winner (2), the loser (1) or
// neither (0) back into the normal family first.
void poses(s16 family) {
    if (family & 2) winner().routine_no[1] = 0;
    if (family & 1) loser().routine_no[1] = 0;
    // States 40 and 41 are the two poses. routine_no[3] restarts at 0 here, and the sequences
    // later take the value 9 in it as the end of a pose.
    winner().routine_no[2] = 40;
    loser().routine_no[2] = 41;
    winner().routine_no[3] = loser().routine_no[3] = 0;
}

// Knockout. Step 0 runs on into step 1 within the same call, so the timer goes from 60 to 59 at
// once and reaches 0 on the 60th call. A loser who is down earlier cuts the winner's input
// earlier.
void settle_type_00000() {
    if (step() == 0) {
        winner().dir_timer = 60;
        step() = 1;
    }
    if (step() == 1) {
        if (nekorobi_check(Loser_id)) {
            step() = 2;
            plw[Winner_id & 1].wkey_flag = 1;
        }
        // The winner's input is cut after 60 frames at the latest.
        if (--winner().dir_timer == 0) plw[Winner_id & 1].wkey_flag = 1;
        return;
    }
    if (step() == 2) {
        if (!footwork_check(Winner_id)) return;
        grade_set_round_result(Winner_id);
        step() = 3;
        // Only the loser needs the family reset: footwork_check has just shown that the winner's
        // routine_no[1] is 0.
        poses(1);
        for (PLW& p : plw) {
            p.wu.cg_type = 0;
            p.image_setup_flag = 0;
        }
        complete_victory_pause();
        return;
    }
    if (step() == 3 && winner().routine_no[3] == 9) step() = 4;
}

// Double knockout: once both lie on the ground, a later call completes the pause. There is no
// winner, so nothing is posed or graded.
void settle_type_10000() {
    if (step() == 0) {
        if (nekorobi_check(0) && nekorobi_check(1)) step() = 1;
        return;
    }
    if (step() == 1) {
        complete_victory_pause();
        step() = 2;
        plw[0].image_setup_flag = plw[1].image_setup_flag = 0;
    }
}

void settle_type_20000() {
    if (step() == 0) {
        for (PLW& p : plw) {
            p.wkey_flag = 1;
            p.image_setup_flag = 0;
        }
        step() = 1;
    }
    if (step() == 1) {
        if (footwork_check(0) && footwork_check(1)) step() = 2;
        return;
    }
    if (step() == 2) {
        complete_victory_pause();
        // time_over_check names side 0 the winner on equal vitality, so the values are compared
        // again here. With 80 against 80, Winner_id is 0, yet step 4 is reached without a grade or
        // poses.
        if (wu(0).vital_new == wu(1).vital_new) {
            step() = 4;  // a draw: the round manager decides what follows
            return;
        }
        grade_set_round_result(Winner_id);
        poses(3);
        wu(0).cg_type = wu(1).cg_type = 0;
        step() = 3;
        return;
    }
    if (step() == 3 && wu(0).routine_no[3] == 9 && wu(1).routine_no[3] == 9) step() = 4;
}

// The judges' decision. init_app_30000 enters it directly at step 1, so step 0 is left to a caller
// that wants both fighters to stay down.
void settle_type_30000() {
    if (step() == 1) {
        // A u8 holding 255 when the judges have finished.
        if (Event_Judge_Gals != -1 || !Complete_Judgement) return;
        fight_log("round %d judges winner %d", Round_num + 1, Winner_id);
        poses(0);
        wu(0).cg_type = wu(1).cg_type = 0;
        grade_set_round_result(Winner_id);
        complete_victory_pause();
        step() = 2;
        return;
    }
    // Step 0 (the double knockout's) leaves both fighters down.
    if (step() == 2 && wu(0).routine_no[3] == 9 && wu(1).routine_no[3] == 9) step() = 3;
}

// Special finish. Steps 0 to 2 can pass in a single call if the loser is already down and the
// winner already neutral.
void settle_type_40000() {
    if (step() == 0) {
        plw[Winner_id & 1].wkey_flag = 1;
        step() = 1;
    }
    if (step() == 1) {
        if (!nekorobi_check(Loser_id)) return;
        step() = 2;
    }
    if (step() == 2) {
        if (!footwork_check(Winner_id)) return;
        step() = 3;
        poses(1);
        winner().cg_type = 0;
        grade_set_round_result(Winner_id);
        plw[0].image_setup_flag = plw[1].image_setup_flag = 0;
        winner().dir_timer = 60;
        set_conclusion_slow();
        return;
    }
    if (step() == 3) {
        // Loaded with 60 when the slow motion began, so the pause is completed on the 60th call of
        // this step.
        if (--winner().dir_timer > 0) return;
        complete_victory_pause();
        step() = 4;
        return;
    }
    if (step() == 4 && winner().routine_no[3] == 9) step() = 5;
}

const char* settle_name(s16 type) {
    switch (type) {
    case 0: return "knockout";
    case 1: return "double-knockout";
    case 2: return "time-over";
    default: return "special-finish";
    }
}

// The round-winner test option.
constexpr s16 kTestHitStep = 300;
s16 g_test_steps;
s8 g_test_side = -1;
u16 g_test_koa;
s16 g_bad_type = -1;

}  // namespace

// Gives 0 as soon as one fighter's pending damage exceeds its vitality. Damage equal to vitality
// still gives 1: 5 against 5 passes, 6 against 5 does not.
s32 will_die() {
    for (const PLW& p : plw)
        if (p.wu.vital_new < p.wu.dm_vital) return 0;
    return 1;
}

s32 time_over_check() {
    // A pending hit that would kill holds the time-over back, so the knockout can be decided
    // first.
    if (round_timer.size != 0 || will_die() != 1) return 0;
    Winner_id = 0;
    Loser_id = 1;
    if (wu(0).vital_new < wu(1).vital_new) {
        Winner_id = 1;
        Loser_id = 0;
    }
    Conclusion_Flag = 1;
    Conclusion_Type = 2;
    setup_settle_rno(2);
    center_message(2);
    // Pending damage is dropped so that the vitality just compared stays the same when
    // settle_type_20000 compares it again.
    wu(0).dm_vital = wu(1).dm_vital = 0;
    Round_Result |= kResultTimeWin;
    return 1;
}

// For types other than 1, Winner_id must be valid before the call, since the log line prints it.
// ca_check_flag, raised by pli_1000 at the start of the fight, goes down here.
void setup_settle_rno(s16 type) {
    pcon_rno[0] = 2;
    pcon_rno[1] = type;
    pcon_rno[2] = 0;
    ca_check_flag = 0;
    pcon_dp_flag = 1;
    if (type == 1) fight_log("round %d %s", Round_num + 1, settle_name(type));
    else fight_log("round %d %s winner %d", Round_num + 1, settle_name(type), Winner_id);
}

s32 check_sa_type_rebirth(WORK* wk) {
    const PLW& p = plw[wk->id & 1];
    if (p.spmv_ng_flag & kNoRevival) return 0;
    return p.sa && p.sa->gauge_type == 3 && p.sa->ok == 1 ? 1 : 0;
}

// Clearing dead_flag is what lets settle_check look again and find one knockout fewer. Clearing
// kezurijini_flag keeps settle_result_bits from marking the round for a death that was undone.
s32 check_sa_resurrection(WORK* wk) {
    if (!check_sa_type_rebirth(wk)) return 0;
    PLW& p = plw[wk->id & 1];
    p.kezurijini_flag = 0;
    p.dead_flag = 0;
    p.resurrection_resv = 1;
    return 1;
}

s32 nekorobi_check(s16 pl) {
    const WORK& w = wu(pl);
    return w.routine_no[1] == 1 && w.routine_no[2] == 0 && w.routine_no[3] >= 3 ? 1 : 0;
}

s32 footwork_check(s16 pl) {
    const WORK& w = wu(pl);
    return w.routine_no[1] == 0 && w.routine_no[2] == 1 ? 1 : 0;
}

void setup_rashe_wins() { rashe_wins = plw[Winner_id & 1].player_number == 14 ? 1 : 0; }

void settle_check() {
    for (;;) {
        // Bit 0 stands for side 0 being dead and bit 1 for side 1, so 3 is a double knockout.
        const s32 k = (plw[0].dead_flag != 0) + 2 * (plw[1].dead_flag != 0);
        if (k == 0) return;
        // The first revival ends the test, so one side is revived per pass. If side 0 revives, the
        // next pass sees k as 2 and names side 0 the winner; side 1 then gets its own chance
        // below, and if it revives too the round goes on.
        if (k == 3) {
            // A revival cancels its own knockout; then look again.
            if (check_sa_resurrection(&wu(0)) || check_sa_resurrection(&wu(1))) continue;
            Conclusion_Flag = 1;
            Conclusion_Type = 1;
            setup_settle_rno(1);
            center_message(1);
            return;
        }
        Winner_id = k == 2 ? 0 : 1;
        Loser_id = static_cast<s8>(Winner_id ^ 1);
        break;
    }
    if (check_sa_resurrection(&loser())) return;
    setup_rashe_wins();
    Round_Result |= loser().dm_koa;
    // Both conditions are needed: the killing hit carries the bit and character 14 wins. This way
    // out leaves Conclusion_Flag and the centre message untouched.
    if ((Round_Result & kSpecialFinish) && rashe_wins) {
        Forbid_Break = -1;
        Shin_Rashe_BGM = 1;
        Control_Music_Fade(150);
        setup_settle_rno(4);
        return;
    }
    setup_settle_rno(0);
    Conclusion_Flag = 1;
    Conclusion_Type = 0;
    center_message(0);
}

// Reads rashe_wins and the bits that settle_check gathers, so it belongs after the decision.
void settle_result_bits() {
    if (Round_Result & kFinishBits) effect_D3_init((Round_Result & kSpecialFinish) && rashe_wins ? 1 : 0);
    if (plw[0].kezurijini_flag == 1 || plw[1].kezurijini_flag == 1) Round_Result |= kResultCheap;
}

void plcnt_die() {
    // Repeated on every call, so no damage left pending can change vitality during the ending.
    wu(0).dm_vital = wu(1).dm_vital = 0;
    switch (pcon_rno[1]) {
    case 0: settle_type_00000(); break;
    case 1: settle_type_10000(); break;
    case 2: settle_type_20000(); break;
    case 3: settle_type_30000(); break;
    case 4: settle_type_40000(); break;
    default:
        // Written by the round manager, not by data: one line per value.
        if (g_bad_type != pcon_rno[1]) flLogOut("data error: settle_process has no entry %d\n", pcon_rno[1]);
        g_bad_type = pcon_rno[1];
        break;
    }
    // The fighters move after the sequence, so states written above already count in this call.
    move_player_work();
    if (pcon_rno[1] == 3) plw[0].scr_pos_set_flag = plw[1].scr_pos_set_flag = 0;
}

void settle_test_rest() { g_test_steps = 0; }

void settle_test_hit() {
    // The option is read once a round, not on every fight step.
    if (g_test_steps == 0) {
        const auto option = hostTestOption("round-winner");
        // Only the lowest bit of the first character's distance from '0' counts: "1" or "3" gives
        // side 1, "0" or "2" side 0.
        g_test_side = option && !option->empty() ? static_cast<s8>(((*option)[0] - '0') & 1) : -1;
        // "W:KOA" also names the killing hit's finish class.
        const std::size_t colon = option ? option->find(':') : std::string::npos;
        // Base 0 lets the number be decimal or hexadecimal: "1:0x10" makes side 1 win with finish
        // class 16.
        g_test_koa = colon == std::string::npos ? 0
                                                : static_cast<u16>(std::strtoul(option->c_str() + colon + 1, nullptr, 0));
    }
    // The counter stops at 300, so the hit lands once, on the 300th call, until settle_test_rest
    // zeroes it.
    if (g_test_steps >= kTestHitStep || ++g_test_steps != kTestHitStep || g_test_side < 0) return;
    const s16 win = g_test_side;
    WORK& d = wu(static_cast<s16>(win ^ 1));
    d.routine_no[1] = 1;
    d.routine_no[2] = 88;
    d.routine_no[3] = 0;
    // Three past the bar: a fall to -1 or -2 would be held at 0.
    d.dm_vital = static_cast<s16>(d.vital_new + 3);
    d.dm_guard_success = -1;
    d.dmg_adrs = &wu(win);
    d.dm_koa = g_test_koa;
    // The striker as a hit names it: its character's knock-back, its first
    // block, away from it.
    const WORK& a = wu(win);
    d.dm_work_id = a.work_id;
    d.dm_plnum = plw[win].player_number;
    d.dm_butt_type = 0;
    d.dm_attlv = 0;
    // 1 when the victim stands at the greater x, otherwise 0; at equal x the striker's own facing
    // decides.
    d.dm_rl = xy_pos(d.xyz[0]) != xy_pos(a.xyz[0]) ? (xy_pos(d.xyz[0]) > xy_pos(a.xyz[0]) ? 1 : 0) : a.rl_flag;
}
