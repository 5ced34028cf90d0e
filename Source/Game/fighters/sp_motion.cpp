#include "Source/Game/fighters/sp_motion.h"

#include <cstring>

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sp_own.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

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

namespace {


// Frame types the moves' data signals with.
constexpr u8 kTakeOff = 1, kCling = 10, kMark = 20, kStop = 21, kAdd = 25, kWallRun = 26, kTurn = 30,
             kFlatRow = 30, kLeap = 35, kHalt = 40, kBack = 50, kSkip = 60, kRun = 70, kRunEnd = 71,
             kRushStop = 88, kFree = 0x40, kEnd = 0xFF;
constexpr u32 kMvxyWord = 11, kCataWord = 19, kRowValues = 6;
// The wall lines from the camera centre: the screen edge, the cling line.
constexpr s16 kScreenHalf = 192, kClingLine = 142;

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
WORK& em(const WORK* wk) { return plw[(wk->id + 1) & 1].wu; }
s16& sub(WORK* wk) { return wk->routine_no[3]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
// The opponent's character, as a table index.
s16 em_char(const WORK* wk) {
    const s16 ch = plw[(wk->id + 1) & 1].player_number;
    return ch >= 0 && ch < 20 ? ch : 0;
}

// A move entered without a selected row plays row 0.
constexpr PLW_ATTACK_SELECT kNoRow{};
const PLW_ATTACK_SELECT& row(const WORK* wk) {
    const PLW_ATTACK_SELECT* as = me(wk).as;
    return as ? *as : kNoRow;
}

bool took(WORK* wk, u8 t) {
    if (wk->cg_type != t) return false;
    wk->cg_type = 0;
    return true;
}
void face(WORK* wk) { wk->rl_flag = wk->rl_waza; }
void anim(WORK* wk) { set_char_move_init(wk, 5, row(wk).char_ix); }
void common_start(WORK* wk) {
    sub(wk) = 1;
    face(wk);
    hoken_muriyari_chakuchi(wk);
    anim(wk);
}
// Step 0 of the moves that land, face and stop before the counter and the
// animation.
void grounded_start(WORK* wk, s16 counter) {
    sub(wk) = 1;
    hoken_muriyari_chakuchi(wk);
    face(wk);
    reset_mvxy_data(wk);
    wk->mvxy.index = static_cast<u16>(counter);
    anim(wk);
}

u16& counter(WORK* wk) { return wk->mvxy.index; }
void start_row(WORK* wk, s16 r) { setup_mvxy_data(wk, static_cast<u32>(static_cast<u16>(r))); }
void start_counter(WORK* wk) { setup_mvxy_data(wk, counter(wk)); }
void next_row(WORK* wk) {
    start_counter(wk);
    ++counter(wk);
}
void add_next_row(WORK* wk) {
    const u16 r = counter(wk);
    add_to_mvxy_data(wk, r);
    counter(wk) = static_cast<u16>(r + 1);
}
// The next row on the floor: its vertical part dropped.
void next_row_flat(WORK* wk) {
    next_row(wk);
    WORK_MVXY& m = wk->mvxy;
    m.kop[1] = 0;
    m.d[1].sp = 0;
    m.a[1].sp = 0;
}
void stop_x(WORK* wk) { wk->mvxy.a[0].sp = wk->mvxy.d[0].sp = 0; }
// The solvers answer in stage x; the motion runs along the facing.
void along_facing(WORK* wk) {
    if (wk->rl_flag) return;
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = static_cast<s32>(0u - static_cast<u32>(m.a[0].sp));
    m.d[0].sp = static_cast<s32>(0u - static_cast<u32>(m.d[0].sp));
}
// Moves by the speed along `rl` rather than the facing.
void move_along(WORK* wk, s16 rl) {
    const u32 dx = static_cast<u32>(wk->mvxy.a[0].sp);
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(wk->xyz[0].cal) + (rl ? dx : 0u - dx));
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(wk->xyz[1].cal) + static_cast<u32>(wk->mvxy.a[1].sp));
}
void land_fix(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    if (m.kop[0] == 2) m.kop[0] = 1;
    m.a[1].sp = m.d[1].sp = 0;
}
// Airborne motion to `to`; true while still in the air.
bool fly(WORK* wk, s16 to) {
    const s16 was = sub(wk);
    jumping_union_process(wk, to);
    return sub(wk) == was;
}
// A throw's catch box by the opponent: a frame with one takes row `r`. A
// row the set's catch table lacks keeps the box it has.
void catch_row(WORK* wk, s16 r) {
    if (wk->cg_ja.caix == 0) return;
    const CharsetSummary* s = wk->charset_summary;
    if (!wk->catch_adrs || !s || r < 0 || static_cast<u32>(r) >= s->rows[kCataWord]) {
        if (first_bad_entry(wk, kCatchRow, r))
            flLogOut("data error: fighter %d character %d: catch row %d past cata (%u rows)\n", wk->id,
                     me(wk).player_number, r, s ? s->rows[kCataWord] : 0u);
        return;
    }
    wk->cg_ja.caix = static_cast<u16>(r);
    wk->h_cat = wk->catch_adrs + r;
}

// Aims at the point `tx` in front of the opponent, `ty` high, in `tm`
// frames with both axes decelerating onto it.
void aim_at_opponent(WORK* wk, s16 tx, s16 ty, s16 tm) {
    const s16 ex = X(&em(wk));
    wk->mvxy.a[0].sp = 0;
    cal_delta_speed(wk, tm, static_cast<s16>(wk->rl_flag ? ex - tx : ex + tx), ty, kCalModeDecelerate,
                    kCalModeDecelerate);
    along_facing(wk);
}

void ulverank(WORK* wk, const s16 (&table)[21][2]) {
    switch (sub(wk)) {
    case 0: {
        sub(wk) = 1;
        face(wk);
        anim(wk);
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

// Animate, move, accelerate; the order the rushes of characters 18 and 19
// use.
void ground_amc(WORK* wk) {
    char_move(wk);
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}
// Animate, accelerate, move.
void ground_acm(WORK* wk) {
    char_move(wk);
    cal_mvxy_speed(wk);
    add_mvxy_speed(wk);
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
    const u32 rows = wk->charset_summary && wk->move_xy_table ? wk->charset_summary->rows[kMvxyWord] : 0;
    if (r >= rows) {
        flLogOut("data error: charset %u: motion row %u past mvxy (%u rows)\n", wk->charset_id, r, rows);
        return false;
    }
    s16 v;
    std::memcpy(&v, wk->move_xy_table + r * kRowValues + 4, sizeof v);
    *out = static_cast<s32>(static_cast<u32>(static_cast<s32>(v)) << 8);
    return true;
}

// The rush of character 6 on steps 1 and 4 after its type tests.
void hashiri_move(WORK* wk) {
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}
// Types 40, 30 and 20 of character 6's rush; true when one was taken.
bool hashiri_rows(WORK* wk) {
    if (took(wk, kHalt)) {
        reset_mvxy_data(wk);
    } else if (took(wk, kTurn)) {
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        next_row(wk);
        sub(wk) = 2;
    } else if (took(wk, kMark)) {
        next_row(wk);
    } else {
        return false;
    }
    return true;
}

// Steps 1 to 3 of character 19's rushes.
void pl20_rush(WORK* wk) {
    switch (sub(wk)) {
    case 1:
        ground_amc(wk);
        if (took(wk, kLeap)) {
            next_row(wk);
            sub(wk) = 2;
        } else if (took(wk, kTurn)) {
            start_row(wk, row(wk).data_ix);
            counter(wk) = static_cast<u16>(row(wk).data_ix + 1);
            sub(wk) = 2;
        } else if (took(wk, kAdd)) {
            add_next_row(wk);
        } else if (took(wk, kMark)) {
            next_row(wk);
        }
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3:
        char_move(wk);
        if (took(wk, kMark)) {
            next_row(wk);
            sub(wk) = 1;
        }
        return;
    default: return;
    }
}

// Character 18's bounce off the field edge it dashed into.
bool airdash_wall(WORK* wk) {
    if (!kabe_check3(wk)) return false;
    wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1);
    const BG_LAYER& layer = bg_w.bgw[1];
    xy_set_pos(wk->xyz[0], static_cast<s16>(wk->rl_flag ? layer.l_limit2 - kScreenHalf : layer.r_limit2 + kScreenHalf));
    set_char_move_init(wk, 5, 65);
    sub(wk) = 5;
    wk->cg_type = 0;
    effect_I3_init(wk, 4);
    return true;
}

// The standing step of the slide-and-jump moves: type 20 jumps to `jump`,
// type 30 slides to `slide` on the row without its rise; either takes off.
void stand(WORK* wk, s16 jump, s16 slide_step) {
    const s16 was = sub(wk);
    char_move(wk);
    if (took(wk, kMark)) {
        next_row(wk);
        sub(wk) = jump;
    } else if (took(wk, kFlatRow)) {
        next_row_flat(wk);
        sub(wk) = slide_step;
    }
    if (sub(wk) != was) add_mvxy_speed(wk);
}
// Their slide: type 20 jumps to `jump`, 21 stops and stands at `stand_step`,
// 30 the next flat row.
void slide(WORK* wk, s16 jump, s16 stand_step) {
    ground_acm(wk);
    if (took(wk, kMark)) {
        next_row(wk);
        sub(wk) = jump;
    } else if (took(wk, kStop)) {
        reset_mvxy_data(wk);
        sub(wk) = stand_step;
    } else if (took(wk, kFlatRow)) {
        next_row_flat(wk);
    }
}

// Steps 2 and 4 of character 14's throw: a catch frame takes the row for
// the opponent.
void trelmok_catch(WORK* wk) { catch_row(wk, pl14_TRELMOK_dat[em_char(wk)]); }

}  // namespace

void Att_ULVERANK(WORK* wk) { ulverank(wk, mnd_em_tall); }
void Att_ULVERANK2(WORK* wk) { ulverank(wk, mnd_em_tall2); }

void Att_EX__K_L_M(WORK* wk) {
    switch (sub(wk)) {
    case 0: {
        sub(wk) = 1;
        face(wk);
        anim(wk);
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
            land_fix(wk);
        }
        return;
    case 3:
        floor_rows(wk, 3);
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
            tx = static_cast<s16>(x + (ex - x) / 2);
        } else {
            tx = static_cast<s16>(ex > x ? ex - h[0] : ex + h[0]);
            const bool away = wk->rl_flag ? ex < x : ex > x;
            if (away) tx = static_cast<s16>(2 * x - tx);
        }
        wk->mvxy.a[0].sp = 0;
        cal_initial_speed(wk, k[1], tx, h[1]);
        p.pl09_dat_index = 1;
        along_facing(wk);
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

void Att_PL06_HASHIRI_NAGE(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        if (took(wk, kRun)) {
            next_row(wk);
            sub(wk) = 4;
        } else if (took(wk, kSkip)) {
            sub(wk) = 4;
        } else {
            hashiri_rows(wk);
        }
        hashiri_move(wk);
        return;
    case 4: {
        char_move(wk);
        if (took(wk, kRunEnd)) {
            reset_mvxy_data(wk);
            sub(wk) = 1;
        } else if (took(wk, kBack)) {
            sub(wk) = 1;
        } else {
            hashiri_rows(wk);
        }
        hashiri_move(wk);
        const PLW& p = me(wk);
        if (sub(wk) != 1 && (p.hos_fi_flag || p.hos_em_flag)) {
            char_move_cmj4(wk);
            sub(wk) = 1;
        }
        return;
    }
    case 2:
        if (fly(wk, 3) && took(wk, kTurn)) next_row(wk);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_SA2(WORK* wk) {
    if (sub(wk) == 0) {
        grounded_start(wk, row(wk).r_no);
        return;
    }
    ground_acm(wk);
    if (took(wk, kRushStop)) {
        reset_mvxy_data(wk);
    } else if (took(wk, kTurn)) {
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        start_counter(wk);
    } else if (took(wk, kMark)) {
        start_counter(wk);
    }
}

void Att_PL07_AT1(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        anim(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        ground_acm(wk);
        if (took(wk, kTurn)) sub(wk) = 2;
        else if (took(wk, kStop)) reset_mvxy_data(wk);
        else if (took(wk, kMark)) next_row(wk);
        return;
    case 2:
        char_move(wk);
        if (!took(wk, kTakeOff)) return;
        start_counter(wk);
        sub(wk) = 3;
        return;
    case 3: jumping_union_process(wk, 4); return;
    case 4: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_AT2(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        anim(wk);
        reset_mvxy_data(wk);
        return;
    case 1:
        ground_amc(wk);
        if (!took(wk, kMark)) return;
        start_row(wk, row(wk).r_no);
        sub(wk) = 2;
        return;
    case 2:
        jumping_union_process(wk, 3);
        if (took(wk, kTurn)) start_counter(wk);
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_AT3(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        anim(wk);
        return;
    case 1:
        char_move(wk);
        // The type stays for the frame's other readers.
        if (wk->cg_type == kMark) sub(wk) = 2;
        return;
    case 2: jumping_union_process(wk, 3); return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL07_SA3(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        anim(wk);
        [[fallthrough]];
    case 1:
        if (!fly(wk, 2)) return;
        if (took(wk, kMark)) start_row(wk, row(wk).data_ix);
        else if (took(wk, kTurn)) start_row(wk, row(wk).r_no);
        return;
    case 2: char_move(wk); return;
    default: return;
    }
}

void Att_PL10_KESTRIM2(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        p.rl_save = wk->rl_flag;
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        anim(wk);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kFlatRow)) return;
        next_row_flat(wk);
        sub(wk) = 3;
        add_mvxy_speed(wk);
        return;
    case 3:
        char_move(wk);
        cal_mvxy_speed(wk);
        // The slide keeps the direction it started in.
        move_along(wk, p.rl_save);
        if (p.micchaku_flag != 0) char_move_z(wk);
        if (took(wk, kStop)) {
            reset_mvxy_data(wk);
            sub(wk) = 1;
        } else if (took(wk, kFlatRow)) {
            next_row_flat(wk);
        }
        return;
    default: return;
    }
}

void Att_PL14_AT1(WORK* wk) {
    PLW& p = me(wk);
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        p.rl_save = wk->rl_flag;
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        anim(wk);
        stop_count[wk->id & 1] = 0;
        return;
    }
    char_move(wk);
    cal_mvxy_speed(wk);
    move_along(wk, p.rl_save);
    if (sub(wk) == 1) {
        if (took(wk, kStop)) {
            reset_mvxy_data(wk);
        } else if (took(wk, kMark)) {
            next_row(wk);
        } else if (took(wk, kCling)) {
            next_row(wk);
            sub(wk) = 2;
        }
        return;
    }
    wk->rl_flag = wk->rl_waza;
    // A rush that stands still against something runs its animation on.
    if (wk->mvxy.a[0].sp != 0 && p.old_pos_data[0] == p.old_pos_data[1]) char_move_z(wk);
    if (took(wk, kStop)) {
        reset_mvxy_data(wk);
        char_move_z(wk);
    } else if (took(wk, kMark)) {
        next_row(wk);
    }
}

void Att_PL14_AT2(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        anim(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
        if (took(wk, kTurn)) add_next_row(wk);
        else if (took(wk, kMark)) next_row(wk);
        else if (took(wk, kCling)) sub(wk) = 2;
        return;
    case 2:
        jumping_union_process(wk, 3);
        if (took(wk, kHalt)) sub(wk) = 1;
        return;
    case 3: char_move(wk); return;
    default: return;
    }
}

void Att_PL14_AT3(WORK* wk) {
    switch (sub(wk)) {
    case 0: grounded_start(wk, row(wk).r_no); return;
    case 1: stand(wk, 2, 3); return;
    case 2: {
        const bool air = fly(wk, 1);
        if (took(wk, kTakeOff)) sub(wk) = 4;
        if (!air) return;
        if (took(wk, kMark)) next_row(wk);
        trelmok_catch(wk);
        return;
    }
    case 3: slide(wk, 2, 1); return;
    case 4:
        char_move(wk);
        if (took(wk, kTakeOff)) {
            sub(wk) = 2;
            return;
        }
        if (took(wk, kMark)) next_row(wk);
        trelmok_catch(wk);
        return;
    default: return;
    }
}

void set_kabe_move_spd(WORK* wk, s16 tm) {
    const s16 c = get_center_position();
    const s16 tx = static_cast<s16>(wk->rl_flag ? c - kScreenHalf : c + kScreenHalf);
    cal_all_speed_data(wk, tm, tx, static_cast<s16>(height_of(wk) + 120), kCalModeDecelerate, kCalModeDecelerate);
    along_facing(wk);
    wk->mvxy.kop[0] = 1;
}

s32 kabe_check(WORK* wk) {
    if (height_of(wk) < 85) return 0;
    const s16 c = get_center_position();
    const s16 line = static_cast<s16>(wk->rl_flag ? c - kClingLine : c + kClingLine);
    if (wk->rl_flag ? X(wk) > line : X(wk) < line) return 0;
    xy_set_pos(wk->xyz[0], line);
    return 1;
}

void Att_PL17_AT1(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        p.scr_pos_set_flag = 0;
        reset_mvxy_data(wk);
        start_row(wk, row(wk).r_no);
        counter(wk) = static_cast<u16>(row(wk).data_ix);
        if (!(Bonus_Game_Flag == kCarGame && p.bs2_on_car)) wk->xyz[1].cal = 0;
        anim(wk);
        set_kabe_move_spd(wk, 28);
        p.rl_save = 0;
        return;
    case 1:
        char_move(wk);
        // The type stays for the frame's other readers.
        if (wk->cg_type != kCling) return;
        sub(wk) = 3;
        effect_I3_init(wk, 2);
        add_mvxy_speed(wk);
        return;
    case 2: stand(wk, 3, 4); return;
    case 3:
        if (!fly(wk, 2)) return;
        if (took(wk, kMark)) {
            next_row(wk);
        } else if (took(wk, kStop)) {
            reset_mvxy_data(wk);
            sub(wk) = 2;
        } else if (took(wk, kAdd)) {
            sub(wk) = 5;
        }
        return;
    case 4: slide(wk, 3, 2); return;
    case 5:
        if (!fly(wk, 2)) return;
        if (took(wk, kStop)) {
            reset_mvxy_data(wk);
            sub(wk) = 2;
        } else if (took(wk, kWallRun)) {
            sub(wk) = 3;
        } else if (took(wk, kTurn)) {
            wk->mvxy.d[0].sp = 0;
        }
        if (p.rl_save) {
            // Off the wall it clung to on the frame before.
            p.rl_save = 0;
            sub(wk) = 2;
            const s16 c = get_center_position();
            xy_set_pos(wk->xyz[0], static_cast<s16>(wk->rl_flag ? c - kClingLine : c + kClingLine));
        }
        if (sub(wk) == 5 && kabe_check(wk)) {
            char_move_cmj4(wk);
            reset_mvxy_data(wk);
            p.rl_save = 1;
        }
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
    return get_lever_dir(wk) == 1 && height_of(wk) >= 33 && wk->rl_flag + me(wk).micchaku_flag == 2;
}

void Att_AIRDASH(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face(wk);
        anim(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    case 1:
        char_move(wk);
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
        airdash_wall(wk);
        return;
    case 4: char_move(wk); return;
    case 5:
        char_move(wk);
        if (took(wk, kEnd)) sub(wk) = 6;
        return;
    case 6:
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
            const s16 y = static_cast<s16>(height_of(&e) - 224);
            xy_set_pos(wk->xyz[1], y < 0 ? 0 : y);
        }
        phase_end(wk, 5);
        return;
    }
    default: char_move(wk); return;
    }
}

void Att_PL20_AT1(WORK* wk) {
    if (sub(wk) == 0) {
        common_start(wk);
        reset_mvxy_data(wk);
        counter(wk) = static_cast<u16>(row(wk).r_no);
        return;
    }
    pl20_rush(wk);
}

void Att_PL20_AT3(WORK* wk) {
    if (sub(wk) == 0) {
        sub(wk) = 1;
        hoken_muriyari_chakuchi(wk);
        face(wk);
        reset_mvxy_data(wk);
        // Against an opponent hit high the playing animation goes on.
        if (em(wk).hit_mark_y < 32) set_char_move_init(wk, 5, 55);
        return;
    }
    pl20_rush(wk);
}

void Att_PL20_AT2(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        common_start(wk);
        start_row(wk, row(wk).r_no);
        ++counter(wk);
        return;
    case 1:
        char_move(wk);
        if (!took(wk, kMark)) return;
        sub(wk) = 2;
        add_mvxy_speed(wk);
        return;
    case 2:
        jumping_union_process(wk, 4);
        if (took(wk, kTurn)) {
            start_counter(wk);
            ++sub(wk);
        }
        return;
    case 3:
        if (!fly(wk, 4)) land_fix(wk);
        return;
    case 4:
        sub(wk) = 5;
        start_row(wk, row(wk).data_ix);
        [[fallthrough]];
    case 5:
        cal_mvxy_speed(wk);
        add_mvxy_speed(wk);
        char_move(wk);
        // The type stays for the frame's other readers.
        if (wk->cg_type == kMark) {
            ++sub(wk);
            reset_mvxy_data(wk);
        }
        return;
    default: char_move(wk); return;
    }
}
