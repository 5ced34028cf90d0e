/*
 * Runs the win and loss poses at the end of a round, one step per frame. win_player and
 * lose_player choose a routine by transformation, bonus game, judges' decision or character; on
 * its first frame that routine draws and starts a pose, and on later frames it animates it. The
 * step in the fighter's work separates the two phases, while win_rno carries the chosen variant
 * between frames. The helpers in namespace poses also serve the victories that move the fighter.
 */
#include "Source/Game/fighters/pl_poses.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_poses_steps.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/player_control_bonus.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/win_objects.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"

s16 win_rno[2];
s16 win_free[2];
s16 lose_rno[3];
s16 a_rno;
s16 lose_free[2];

// The value is an index into win_jp_tbl: character 5 has 7 and so runs Win_07000, character 17 has
// 10 and runs Win_10000.
const s16 winner_type_tbl[20] = {6, 0, 0, 6, 2, 7, 9, 3, 4, 1, 12, 0, 5, 14, 8, 13, 6, 10, 11, 15};
// Indexes lose_jp_tbl; characters 5, 8 and 13 are the ones with a routine other than Lose_00000.
const s16 loser_type_tbl[20] = {0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0};
const s16 meta_win_tbl[20] = {33, 32, 32, 32, 32, 32, 33, 32, 32, 37, 32, 32, 32, 32, 34, 32, 32, 32, 32, 32};
const s16 meta_lose_tbl[20] = {24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 28, 24, 24, 24, 24, 24, 24};
const s16 win_10000_tbl[2][8] = {{32, 33, 34, 32, 36, 37, 38, 33}, {35, 39, 34, 35, 36, 37, 38, 39}};
const s16 win_2000_tbl[18] = {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
const s16 Win_3000_tbl[16] = {42, 34, 33, 42, 32, 42, 32, 35, 42, 34, 33, 42, 32, 42, 32, 35};
const u8 Win_3001_tbl[16] = {36, 40, 41, 40, 41, 38, 40, 39, 36, 40, 41, 39, 41, 37, 39, 40};
const s16 Win_15000_tbl[8] = {38, 37, 40, 39, 38, 40, 39, 36};
const s16 kv_em_distance_tbl[20][2] = {{-96, -16}, {-104, 0}, {-90, -16}, {-100, -8}, {-100, 0},
                                       {-106, 0},  {12, -117}, {-84, -21}, {-112, 0}, {-106, 4},
                                       {-100, 0},  {-90, -16}, {-90, -16}, {-96, -16}, {-90, -16},
                                       {-90, -16}, {0, -96},   {-2, -112}, {-112, 4}, {-96, -6}};

namespace poses {

// An animation without records goes straight to step 9, the value that reports a finished pose, so
// that nothing waits for a script that cannot run. Records count from 1 here: asking for record 7
// of a 5-record pose plays it from the top.
void start(WORK* wk, s16 koc, s16 ix, s16 record) {
    const u32 records = anim_records(wk, koc, ix);
    if (records == 0) {
        step(wk) = 9;
        return;
    }
    // A record the pose lacks would stop it before its end: it plays whole.
    if (record > 0 && static_cast<u32>(record) <= records) set_char_move_init2(wk, koc, ix, record, 0);
    else set_char_move_init(wk, koc, ix);
}

// True on the first frame alone. It clears win_rno, so a routine must choose its variant after
// this call. Step becomes 1 before any pose starts; set afterwards, it would overwrite the 9 that
// start writes for an empty animation.
bool begin(WORK* wk) {
    if (step(wk) != 0) return false;
    step(wk) = 1;
    win_rno[0] = win_rno[1] = 0;
    return true;
}

void animate_1_9(WORK* wk) {
    // Step 9 still animates, so a finished pose keeps running its script; any other step freezes
    // it.
    if (step(wk) == 1 || step(wk) == 9) char_move(wk);
}

// Tells whether the match can go on after this round. With n = 2 and plus = 0 it holds while
// Round_num is below 4 and the side has fewer than 2 wins; plus shifts the win limit alone.
bool round_open(s16 side, s16 plus) {
    const s32 n = Battle_Number_Now();
    return Round_num < 2 * n && PL_Wins[side & 1] < n + plus;
}

namespace {
void hold_inside(WORK* wk, s16 right, s16 left) {
    // The left edge is tried only if the call for the right one returns nonzero.
    if (set_field_hosei_flag(wk, right, 1)) set_field_hosei_flag(wk, left, 0);
}
}  // namespace

void field_limits(WORK* wk) {
    if (Bonus_Game_Flag == 0) {
        hold_inside(wk, scrr, scrl);
        return;
    }
    // In a bonus game both fighters are held, each by its own side's limits, whichever one was
    // passed in.
    for (s16 side = 0; side < 2; ++side) hold_inside(&plw[side].wu, bs_scrrrl[side][0], bs_scrrrl[side][1]);
}

// Speed and acceleration are given along the facing, and both change sign for rl_flag 0. A speed
// of 0x10000 is stored as -0x10000 when facing left; a negative argument moves the fighter
// backwards.
void speed_x(WORK* wk, s32 speed, s32 accel) {
    const bool back = wk->rl_flag == 0;
    wk->mvxy.a[0].sp = back ? -speed : speed;
    wk->mvxy.d[0].sp = back ? -accel : accel;
}

void speed_y(WORK* wk, s32 speed, s32 accel) {
    wk->mvxy.a[1].sp = speed;
    wk->mvxy.d[1].sp = accel;
}

}  // namespace poses

using namespace poses;

namespace {

constexpr s16 kJudges = 3;

bool judges() { return pcon_rno[0] == 2 && pcon_rno[1] == kJudges; }
// A knockout's (or the special finish's) loser stays down.
bool loser_lies() { return pcon_rno[1] == 0 || pcon_rno[1] == 4; }
// The character chosen for the side differs from the one now in play.
bool transformed(const WORK* wk) { return My_char[wk->id & 1] != side_of(wk).player_number; }

void lose_pose(WORK* wk, s16 n) {
    step(wk) = 1;
    lose_rno[0] = lose_rno[1] = lose_rno[2] = 0;
    play(wk, n);
}

// A defeat pose: step 0 plays pose `base` (+ a draw masked by `mask`, drawn
// only then); later steps animate, every one in the judges' decision and
// steps 1 and 9 otherwise, where a knockout's loser lies still.
void defeat(WORK* wk, bool judged, s16 base, s16 mask) {
    // Returns before the step changes, so no pose starts and the edges are not applied either.
    if (!judged && loser_lies()) return;
    // Base 24 with mask 7 gives poses 24 to 31. A mask of 0 leaves the random stream where it was.
    if (step(wk) == 0) lose_pose(wk, static_cast<s16>(base + (mask ? random_16() & mask : 0)));
    else if (judged) char_move(wk);
    else animate_1_9(wk);
    field_limits(wk);
}

using Routine = void (*)(WORK*);
constexpr Routine win_jp_tbl[16] = {Win_00000, Win_01000, Win_02000, Win_03000, Win_04000, Win_05000,
                                    Win_06000, Win_07000, Win_08000, Win_09000, Win_10000, Win_11000,
                                    Win_12000, Win_13000, Win_14000, Win_15000};
constexpr Routine lose_jp_tbl[4] = {Lose_00000, Lose_10000, Lose_20000, Lose_30000};

}  // namespace

// num has to be a mask of low bits for an unbroken range: 7 gives 0 to 7, but 5 would give just 0,
// 1, 4 and 5. Each call advances the random stream by one draw.
s16 win_select(WORK*, s16 num) { return static_cast<s16>(random_16() & num); }

void win_player(WORK* wk) {
    bg_app_stop = 1;
    // The order sets the priority: a transformed winner gets its copied character's pose even in a
    // bonus game or after a judges' decision.
    if (transformed(wk)) meta_win_pause(wk);
    else if (Bonus_Game_Flag != 0) bonus_game_win_pause(wk);
    else if (judges()) Judge_normal_winner(wk);
    else win_jp_tbl[winner_type_tbl[character(wk)]](wk);
}

void lose_player(WORK* wk) {
    if (transformed(wk)) meta_lose_pause(wk);
    else lose_jp_tbl[loser_type_tbl[character(wk)]](wk);
}

// Many victories also hand their later frames to this routine. Their step is nonzero by then, so
// it animates and holds the edges without drawing a new pose.
void Normal_normal_Winner(WORK* wk) {
    if (step(wk) == 0) {
        step(wk) = 1;
        play(wk, static_cast<s16>(32 + win_select(wk, 7)));
    } else {
        animate_1_9(wk);
    }
    field_limits(wk);
}

void Judge_normal_winner(WORK* wk) {
    if (begin(wk)) play(wk, static_cast<s16>(52 + win_select(wk, 3)));
    else animate_1_9(wk);
    field_limits(wk);
}

void Normal_normal_Loser(WORK* wk) { defeat(wk, false, 24, 7); }

void Judge_normal_loser(WORK* wk) { defeat(wk, true, 56, 3); }

void meta_win_pause(WORK* wk) {
    if (step(wk) == 0) {
        step(wk) = 1;
        // Indexed by the character now in play, so one that has copied character 9 plays pose 37.
        play(wk, meta_win_tbl[character(wk)]);
    } else {
        animate_1_9(wk);
    }
    field_limits(wk);
}

void meta_lose_pause(WORK* wk) {
    bg_app_stop = 1;
    defeat(wk, false, meta_lose_tbl[character(wk)], 0);
}

void bonus_game_win_pause(WORK* wk) {
    if (begin(wk)) {
        // Either result reaching 20 counts. A human then gets pose 65; otherwise a first result of
        // 10 gives 67 and one of 11 gives 66.
        const bool met = Bonus_Game_result == 20 || Bonus_Game_ex_result == 20;
        if (Bonus_Game_Flag != kCarGame) {
            if (wk->operator_) {
                play(wk, met ? 65 : Bonus_Game_result < 11 ? 67 : 66);
            } else if (met) {
                play(wk, 66);
                speed_x(wk, kHopX);
                speed_y(wk, kHopY, kHopGravity);
            } else {
                play(wk, 52);
            }
        } else if (wk->operator_) {
            play(wk, Time_Over ? 67 : 65);
        } else {
            // Step 99 is neither the starting step nor one that animate_1_9 runs, so a computer in
            // the car game starts no pose and its animation stands still.
            step(wk) = 99;
        }
    } else {
        animate_1_9(wk);
    }
    field_limits(wk);
}

// Victories that pick one pose and then only animate.

void Win_00000(WORK* wk) { Normal_normal_Winner(wk); }

void Win_06000(WORK* wk) {
    if (!begin(wk)) return Normal_normal_Winner(wk);
    // While the match is open the draw gives 32 to 35, otherwise 36 to 39.
    play(wk, static_cast<s16>((round_open(wk->id) ? 32 : 36) + win_select(wk, 3)));
    field_limits(wk);
}

void Win_08000(WORK* wk) {
    // The finish matters on the first frame only. Later frames fall through to Win_06000, where
    // begin fails and the pose just animates.
    if (step(wk) != 0 || !(Round_Result & kSpecialFinish)) return Win_06000(wk);
    begin(wk);
    play(wk, 40);
    field_limits(wk);
}

void Win_12000(WORK* wk) {
    if (!begin(wk)) return Normal_normal_Winner(wk);
    play(wk, static_cast<s16>(32 + win_select(wk, 7)));
    // Inside the first-frame path, so the object is created once per pose.
    if (!round_open(wk->id)) effect_M2_init(wk, 1);
    field_limits(wk);
}

void Win_13000(WORK* wk) {
    if (!begin(wk)) return Normal_normal_Winner(wk);
    if (round_open(wk->id)) {
        play(wk, static_cast<s16>(32 + win_select(wk, 3)));
    } else if (((wk->id & 1) ? p2sw_0 : p1sw_0) & 0x1) {
        play(wk, 40);
        return;  // no edges on this frame
    } else {
        play(wk, static_cast<s16>(36 + win_select(wk, 3)));
    }
    field_limits(wk);
}

void Win_15000(WORK* wk) {
    if (!begin(wk)) return Normal_normal_Winner(wk);
    if (round_open(wk->id)) play(wk, static_cast<s16>(32 + win_select(wk, 3)));
    else play(wk, Win_15000_tbl[win_select(wk, 7)]);
    field_limits(wk);
}

void Win_02000(WORK* wk) {
    if (!begin(wk)) return Normal_normal_Winner(wk);
    // Drawn before the cases split, so the random stream advances equally whichever pose is
    // chosen. On a lit background the match-end poses are 36 to 39; elsewhere an odd draw gives 32
    // and an even one 38.
    const s16 r = win_select(wk, 3);
    // A background past the table reads 0.
    const s16 bg = bg_w.bg_index;
    const bool lit = bg >= 0 && bg < 18 && win_2000_tbl[bg] == 1;
    if (round_open(wk->id)) play(wk, 32);
    else if (lit) play(wk, static_cast<s16>(36 + r));
    else play(wk, (r & 1) ? 32 : 38);
    field_limits(wk);
}

void Win_04000(WORK* wk) {
    if (!begin(wk)) {
        // Animates whatever the step is, unlike animate_1_9.
        char_move(wk);
        field_limits(wk);
        return;
    }
    const s16 r = win_select(wk, 3);
    const s16 n = static_cast<s16>(32 + r);
    // An odd draw in an open match continues from the standing animation: cg_ix 12 with cgd_type 4
    // starts at record 12 / 4 + 2 = 5. The test for a positive cgd_type also guards that division.
    if (!round_open(wk->id)) {
        play(wk, static_cast<s16>(36 + r));
    } else if ((r & 1) && wk->now_koc == 0 && wk->char_index == 0 && wk->cgd_type > 0) {
        // Picks the stance up where the standing animation is.
        start(wk, 9, n, static_cast<s16>(wk->cg_ix / wk->cgd_type + 2));
    } else {
        play(wk, n);
    }
    field_limits(wk);
}

void Win_03000(WORK* wk) {
    if (begin(wk)) {
        const s16 r = win_select(wk, 15);
        if (round_open(wk->id)) {
            play(wk, Win_3000_tbl[r]);
        } else if (bg_w.stage == 7) {
            play(wk, 43);
        } else {
            play(wk, Win_3001_tbl[r]);
            // Four of the sixteen entries are 41; the mark tells later frames to hide the fighter
            // when that pose ends.
            if (Win_3001_tbl[r] == 41) win_rno[0] = 1;
        }
        field_limits(wk);
        return;
    }
    // Animates first, so the end test below sees this frame's cg_type. Clearing the mark makes the
    // hiding happen once.
    Normal_normal_Winner(wk);
    // The pose that leaves the screen ends hidden.
    if (win_rno[0] && wk->cg_type == 0xFF) {
        wk->disp_flag = 0;
        win_rno[0] = 0;
    }
}

// Defeats.

void Lose_00000(WORK* wk) {
    if (judges()) Judge_normal_loser(wk);
    else Normal_normal_Loser(wk);
}

// Character 8's defeat plays the plain poses by the same rules.
void Lose_10000(WORK* wk) { Lose_00000(wk); }

void Lose_20000(WORK* wk) {
    if (judges()) return Judge_normal_loser(wk);
    if (step(wk) != 0) return Normal_normal_Loser(wk);
    step(wk) = 1;
    // Comes before the loser_lies test, so a knocked-out loser still gets the object though no
    // pose starts. Step is already 1, which keeps it from being created again.
    if (!Extra_Break && !round_open(Winner_id)) effect_C1_init(wk);
    if (!loser_lies()) lose_pose(wk, static_cast<s16>(24 + (random_16() & 7)));
    field_limits(wk);
}

void Lose_30000(WORK* wk) {
    // A mask of 0 makes both poses fixed: 58 for the judges, 28 otherwise.
    if (judges()) defeat(wk, true, 58, 0);
    else defeat(wk, false, 28, 0);
}
