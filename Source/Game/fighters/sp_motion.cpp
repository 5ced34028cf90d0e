/*
 * Runs special moves as small state machines: a handler switches on the step in sub(wk) and goes
 * to another step when the animation reaches a frame whose type is a signal. Step 0 sets up the
 * animation and usually the motion record; later steps load rows into that record, or replace its
 * speeds with ones solved from the opponent's position, and the flight and floor helpers apply
 * them. A row is loaded before speeds are solved, so that the solved values are the ones left in
 * the record. What lasts between frames sits in the fighter's work: the step, the row counter and,
 * for the homing hops, pl09_dat_index.
 */
#include "Source/Game/fighters/sp_motion.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/fighters/sp_motion_steps.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"


const s16 mnd_em_tall[21][2] = {{28, 56}, {24, 44}, {24, 40}, {20, 32}, {24, 48}, {24, 40}, {28, 60},
                                {16, 44}, {32, 32}, {28, 24}, {20, 32}, {24, 40}, {24, 40}, {28, 56},
                                {24, 40}, {24, 40}, {24, 40}, {24, 40}, {24, 40}, {24, 40}, {0, 0}};
const s16 mnd_em_tall2[21][2] = {{28, 56}, {24, 44}, {24, 40}, {20, 32}, {24, 48}, {24, 40}, {28, 60},
                                 {16, 44}, {32, 32}, {28, 24}, {20, 32}, {24, 40}, {24, 40}, {28, 56},
                                 {24, 40}, {24, 40}, {24, 40}, {24, 40}, {24, 40}, {24, 40}, {0, 0}};
const s16 pl01_ddt_dat[20][2] = {{46, 11}, {32, 12}, {28, 13}, {16, 14}, {36, 15}, {16, 16}, {60, 17},
                                 {20, 18}, {24, 19}, {12, 20}, {16, 14}, {28, 13}, {28, 13}, {46, 11},
                                 {28, 13}, {24, 21}, {18, 22}, {52, 23}, {18, 16}, {38, 24}};
const s16 pl14_TRELMOK_dat[20] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 7, 6, 6, 4, 6, 14, 15, 16, 17, 18};
const s16 klm_em_tall[20][2] = {{24, 16}, {28, 16}, {16, 16}, {16, 16}, {20, 16}, {20, 16}, {18, 16},
                                {18, 16}, {28, 16}, {25, 16}, {16, 16}, {16, 16}, {16, 16}, {24, 16},
                                {16, 16}, {16, 16}, {16, 16}, {24, 16}, {20, 16}, {20, 16}};
const s16 homing_kop[2][4] = {{1, 14, 0, 2}, {0, 14, 0, 2}};
const s16 homing_hos[2][20][2] = {
    {{0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128},
     {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}, {0, 128}},
    {{24, 86}, {28, 68}, {16, 62}, {16, 52}, {20, 72}, {20, 58}, {18, 82}, {18, 52}, {28, 45}, {25, 42},
     {16, 52}, {16, 62}, {16, 62}, {24, 86}, {16, 62}, {16, 62}, {16, 62}, {24, 86}, {20, 58}, {20, 72}}};

s16 stop_count[2];

using namespace sp_motion;

namespace {

// Aims at the point `tx` in front of the opponent, `ty` high, in `tm`
// frames with both axes decelerating onto it.
void aim_at_opponent(WORK* wk, s16 tx, s16 ty, s16 tm) {
    const s16 ex = X(&em(wk));
    wk->mvxy.a[0].sp = 0;
    // The point lies on the fighter's side of an opponent it faces. With the opponent at 500 and
    // tx 28, a set rl_flag (facing rising x) gives 472 and a clear one 528.
    cal_delta_speed(wk, tm, static_cast<s16>(wk->rl_flag ? ex - tx : ex + tx), ty, kCalModeDecelerate,
                    kCalModeDecelerate);
    along_facing(wk);
}

void ulverank(WORK* wk, const s16 (&table)[21][2]) {
    switch (sub(wk)) {
    case 0: {
        faced_start(wk);
        start_row(wk, row(wk).data_ix);
        const s16* t = table[em_char(wk)];
        aim_at_opponent(wk, t[0], t[1], row(wk).r_no);
        return;
    }
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        sub(wk) = 2;
        add_mvxy_speed(wk);
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3: char_move(wk); return;
    default: return;
    }
}

// Steps of the air moves of character 18 that run on along the floor: the
// next row on type 20, a stop to `stop_step` on type 21.
void floor_rows(WORK* wk, s16 stop_step) {
    ground_amc(wk);
    if (took(wk, kMark)) {
        next_row(wk);
    } else if (took(wk, kStop)) {
        reset_mvxy_data(wk);
        sub(wk) = stop_step;
    }
}

// A frame of type 0x40 or 0xFF ends the run (the type stays): step `to`,
// no horizontal motion.
void phase_end(WORK* wk, s16 to) {
    if (wk->cg_type != kFree && wk->cg_type != kEnd) return;
    sub(wk) = to;
    stop_x(wk);
}

// The motion row's vertical acceleration, false when the set lacks it.
bool row_y_acceleration(WORK* wk, u32 r, s32* out) {
    // With no summary or no table the count is 0, so every row is refused.
    const u32 rows = wk->charset_summary && wk->move_xy_table ? wk->charset_summary->rows[kMvxyWord] : 0;
    if (r >= rows) {
        flLogOut("data error: charset %u: motion row %u past mvxy (%u rows)\n", wk->charset_id, r, rows);
        return false;
    }
    s16 v;
    // The fifth of a row's six values: row 10 reads element 10 * 6 + 4 = 64. The shift then
    // multiplies it by 256, so -96 becomes -24576.
    std::memcpy(&v, wk->move_xy_table + r * kRowValues + 4, sizeof v);
    *out = static_cast<s32>(static_cast<u32>(static_cast<s32>(v)) << 8);
    return true;
}

// Character 18's bounce off the field edge it dashed into.
bool airdash_wall(WORK* wk) {
    if (!kabe_check3(wk)) return false;
    // The turn comes before the placement, which picks the edge by the new facing: a fighter that
    // dashed right now has rl_flag 0 and is put at r_limit2 + 192, so a limit of 800 gives 992.
    wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1);
    const BG_LAYER& layer = bg_w.bgw[1];
    xy_set_pos(wk->xyz[0], static_cast<s16>(wk->rl_flag ? layer.l_limit2 - kScreenHalf : layer.r_limit2 + kScreenHalf));
    set_char_move_init(wk, 5, 65);
    sub(wk) = 5;
    wk->cg_type = 0;
    effect_I3_init(wk, 4);
    return true;
}

}  // namespace

void Att_ULVERANK(WORK* wk) { ulverank(wk, mnd_em_tall); }
void Att_ULVERANK2(WORK* wk) { ulverank(wk, mnd_em_tall2); }

void Att_EX__K_L_M(WORK* wk) {
    switch (sub(wk)) {
    case 0: {
        faced_start(wk);
        start_row(wk, row(wk).r_no);
        const s16* t = klm_em_tall[em_char(wk)];
        aim_at_opponent(wk, t[0], t[1], 8);
        return;
    }
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        sub(wk) = 2;
        add_mvxy_speed(wk);
        wk->mvxy.kop[1] = 2;
        return;
    case 2:
        if (fly(wk, 3)) {
            if (took(wk, kMark)) next_row(wk);
        } else {
            // On landing fly has already moved the step to 3. land_fix clears the vertical speed
            // and acceleration but keeps the horizontal ones, so step 3 runs on along the floor.
            land_fix(wk);
        }
        return;
    case 3:
        // Unlike the other air moves of character 18, type 21 does not stop it.
        ground_amc(wk);
        if (took(wk, kMark)) next_row(wk);
        phase_end(wk, 4);
        return;
    default: char_move(wk); return;
    }
}

void Att_PL01_DDT(WORK* wk) {
    switch (sub(wk)) {
    case 0: grounded_start(wk, row(wk).data_ix); return;
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        next_row(wk);
        sub(wk) = 2;
        // Solved after next_row, so that the table decides the rise: against character 0 it aims
        // at height 46 in r_no frames, and a catch frame in flight then takes row 11.
        cal_initial_speed_y(wk, row(wk).r_no, pl01_ddt_dat[em_char(wk)][0]);
        return;
    case 2:
        if (fly(wk, 3)) catch_row(wk, pl01_ddt_dat[em_char(wk)][1]);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void mvxy_table_reader(WORK* wk) {
    PLW& p = me(wk);
    if (took(wk, kTurn)) {
        next_row(wk);
        // The tables hold two rows: later hops repeat the second.
        const u16 ix = p.pl09_dat_index > 1 ? 1 : p.pl09_dat_index;
        const s16* k = homing_kop[ix];
        const s16* h = homing_hos[ix][em_char(wk)];
        const s16 x = X(wk), ex = X(&em(wk));
        s16 tx;
        if (k[0] == 1) {
            // Mode 1 aims halfway: from x 100 with the opponent at 300, at 200.
            tx = static_cast<s16>(x + (ex - x) / 2);
        } else {
            // Mode 0 stops h[0] short of the opponent: from 100 towards 300 with an offset of 28,
            // at 272.
            tx = static_cast<s16>(ex > x ? ex - h[0] : ex + h[0]);
            const bool away = wk->rl_flag ? ex < x : ex > x;
            // An opponent behind must not turn the hop backwards, so the target is mirrored about
            // the fighter: from x 100, 272 becomes -72, the same 172 away but in front.
            if (away) tx = static_cast<s16>(2 * x - tx);
        }
        wk->mvxy.a[0].sp = 0;
        cal_initial_speed(wk, k[1], tx, h[1]);
        p.pl09_dat_index = 1;
        along_facing(wk);
        // Advanced rather than set, because the reader is called in steps 1 and 2: a signal leads
        // from 1 to 2 or from 2 to 3, and both of those fly.
        ++sub(wk);
        add_mvxy_speed(wk);
    } else if (took(wk, kMark)) {
        next_row(wk);
        ++sub(wk);
        add_mvxy_speed(wk);
    }
}

void Att_PALTEMIRO_EX(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        // Picks the first hop's aim, 0 for halfway and anything higher for the point in front of
        // the opponent; data_ix is where the row counter starts.
        me(wk).pl09_dat_index = static_cast<u16>(row(wk).r_no);
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        return;
    case 1:
        char_move(wk);
        mvxy_table_reader(wk);
        return;
    case 2:
        mvxy_table_reader(wk);
        jumping_union_process(wk, 3);
        return;
    case 3:
        // Type 1 switches between steps 3 and 4. Step 4 animates without running the flight, so
        // the fighter hangs in the air until the next type 1. Landing leads to the same step 4.
        if (took(wk, kTakeOff)) {
            sub(wk) = 4;
            return;
        }
        jumping_union_process(wk, 4);
        return;
    case 4:
        char_move(wk);
        if (took(wk, kTakeOff)) sub(wk) = 3;
        return;
    default: return;
    }
}

void Att_SP_MORTEKDAMA(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        next_row(wk);
        sub(wk) = 2;
        return;
    case 2:
        if (took(wk, kMark)) next_row(wk);
        if (took(wk, kTakeOff)) {
            sub(wk) = 3;
            return;
        }
        jumping_union_process(wk, 3);
        return;
    case 3:
        char_move(wk);
        if (took(wk, kMark)) next_row(wk);
        else if (took(wk, kTakeOff)) sub(wk) = 2;
        return;
    default: return;
    }
}

s32 get_lever_dir(WORK* wk) {
    if (wk->work_id != 1) {
        const EFF_WORK* e = reinterpret_cast<const EFF_WORK*>(wk);
        const CMD_WORK* c = plw[e->master_id & 1].cp;
        return c ? c->lever_dir : 0;
    }
    const PLW& p = me(wk);
    if (p.py && p.py->flag) return 0;
    return p.cp ? p.cp->lever_dir : 0;
}

s32 kabe_check3(WORK* wk) {
    // The sum is 2 in two cases: facing right (1) with micchaku_flag 1, or facing left (0) with
    // micchaku_flag 2. The flag must therefore name the edge the fighter faces.
    return get_lever_dir(wk) == 1 && height_of(wk) >= 33 && wk->rl_flag + me(wk).micchaku_flag == 2;
}

void Att_AIRDASH(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        faced_start(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        // Tested before moving, and left at once on a bounce, so that the dash's speed can't carry
        // the fighter on from the edge it was just set to.
        if (airdash_wall(wk)) return;
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
        if (took(wk, kTurn)) {
            start_row(wk, row(wk).data_ix);
            sub(wk) = 3;
        } else if (took(wk, kAdd)) {
            add_next_row(wk);
        } else if (took(wk, kMark)) {
            next_row(wk);
        }
        return;
    case 3:
        jumping_union_process(wk, 4);
        // Runs after the flight, so a bounce overrides the step chosen there.
        airdash_wall(wk);
        return;
    case 4: char_move(wk); return;
    case 5:
        char_move(wk);
        if (took(wk, kEnd)) sub(wk) = 6;
        return;
    case 6:
        // Back to the dash with the speeds cleared and the first row again, but without a call to
        // face, so it goes off in the direction the bounce turned it.
        sub(wk) = 1;
        char_move_cmj4(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    default: return;
    }
}

void Att_KUUCHUUHISSATU(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        anim(wk);
        start_row(wk, row(wk).r_no);
        [[fallthrough]];
    case 1:
        if (!fly(wk, 2)) land_fix(wk);
        else if (took(wk, kMark)) next_row(wk);
        return;
    case 2:
        floor_rows(wk, 3);
        // The step is read after floor_rows, which may already have set 3. The result is 3 or 4,
        // and both just play the animation.
        phase_end(wk, static_cast<s16>(sub(wk) + 1));
        return;
    default: char_move(wk); return;
    }
}

void Att_AIR_P_U_N(WORK* wk) {
    switch (sub(wk)) {
    case 0: {
        sub(wk) = 1;
        anim(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        s32 fall;
        // A d[1] of 0 or more means the motion the fighter came in with does not pull it down, so
        // it takes the fall of row 10; a motion that already pulls down keeps its own.
        if (wk->mvxy.d[1].sp >= 0 && row_y_acceleration(wk, 10, &fall)) {
            wk->mvxy.d[1].sp = fall;
            wk->mvxy.kop[1] = 0;
        }
        return;
    }
    case 1:
        char_move(wk);
        // The type-1 frame stays for the frame's other readers.
        if (wk->cg_type == kTakeOff) sub(wk) = 2;
        else if (took(wk, kMark)) next_row(wk);
        return;
    case 2:
        if (!fly(wk, 3)) return;
        if (took(wk, kMark)) add_next_row(wk);
        else if (took(wk, kTurn)) start_row(wk, row(wk).data_ix);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_SA__K_L_M(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        anim(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        start_counter(wk);
        sub(wk) = 2;
        return;
    case 2:
    case 4:
        if (!fly(wk, static_cast<s16>(sub(wk) + 1))) land_fix(wk);
        else if (took(wk, kMark)) next_row(wk);
        return;
    case 3: {
        floor_rows(wk, 5);
        if (took(wk, kTurn)) {
            sub(wk) = 4;
            next_row(wk);
            const WORK& e = em(wk);
            xy_set_pos(wk->xyz[0], X(&e));
            // The fighter appears at the opponent's x, 224 below its height but not under the
            // floor: an opponent at 300 gives 76, one at 100 gives -124 and so 0.
            const s16 y = static_cast<s16>(height_of(&e) - 224);
            xy_set_pos(wk->xyz[1], y < 0 ? 0 : y);
        }
        phase_end(wk, 5);
        return;
    }
    default: char_move(wk); return;
    }
}
