/*
 * Runs attack moves frame by frame, mostly those tied to the gauge or to life. Each Att_ function
 * is called again every frame and keeps its place in the sub-state sub(wk): 0 sets the move up,
 * later values advance the animation, and marks in cg_type trigger the next step. Several moves
 * end in jumping_union_process for the fall. Some write the side's gauge record directly, changing
 * the drain of the timed art that sa_gauge.cpp runs.
 */
#include "Source/Game/fighters/sp_gauge_moves.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/fighters/dm_motion.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/fighters/sp_steps.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_y_sitei.h"

using namespace sp_steps;

// Life per frame for marks 20, 22, 24, 26 and 28; the last one stops the filling.
const s16 glap_table[5] = {1, 2, 3, 4, 0};
// Entry is 1 where the index has at least two of its three bits set, meaning two or more buttons
// held.
const u8 pl08_hcs_tbl[8] = {0, 0, 0, 1, 0, 1, 1, 1};
const s16 lgix_table[8] = {0, 1, 2, 3, 3, 4, 4, 5};
const u8 kolmerast_stand_by[2][8] = {{24, 25, 26, 27, 28, 29, 30, 30}, {31, 32, 33, 34, 35, 34, 33, 31}};
// Each row holds the three old_pos values, then scr_mv_x, scr_mv_y and direction, as
// place_kolmerast reads them.
const s16 kolmerast_pos_hosei[4][6] = {
    {8, 112, 2, 4, 64, 48}, {48, 104, -2, 40, 52, 96}, {-48, 100, 2, -40, 56, 144}, {-8, 96, -2, 0, 24, 192}};
const s16 kolmerast_pos_hosei2[8][6] = {{72, 100, 2, 68, 80, 48},  {32, 132, -2, 32, 56, 96},
                                        {8, 112, 2, 4, 76, 144},   {-32, 130, -2, -32, 52, 192},
                                        {-64, 100, 2, -64, 78, 48}, {16, 144, -2, 16, 96, 96},
                                        {-8, 144, 2, -8, 96, 144}, {0, 160, -2, 0, 104, 192}};

s16 get_life_add_point(s16 num, s16 ori_add) {
    // Other marks keep the rate already running. Mark 24 gives (24 - 20) / 2 = 2, so 3 points a
    // frame.
    if (num < 20 || num > 28) return ori_add;
    return glap_table[(num - 20) / 2];
}

namespace {

constexpr s32 kHalfPixelDown = -32768;   // -0.5 pixel per frame per frame
constexpr s32 kThreeEighthsDown = -24576;  // -0.375

// Frame effect of character 9's animations: its projectiles take places.
s32 place_kolmerast(WORK* wk, s16 data) {
    const int kind = data ? 1 : 0;
    const int n = data ? 5 : 3;
    // Each projectile takes one draw from the shared random_16 stream, so the number and order of
    // these calls affect later draws.
    for (int i = 0; i < n; ++i) effect_13_init(wk, kolmerast_stand_by[kind][random_16() & 7]);
    int placed = 0;
    for (s16 ix = 0; ix < 8 && placed < n; ++ix) {
        WORK* tmw = nullptr;
        // Slots that are empty or hold another kind of projectile are skipped without using up a
        // row: rows follow placed, not ix.
        if (!get_my_shell_ix(wk, ix, &tmw) || tmw->type < 24 || tmw->type > 59) continue;
        const s16* r = data ? kolmerast_pos_hosei2[placed] : kolmerast_pos_hosei[placed];
        tmw->old_pos[0] = r[0];
        tmw->old_pos[1] = r[1];
        tmw->old_pos[2] = r[2];
        tmw->scr_mv_x = r[3];
        tmw->scr_mv_y = r[4];
        tmw->direction = r[5];
        ++placed;
    }
    return 0;
}

// Flight to the camera centre: in the car game higher and with the camera
// held up.
void selvir_start(WORK* wk) {
    const bool car = Bonus_Game_Flag == kCarGame;
    face(wk);
    play5(wk, row(wk).char_ix);
    if (car) {
        // The car game takes its own branch of sub-states, 10 to 12, which joins the normal one
        // again at 4.
        sub(wk) = 10;
        cal_all_speed_data(wk, 20, get_center_position(), 80, 1, 2);
    } else {
        sub(wk) = 1;
        cal_all_speed_data(wk, 20, get_center_position(), 40, 1, 1);
    }
    // The horizontal speed and acceleration are turned round together; changing only one would
    // make the flight brake or bend back.
    if (!wk->rl_flag) {
        wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
        wk->mvxy.d[0].sp = -wk->mvxy.d[0].sp;
    }
    effect_I3_init(wk, 3);
    // The height is stored because Att_SELVIR raises it by 2 each frame and passes it on again.
    if (car) {
        me(wk).korvane_pos = 88;
        Bg_Y_Sitei(1, me(wk).korvane_pos);
    }
}

void take_off_falling(WORK* wk, s32 fall) {
    sub(wk) = 4;
    wk->mvxy.d[1].sp = fall;
    add_mvxy_speed(wk);
}

void ground_motion(WORK* wk) {
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}

// The fighter's own current attack as the damage it takes.
void hit_self(WORK* wk) {
    PLW& p = me(wk);
    wk->routine_no[1] = 1;
    wk->routine_no[2] = 91;
    wk->routine_no[3] = 0;
    wk->dm_vital = 0;
    // Leaves exactly one frame's drain in the bar, so the next step of timed_art brings it to 0
    // and ends the running art.
    if (p.sa) p.sa->gauge.i = p.sa->dtm * p.sa->dtm_mul;
    // The car game takes the direction opposite to the fighter's own facing instead of the
    // opponent's.
    wk->dm_rl = Bonus_Game_Flag == kCarGame ? static_cast<s8>(!wk->rl_flag) : em(wk).wu.rl_flag;
    wk->dm_attlv = wk->att.level;
    wk->dm_impact = wk->att.impact;
    wk->dm_dir = wk->dir_atthit;
    wk->dm_stop = 1;
    wk->dm_quake = 1;
    wk->dm_weight = wk->weight_level;
    wk->dm_butt_type = wk->att.but_ix;
    wk->dm_zuru = wk->att_zuru;
    wk->dm_attribute = wk->at_attribute;
    wk->dm_ten_ix = wk->at_ten_ix;
    wk->dm_koa = wk->at_koa;
    wk->hm_dm_side = wk->att.dmg_mark;
    wk->dm_work_id = wk->work_id;
    // Kind 0 has a hit gain of 0 for every character, so this blow fills neither gauge.
    wk->dm_arts_point = 0;
    wk->dm_kind_of_waza = wk->kind_of_waza;
    wk->dm_nodeathattack = wk->no_death_attack;
    wk->dm_jump_att_flag = wk->jump_att_flag;
    wk->dm_exdm_ix = p.exdm_ix;
    wk->dm_plnum = p.player_number;
    wk->meoshi_hit_flag = 1;
}

}  // namespace

s32 set_kolmerast(WORK* wk, s16 data) { return place_kolmerast(wk, data); }

void Att_RESURRECTION(WORK* wk) {
    PLW& p = me(wk);
    p.scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        // For this move direction holds the life gained per frame, so it starts at 0 and is
        // cleared again when the filling ends.
        wk->direction = 0;
        reset_mvxy_data(wk);
        play5(wk, row(wk).char_ix);
        round_slow_flag = 0;
        p.resurrection_resv = 0;
        break;
    case 1:
        char_move(wk);
        if (wk->cg_type != 0) {
            wk->direction = get_life_add_point(wk->cg_type, wk->direction);
            // Consumed here so that a mark sets the rate once; the rate then stays until the next
            // mark.
            wk->cg_type = 0;
        }
        wk->vital_new = static_cast<s16>(wk->vital_new + wk->direction);
        // Caps the life at the maximum, treating a negative maximum as 0, and only then lets the
        // fighter fall.
        if (wk->vital_new >= wk->vitality) {
            wk->vital_new = wk->vitality < 0 ? 0 : wk->vitality;
            wk->mvxy.d[1].sp = kHalfPixelDown;
            wk->direction = 0;
            sub(wk) = 2;
            char_move_cmja(wk);
        }
        break;
    case 2: jumping_union_process(wk, 3); break;
    default: char_move(wk); break;
    }
}

// Two paths share this function: 1, 2, 3 normally and 10, 11, 12 in the car game. Both go on to 4
// for the fall.
void Att_SELVIR(WORK* wk) {
    PLW& p = me(wk);
    wk->swallow_no_effect = 1;
    switch (sub(wk)) {
    case 0: selvir_start(wk); break;
    case 1:
    case 10:
        if (setup_kuzureochi(wk)) break;
        char_move(wk);
        // Steps from 1 to 2 or from 10 to 11, so one line serves both paths.
        if (took(wk, 20)) ++sub(wk);
        break;
    case 2:
        // A reserved resurrection cuts the flight short: motion is cleared at once and the fall
        // begins from sub-state 3.
        if (p.resurrection_resv) {
            set_char_move_init2(wk, 5, 60, 8, 1);
            reset_mvxy_data(wk);
            sub(wk) = 3;
            break;
        }
        char_move(wk);
        ground_motion(wk);
        if (took(wk, 30)) {
            sub(wk) = 3;
            reset_mvxy_data(wk);
        }
        break;
    case 3:
    case 12:
        char_move(wk);
        if (took(wk, 20)) take_off_falling(wk, kThreeEighthsDown);
        break;
    case 4: jumping_union_process(wk, 5); break;
    case 11:
        p.korvane_pos = static_cast<s16>(p.korvane_pos + 2);
        char_move(wk);
        ground_motion(wk);
        if (took(wk, 30)) {
            sub(wk) = 12;
            reset_mvxy_data(wk);
        }
        Bg_Y_Sitei(1, p.korvane_pos);
        break;
    default: char_move(wk); break;
    }
}

void Att_TALVORZEMPAGAN(WORK* wk) {
    me(wk).scr_pos_set_flag = 0;
    if (sub(wk) == 0) {
        common_start(wk);
        return;
    }
    char_move(wk);
    // Only in this one animation does the lgp count matter; everything else moves at normal pace.
    if (wk->now_koc != 8 || wk->char_index != 13) return;
    const CMD_WORK* cp = me(wk).cp;
    const s16 lgp = cp ? cp->lgp : 0;
    // Extra animation steps within this frame: an lgp of 7 reads entry 3 and gives 3, so four
    // steps in all. Values outside 0..13 give 5, and a missing command record gives 0.
    const s16 extra = lgp >= 0 && lgp < 14 ? lgix_table[lgp / 2] : 5;
    for (s16 i = 0; i < extra; ++i) char_move(wk);
}

void Att_PL08_HEALING(WORK* wk) {
    PLW& p = me(wk);
    p.scr_pos_set_flag = 0;
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        play5(wk, row(wk).char_ix);
        return;
    }
    char_move(wk);
    if (wk->cmwk[0] != 0 && p.cp) {
        // Moves two groups of three button bits down to bits 0..2 and 4..6. 0x030 gives 3 and
        // counts, while 0x110 has one button in each group and does not.
        const u16 held = static_cast<u16>((p.cp->sw_now & 0x770) >> 4);
        if (pl08_hcs_tbl[held & 7] || pl08_hcs_tbl[(held >> 4) & 7]) {
            // Cleared so that holding the buttons triggers the jump in the animation once, not
            // every frame.
            wk->cmwk[0] = 0;
            char_move_cmms(wk);
        }
    }
    // The mark is not consumed, so life is added on each frame it stands, but no longer once the
    // round is decided.
    if (!pcon_dp_flag) {
        if (wk->cg_type == 20) wk->vital_new = static_cast<s16>(wk->vital_new + 1);
        else if (wk->cg_type == 22) wk->vital_new = static_cast<s16>(wk->vital_new + 2);
        else if (wk->cg_type == 24) wk->vital_new = static_cast<s16>(wk->vital_new + 3);
    }
    // Reaching the maximum exactly does not set sa_healing; only going over it does.
    if (wk->vital_new > wk->vitality) {
        wk->vital_new = wk->vitality;
        p.sa_healing = 1;
    }
}

void Att_PL09_EX_KOLMERAST(WORK* wk) {
    PLW& p = me(wk);
    p.scr_pos_set_flag = 0;
    if (sub(wk) == 0) {
        common_start(wk);
        // Doubles the drain of the timed art; timed_art puts the multiplier back to 1 when the
        // time is used up.
        if (p.sa) p.sa->dtm_mul = 2;
        return;
    }
    char_move(wk);
}

void Att_PL09_EX_BRANTOVEL(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        reset_mvxy_data(wk);
        wk->mvxy.index = static_cast<u16>(row(wk).r_no);
        // The timed art drains sixteen times as fast from here on, so this move uses up most of
        // its remaining time.
        if (p.sa) p.sa->dtm_mul = 16;
        break;
    case 1:
        char_move(wk);
        if (took(wk, 20)) {
            start_next_row(wk);
            sub(wk) = 2;
            add_mvxy_speed(wk);
        }
        break;
    case 2: jumping_union_process(wk, 3); break;
    default: char_move(wk); break;
    }
}

void Att_PL12_BONUS_STAGE(WORK* wk) {
    me(wk).scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        // Old signals are cleared first, since a leftover cmwk[7] would cause the jump in
        // sub-state 2 too early.
        wk->cmwk[6] = wk->cmwk[7] = 0;
        play5(wk, wk->char_index);
        break;
    case 1:
        char_move(wk);
        // The type stays for the ball game's object.
        if (wk->cg_type == 20) sub(wk) = 2;
        break;
    case 2:
        // Set from outside this function; clearing it makes each signal advance the animation
        // once.
        if (wk->cmwk[7]) {
            char_move_cmj4(wk);
            wk->cmwk[7] = 0;
        }
        jumping_union_process(wk, 3);
        break;
    default: char_move(wk); break;
    }
}

void Att_PL17_AT2(WORK* wk) {
    if (sub(wk) == 0) {
        common_start(wk);
        return;
    }
    char_move(wk);
    if (took(wk, 10)) effect_L8_init(wk);
}

void Att_PL18_TOSKAMER(WORK* wk) {
    me(wk).scr_pos_set_flag = 0;
    if (sub(wk) == 0) {
        common_start(wk);
        return;
    }
    char_move(wk);
    // On mark 50 the move turns into a hit on the fighter itself, which also cuts its timed art
    // short.
    if (took(wk, 50)) hit_self(wk);
}

void Att_METAMORPHOSE(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        start_facing_landed(wk);
        reset_mvxy_data(wk);
        p.metamorphose = 0;
        p.metamor_over = 0;
        // The car game is tested first so that the effect is not created there. If it is refused
        // or fails, another animation plays in sub-state 9, which only runs the animation and
        // never reaches the switch below.
        if (Bonus_Game_Flag != kCarGame && effect_K7_init(wk) == 0) {
            play5(wk, row(wk).char_ix);
        } else {
            play5(wk, static_cast<s16>(row(wk).char_ix + 2));
            sub(wk) = 9;
        }
        break;
    case 1:
        char_move(wk);
        // The transformation controller reads the type in this frame too.
        if (wk->cg_type == 20) {
            // Hands over to routine 32 at sub-state 1, past its sub-state 0.
            wk->routine_no[2] = 32;
            sub(wk) = 1;
        }
        break;
    default: char_move(wk); break;
    }
}
