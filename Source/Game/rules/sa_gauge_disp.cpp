/*
 * Draws each side's super-art gauge: the bar, the stock digit, the frame and the max mark.
 * spgauge_control turns the request bits in sa_gauge_flash into a sequence in spg_dat, which
 * samoji_control, normal_sequence or timed_sequence then advances frame by frame. While a sequence
 * owns the bar, the plain redraw at the end of spgauge_control is held back. One of the set-up
 * functions must run before spgauge_cont_main, because it sets the table pointers and lengths.
 * While Stop_SG is set, wipe_check takes over from the sequences.
 */
#include "Source/Game/rules/sa_gauge_disp.h"

#include <algorithm>

#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/sound_se.h"

SPG_DAT spg_dat[2];
s8 sast_now[2];
s8 time_operate[2];
s8 time_flag[2];
s8 max2[2];
s8 max_rno2[2];
s8 time_clear[2];
s16 col;
s8 time_timer;
s8 time_num;
s8 Old_Stop_SG;
s8 Exec_Wipe_F;
s16 spg_work, spg_number, spg_offset;

const u16 spgauge_tbl[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Both column tables run from the bar's inner end to its outer one. A shorter bar uses the tail: 8
// cells start at index 8, giving columns 13 down to 6 for side 0 and 34 up to 41 for side 1.
const u16 spg1p_npos_tbl[16] = {21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6};
const u16 spg2p_npos_tbl[16] = {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
const u16* const spgauge_puttbl[2] = {spgauge_tbl, spgauge_tbl};
const u16* const spgauge_postbl[2] = {spg1p_npos_tbl, spg2p_npos_tbl};
// One row for each time_num: the first value climbs 0, 4, 8, 12 and comes back, and side 1 adds
// 16.
const u16 sa_time_data_tbl[6][2] = {{0, 16}, {4, 20}, {8, 24}, {12, 28}, {8, 24}, {4, 20}};
const u16 sa_color_data2_tbl[3][2] = {{13, 141}, {12, 140}, {13, 141}};
const u16 sagauge_colchg_tbl[4][2] = {{17, 145}, {18, 146}, {19, 147}, {18, 146}};

namespace {

constexpr s16 kMaxCells = 16;  // the column tables' length

PLW_SUPER_ARTS& rec(s32 p) { return super_arts[p & 1]; }

// Cells of a bar of `dots`; a longer bar than the column tables is held at
// their length, which would otherwise index before them.
s16 cells_of(s16 dots) { return static_cast<s16>(std::clamp<s32>(dots / 8, 0, kMaxCells)); }

u8 u8of(s32 v) { return static_cast<u8>(v); }

// Side 1's attributes are side 0's mirrored.
s16 side_atr(s32 p, s16 atr) { return static_cast<s16>(p ? atr | 0x80 : atr); }

// A fill of 20 gives cells of 8, 8 and 4, then empty ones. The two comparisons leave 0 to 8 as the
// index into the nine-entry table, so a fill of 16 reads entry 8 for the second cell and entry 0
// for the third.
void sa_gauge_trans(s32 p) {
    SPG_DAT& d = spg_dat[p];
    const s32 L = cells_of(rec(p).gauge_len);
    for (s32 i = 0; i < L; ++i) {
        const s32 cur = d.current_spg;
        u16 cx;
        if (8 * (i + 1) < cur) cx = 8;
        else if (cur < 8 * i) cx = 0;
        else cx = d.spgtbl_ptr[cur - 8 * i];
        scfont_put2(u8of(d.spgptbl_ptr[kMaxCells - L + i]), 26, u8of(d.spgcol_number), 0, u8of(cx), 11);
    }
}

void stock_digit(s32 p, s16 colour) { sa_stock_trans(spg_dat[p].spg_level, colour, static_cast<s8>(p)); }

// n picks the row of sa_color_data2_tbl and must stay 0 to 2. Side 0's frame grows right from
// column 6; side 1's ends at column 41, so a length of 16 starts there at 26.
void sa_waku_trans(s32 p, s16 n) {
    const SPG_DAT& d = spg_dat[p];
    const s32 L = d.spg_len;
    sc_ram_to_vram(static_cast<s8>(p + 2 * n));
    const u8 edge = u8of(sa_color_data2_tbl[n][p]);
    const s32 first = p ? 42 - L : 6;
    for (s32 i = 0; i < L; ++i) scfont_put2(u8of(first + i), 27, edge, 0, 15, 12);
    const u8 num_atr = p ? 142 : 14;
    if (cmd_sel[p] || no_sa[p])
        scfont_sqput2(u8of(p ? 41 - L : 6 + L), 26, num_atr, 0, 2, 27, 2, 1, 2);
    else
        sa_number_write(u8of(p), static_cast<u16>(p ? 40 - L : 6 + L));
    sa_fullstock_trans(d.spg_maxlevel, n, static_cast<s8>(p));
}

void digit_and_frame(s32 p, s16 colour) {
    stock_digit(p, colour);
    sa_waku_trans(p, colour);
}

void timed_mark_block(s32 p) {
    scfont_sqput2(u8of(p ? 43 : 1), 25, 11, 0, 2, u8of(sa_time_data_tbl[time_num][p]), 0, 4, 2);
}

void clear_timed_mark_block(s32 p) {
    if (p) sc_clear(43, 25, 46, 26);
    else sc_clear(1, 25, 4, 26);
}

// Kind 0 is the max mark laid over a full bar, so the bar is drawn first; taking it off means
// redrawing the bar, which max2 prevents. Kind 1 is the mark of a running timed art, which has
// cells of its own to clear.
void sa_moji_trans(s32 p, s32 kind, bool on) {
    SPG_DAT& d = spg_dat[p];
    if (kind == 0) {
        if (on) {
            d.current_spg = d.spg_dotlen;
            sa_gauge_trans(p);
            max_mark_write(static_cast<s8>(p), u8of(d.spg_len), u8of(d.mchar), u8of(d.mass_len));
        } else if (!max2[p]) {
            sa_gauge_trans(p);
        }
        return;
    }
    if (on) {
        timed_mark_block(p);
        if (p) scfont_sqput2(45, 27, 11, 0, 0, 14, 8, 2, 1);
        else scfont_sqput2(1, 27, 11, 0, 0, 13, 12, 2, 1);
    } else {
        clear_timed_mark_block(p);
        if (p) sc_clear(45, 27, 46, 27);
        else sc_clear(1, 27, 2, 27);
    }
}

// col is one variable for both sides, so the sequence ends draw the digit and frame with it
// straight after this call.
void sast_color_chenge(s32 p) {
    const PLW_SUPER_ARTS& r = rec(p);
    SPG_DAT& d = spg_dat[p];
    if (r.gauge_type == 1 && r.ok == -1) {
        col = 1;
        d.spgcol_number = side_atr(p, 14);
    } else if (r.store != 0) {
        col = 1;
        d.spgcol_number = side_atr(p, 18);
    } else {
        col = 0;
        d.spgcol_number = side_atr(p, 17);
    }
}

void sa_color_chenge(s32 p) { spg_dat[p].spgcol_number = side_atr(p, spg_dat[p].kind ? 18 : 17); }

void spgauge_sound_request(s32 p) {
    // spg_level still holds the displayed stock here, so the sound marks a gain. It has to come
    // before catch_up_stock levels the two.
    if (spg_dat[p].spg_level >= rec(p).store) return;
    Sound_SE(static_cast<s16>(107 + p));
}

void sagauge_color_chenge(s32 p) {
    SPG_DAT& d = spg_dat[p];
    if (d.no_chgcol == 1) return;
    if (--d.gauge_flash_time != 0) return;
    d.gauge_flash_time = 2;
    const s32 k = std::clamp<s32>(d.gauge_flash_col, 0, 3);
    const s32 L = d.spg_len;
    if (p == 0) {
        sq_paint_chenge(6, 26, u8of(L), 1, u8of(sagauge_colchg_tbl[k][0]));
    } else if (d.max == 1 || d.max_old == 1 || d.spg_level == d.spg_maxlevel) {
        // The max mark keeps its unmirrored attribute.
        const s32 x = 42 - L;
        // A length of 16 splits into 5, 6 and 5 cells from column 26, the middle 6 being the mark.
        sq_paint_chenge(u8of(x), 26, u8of(d.mass_len), 1, u8of(sagauge_colchg_tbl[k][1]));
        sq_paint_chenge(u8of(x + d.mass_len), 26, u8of(d.mchar), 1, u8of(sagauge_colchg_tbl[k][0]));
        sq_paint_chenge(u8of(x + d.mass_len + d.mchar), 26, u8of(d.mass_len), 1, u8of(sagauge_colchg_tbl[k][1]));
    } else {
        sq_paint_chenge(u8of(42 - L), 26, u8of(L), 1, u8of(sagauge_colchg_tbl[k][1]));
    }
    d.gauge_flash_col = static_cast<s16>((k + 1) & 3);
    d.spgcol_number = static_cast<s16>(sagauge_colchg_tbl[d.gauge_flash_col][p]);
}

void blink(s32 p) {
    SPG_DAT& d = spg_dat[p];
    if (--d.timer2 != 0) return;
    if (d.kind == 0) {
        digit_and_frame(p, 0);
        d.kind = 1;
    } else {
        digit_and_frame(p, 1);
        d.kind = 0;
    }
    d.timer2 = 2;
}

// A sequence's end that leaves the max mark on (EX moves that cost nothing).
void keep_max_end(s32 p) {
    // flag and max_old stay at 1 to keep spgauge_control from redrawing the bar over the mark,
    // while max_rno 2 is the idle step and flag2 at 0 lets the next request in.
    SPG_DAT& d = spg_dat[p];
    sast_color_chenge(p);
    digit_and_frame(p, col);
    d.flag = 1;
    d.max_old = 1;
    d.max_rno = 2;
    d.sa_flag = d.ex_flag = d.sa_mukou = 0;
    d.flag2 = 0;
    max2[p] = 0;
    max_rno2[p] = 0;
    sast_now[p] = 0;
}

// max_rno2 covers an EX move that interrupts samoji_control, when the mark is already drawn but
// max_old is not yet set.
bool keeps_max(s32 p) {
    const SPG_DAT& d = spg_dat[p];
    return d.ex_flag == 1 && omop_use_ex_gauge_ix[p] == 0 && (d.max_old != 0 || max_rno2[p] == 1);
}

void mark_max_if_full(s32 p) {
    if (rec(p).store == rec(p).store_max) max2[p] = 1;
    if (spg_dat[p].sa_mukou == 1) max2[p] = 0;
}

// Shows the gained stock at once: a full bar and the new digit.
void catch_up_stock(s32 p) {
    SPG_DAT& d = spg_dat[p];
    if (d.spg_level >= rec(p).store) return;
    d.current_spg = d.spg_dotlen;
    sa_gauge_trans(p);
    d.spg_level = rec(p).store;
    stock_digit(p, col);
}

// A request with timer 25 blinks for 24 frames and settles on the 25th. A spent stock keeps its
// old digit during the blinking, because spg_level takes the lower value only at the end; a gain
// is shown at once by step 0.
void normal_sequence(s32 p) {
    SPG_DAT& d = spg_dat[p];
    switch (d.max_rno) {
    case 0:
        catch_up_stock(p);
        d.max_rno = 1;
        [[fallthrough]];
    case 1:
        if (--d.timer != 0) {
            blink(p);
            return;
        }
        mark_max_if_full(p);
        if (keeps_max(p)) {
            keep_max_end(p);
            return;
        }
        if (d.max_old != 0 && d.sa_mukou == 0) {
            sa_moji_trans(p, 0, false);
            d.max_old = 0;
        }
        sast_color_chenge(p);
        d.spg_level = rec(p).store;
        digit_and_frame(p, col);
        if (max2[p] == 0 && d.max_old == 0 && d.sa_mukou == 0) sa_gauge_trans(p);
        d.flag = 0;
        d.max_rno = 2;
        d.sa_flag = d.ex_flag = d.sa_mukou = 0;
        d.flag2 = 0;
        sast_now[p] = 0;
        return;
    default: sast_now[p] = 0; return;
    }
}

void timed_common_end(s32 p) {
    SPG_DAT& d = spg_dat[p];
    time_operate[p] = 0;
    sast_color_chenge(p);
    d.spg_level = rec(p).store;
    digit_and_frame(p, col);
    if (max2[p] == 0 && d.sa_mukou == 0) sa_gauge_trans(p);
    d.flag = 0;
    d.time_rno = 5;
    d.max_rno = 0;
    d.sa_flag = d.ex_flag = d.no_chgcol = d.sa_mukou = 0;
    d.flag2 = 0;
    sast_now[p] = 0;
}

// Step 4 of a timed gauge: the mark off, then the common end.
void timed_end(s32 p) {
    SPG_DAT& d = spg_dat[p];
    if (d.sa_mukou == 0) {
        sa_moji_trans(p, 1, false);
        d.max_old = 0;
    }
    timed_common_end(p);
}

// Step 1: waiting for the started art to spend its stock.
void timed_waiting(s32 p) {
    SPG_DAT& d = spg_dat[p];
    --d.timer;
    // Without sa_mukou the wait has no time limit and ends only when store differs from the
    // displayed level. With it, the timer reaching 0 ends the wait as well, and timed_common_end
    // closes the sequence without starting the timed display.
    if ((d.sa_mukou == 0 || d.timer != 0) && d.spg_level == rec(p).store) {
        blink(p);
        return;
    }
    if (d.sa_flag != 1 || d.sa_mukou != 0) {
        timed_common_end(p);
        return;
    }
    sa_waku_trans(p, 1);
    sa_moji_trans(p, 1, true);
    time_operate[p] = 1;
    sast_color_chenge(p);
    d.time_rno = 2;
    d.no_chgcol = 1;
    d.current_spg = d.spg_dotlen;
    sa_gauge_trans(p);
}

// Step 3: a stock gained or an EX move.
void timed_gained(s32 p) {
    SPG_DAT& d = spg_dat[p];
    if (--d.timer != 0) {
        blink(p);
        return;
    }
    if (keeps_max(p)) {
        keep_max_end(p);
        d.time_rno = 5;
        d.no_chgcol = 0;
        return;
    }
    mark_max_if_full(p);
    d.time_rno = 4;
    timed_end(p);
}

// An art that takes effect runs through steps 0, 1, 2 and 4, a gain through 0, 3 and 4; both park
// at 5, which matches no case. Step 0 calls its successor directly, so no frame is lost at the
// start.
void timed_sequence(s32 p) {
    SPG_DAT& d = spg_dat[p];
    switch (d.time_rno) {
    case 0:
        if (rec(p).ok == -1) {
            d.time_rno = 1;
            timed_waiting(p);
        } else {
            catch_up_stock(p);
            d.time_rno = 3;
            timed_gained(p);
        }
        return;
    case 1: timed_waiting(p); return;
    case 2:
        // The bar follows the draining fill one frame behind.
        if (d.current_spg > 0 && rec(p).ok == -1) {
            if (d.current_spg != d.old_spg) sa_gauge_trans(p);
            d.old_spg = d.current_spg;
        } else {
            d.time_rno = 4;
        }
        return;
    case 3: timed_gained(p); return;
    case 4: timed_end(p); return;
    default: sast_now[p] = 0; return;
    }
}

void sast_control(s32 p) {
    // While this is 1, spgauge_control takes no request but an EX one.
    sast_now[p] = 1;
    if (spg_dat[p].time) timed_sequence(p);
    else normal_sequence(p);
}

// Step 1 cycles the digit and frame through colours 0, 1 and 2, every frame after the first
// change. At the end max drops to 0 while flag stays 1, so sast_control is called from then on;
// max_rno 2 and time_rno 5 make it idle.
void samoji_control(s32 p) {
    SPG_DAT& d = spg_dat[p];
    switch (d.max_rno) {
    case 0:
        max2[p] = 0;
        max_rno2[p] = 1;
        sa_moji_trans(p, 0, true);
        d.spg_level = rec(p).store;
        digit_and_frame(p, 1);
        sagauge_color_chenge(p);
        d.max_rno = 1;
        return;
    case 1:
        if (--d.timer != 0) {
            if (--d.timer2 == 0) {
                d.kind = static_cast<s8>(d.kind >= 2 ? 0 : d.kind + 1);
                digit_and_frame(p, d.kind);
                d.timer2 = 1;
            }
            return;
        }
        digit_and_frame(p, 1);
        d.max = 0;
        d.max_old = 1;
        d.kind = 1;
        d.timer2 = 2;
        d.max_rno = 2;
        d.time_rno = 5;
        d.flag2 = 0;
        max_rno2[p] = 0;
        return;
    default: return;
    }
}

// A new sequence starts: the fields every request sets alike.
void start_sequence(SPG_DAT& d) {
    d.flag = 1;
    d.flag2 = 1;
    d.max_rno = 0;
    d.time_rno = 0;
    d.timer2 = 2;
    d.kind = 0;
    d.no_chgcol = 0;
}

void spgauge_control(s32 p) {
    SPG_DAT& d = spg_dat[p];
    const PLW_SUPER_ARTS& r = rec(p);
    // An EX move cuts into a running sequence; the other requests wait for sast_now and flag2 to
    // clear. Each branch clears its own bit only, so a second request still pending can be taken
    // later.
    if (sa_gauge_flash[p] != 0 && r.ex == -1) {
        spgauge_sound_request(p);
        if (Conclusion_Flag) d.sa_mukou = 1;
        d.max = 0;
        start_sequence(d);
        d.ex_flag = 1;
        d.timer = 16;
        sa_gauge_flash[p] &= static_cast<u8>(~0x2);
    } else if (sast_now[p] == 0 && d.flag2 == 0 && sa_gauge_flash[p] != 0) {
        spgauge_sound_request(p);
        d.time = time_flag[p] = r.gt2 == 1 ? 1 : 0;
        // A full stock plays the mark's entry once; with max_old set the mark is already there.
        d.max = r.store == r.store_max && d.max_old == 0 ? 1 : 0;
        start_sequence(d);
        if (r.ok == -1 || r.mp == -1) {
            d.sa_flag = 1;
            d.timer = 51;
            if (Conclusion_Flag) {
                if (d.time == 1) d.time_no_clear = 1;
                d.sa_mukou = My_char[p] == 0 && r.ok == -1 ? 0 : 1;
            }
            sa_gauge_flash[p] &= static_cast<u8>(~0x4);
        } else {
            d.timer = 25;
            sa_gauge_flash[p] &= static_cast<u8>(~0x1);
        }
    }
    if (d.max != 0) samoji_control(p);
    else if (d.flag != 0) sast_control(p);
    if ((r.ex != 0 || d.ex_flag == 1 || d.sa_flag == 1) && Game_pause == 0) sagauge_color_chenge(p);
    const s16 fill = gauge_h(r.gauge);
    // current_spg follows the fill even when the bar is not drawn, which gives timed_sequence the
    // value for its next frame.
    if (d.current_spg != fill || d.max != 0) {
        d.current_spg = d.max != 0 ? d.spg_dotlen : fill;
        if (max2[p] != 1 && d.max == 0 && d.flag == 0 && d.max_old == 0 && d.time_no_clear == 0) sa_gauge_trans(p);
    }
}

// Both marks share one clock: time_num moves on every third call through its six phases, so a
// cycle takes 18 calls.
void sa_time_moji_send() {
    if (time_flag[0] == 0 && time_flag[1] == 0) return;
    if (--time_timer != 0) return;
    for (s32 p = 0; p < 2; ++p)
        if (time_flag[p] == 1 && time_operate[p] == 1) timed_mark_block(p);
    time_timer = 3;
    time_num = static_cast<s8>(time_num >= 5 ? 0 : time_num + 1);
}

// The fill a timed art set aside goes back into the record.
void restore_backup(s32 p) {
    PLW_SUPER_ARTS& r = rec(p);
    spg_dat[p].current_spg = r.bacckup_g_h;
    gauge_set_h(r.gauge, r.bacckup_g_h);
    // Clearing comes last; a second call without a new backup would empty the fill.
    r.bacckup_g_h = 0;
}

void spgauge_work_clear(s32 p) {
    SPG_DAT& d = spg_dat[p];
    restore_backup(p);
    d.old_spg = d.current_spg;
    d.flag = d.flag2 = d.level_flag = 0;
    if (rec(p).store != 0) {
        d.timer = 0;
        d.time_rno = 5;
    } else {
        d.timer = 51;
        d.time_rno = 0;
    }
    d.timer2 = 2;
    d.kind = d.max = d.max_old = d.max_rno = 0;
    d.gauge_flash_time = 2;
    d.gauge_flash_col = 0;
    d.sa_flag = d.ex_flag = d.no_chgcol = d.time_no_clear = d.sa_mukou = 0;
    sa_gauge_flash[p] = 0;
    sa_color_chenge(p);
    time_operate[p] = sast_now[p] = max2[p] = 0;
}

// Changes state only and draws nothing. A full stock keeps max_old at 1, so the mark is not played
// in again.
void satime_ko_after_clear(s32 p) {
    SPG_DAT& d = spg_dat[p];
    d.max = 0;
    if (rec(p).store == d.spg_maxlevel) {
        d.max_old = 1;
        d.max_rno = 2;
    } else {
        d.max_old = d.max_rno = 0;
    }
    d.kind = 1;
    d.timer2 = 2;
    d.time_rno = 5;
    d.time_no_clear = 0;
    restore_backup(p);
}

void spgauge_wipe_write(s32 p) {
    stock_digit(p, col);
    sa_gauge_trans(p);
    sa_waku_trans(p, col);
}

// The first stopped frame, while Old_Stop_SG is still 0, ends the arts and notes the sides in
// time_clear. Later frames wait for Exec_Wipe to be 0 and then restore the noted timed gauges
// once, guarded by Exec_Wipe_F.
void wipe_check() {
    if (Old_Stop_SG == 0) {
        for (s32 p = 0; p < 2; ++p) {
            PLW_SUPER_ARTS& r = rec(p);
            if (spg_dat[p].time_no_clear == 1 || r.ok == -1) {
                // A started art, above all a running timed one, ends here.
                r.ok = 0;
                time_clear[p] = 1;
                spg_dat[p].spg_level = r.store;
            }
        }
        return;
    }
    if (Exec_Wipe != 0 || Exec_Wipe_F != 0) return;
    Exec_Wipe_F = 1;
    for (s32 p = 0; p < 2; ++p) {
        if (spg_dat[p].time != 1 || time_clear[p] != 1) continue;
        if (spg_dat[p].time_no_clear == 0) {
            spgauge_work_clear(p);
            clear_timed_mark_block(p);
            sast_color_chenge(p);
            spgauge_wipe_write(p);
        } else {
            satime_ko_after_clear(p);
        }
    }
}

// One side's display from its record, empty or full.
void setup_side(s32 p, bool full) {
    PLW_SUPER_ARTS& r = rec(p);
    SPG_DAT& d = spg_dat[p];
    // Runs first because the lines below read gauge_len and store from the record.
    if (full) demo_set_sa_full(&r);
    d.current_spg = d.old_spg = full ? r.gauge_len : 0;
    d.spgtbl_ptr = spgauge_puttbl[p];
    d.spg_level = full ? r.store : 0;
    d.spg_maxlevel = r.store_max;
    d.spg_len = cells_of(r.gauge_len);
    d.spg_dotlen = r.gauge_len;
    // The full set-up takes the values samoji_control leaves at its end, so the mark stands
    // without being played in.
    d.flag = full ? 1 : 0;
    d.flag2 = d.level_flag = 0;
    d.timer = 51;
    d.timer2 = 2;
    d.kind = full ? 1 : 0;
    d.max = 0;
    d.max_old = full ? 1 : 0;
    d.max_rno = full ? 2 : 0;
    d.time_rno = full ? 5 : 0;
    d.gauge_flash_time = 2;
    d.gauge_flash_col = 0;
    d.sa_flag = d.ex_flag = d.no_chgcol = d.time_no_clear = d.sa_mukou = 0;
    sa_gauge_flash[p] = 0;
    d.spgptbl_ptr = spgauge_postbl[p];
    d.time = time_flag[p] = r.gauge_type == 1 ? 1 : 0;
    const s32 L = d.spg_len;
    // The mark's width has the parity of L, so the rest halves evenly: 13 gives 4, 5, 4 and 16
    // gives 5, 6, 5. A bar shorter than the mark gets side parts of 0.
    d.mchar = L & 1 ? 5 : 6;
    d.mass_len = static_cast<u16>(std::max<s32>(0, (L - d.mchar) / 2));
    time_operate[p] = sast_now[p] = max2[p] = max_rno2[p] = 0;
    d.spgcol_number = side_atr(p, 17);
}

// The side's first picture after its set-up.
void draw_side(s32 p, bool full) {
    const s16 colour = full ? 1 : 0;
    sa_stock_trans(full ? spg_dat[p].spg_maxlevel : 0, colour, static_cast<s8>(p));
    sa_waku_trans(p, colour);
    sa_gauge_trans(p);
    if (full) sa_moji_trans(p, 0, true);
}

void reset_singles(bool full) {
    Old_Stop_SG = Exec_Wipe_F = 0;
    spg_offset = 0;
    time_num = 0;
    time_timer = 3;
    col = full ? 1 : 0;
}

void setup_both(bool full) {
    Sa_frame_Clear();
    for (s32 p = 0; p < 2; ++p) setup_side(p, full);
    for (s32 p = 0; p < 2; ++p) draw_side(p, full);
    reset_singles(full);
    time_clear[0] = time_clear[1] = 0;
}

void setup_one(s8 pl, bool full) {
    const s32 p = pl & 1;
    Sa_frame_Clear2(u8of(p));
    setup_side(p, full);
    draw_side(p, full);
    // Also restarts what both sides share: the mark clock, col and the stop state.
    reset_singles(full);
    time_clear[p] = 0;
}

}  // namespace

void spgauge_cont_init() { setup_both(false); }
void spgauge_cont_demo_init() { setup_both(true); }
void tr_spgauge_cont_init(s8 pl) { setup_one(pl, false); }
void tr_spgauge_cont_init2(s8 pl) { setup_one(pl, true); }

void spgauge_cont_main() {
    // Drawn even on paused and skipped steps; the sequences below advance on logic steps only, so
    // slow motion stretches them.
    for (s32 p = 0; p < 2; ++p) spgauge_base_put(u8of(p), spg_dat[p].spg_len);
    if ((Game_pause & 0x80) != 0 || EXE_flag != 0) return;
    if (Stop_SG) {
        wipe_check();
        // Set after wipe_check, which recognises the first stopped frame by the old value.
        Old_Stop_SG = Stop_SG;
        return;
    }
    if (Old_Stop_SG) {
        Old_Stop_SG = 0;
        Exec_Wipe_F = 0;
        time_clear[0] = time_clear[1] = 0;
    }
    sa_time_moji_send();
    for (s32 p = 0; p < 2; ++p)
        if (gauge_stop_flag[p] == 0) spgauge_control(p);
}

void sag_bug_fix(s16 id) {
    SPG_DAT& d = spg_dat[id & 1];
    // With max_old at 0, the next art or gain request on a full stock plays the mark in again.
    d.max_rno = d.max_old = d.max = 0;
}
