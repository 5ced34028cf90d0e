/*
 * Moves works by their motion record and settles the two fighters against each other and the
 * screen edges. Speeds accumulate in 16.16, while pushes and edge corrections shift whole pixels.
 * The edge correction leaves two results on a fighter: micchaku_flag, which keeps the push-apart
 * from driving it through its edge, and hosei_amari, which check_damage_hosei passes to the other
 * fighter and then clears, so that step has to come after the correction.
 */
#include "Source/Game/fighters/mv_physics.h"

#include <cstring>

#include "Host/kernel/ee_memory.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/stages/bg_center.h"
#include "UlmSDK/ps2/flps2file.h"

const s16 satse[20] = {32, 32, 28, 24, 32, 36, 40, 24, 28, 28, 24, 28, 28, 32, 30, 28, 28, 24, 36, 24};
s8 ichikannkei;

namespace {

constexpr s16 kSelHoseiTblIx[20] = {29, 45, 1, 5, 49, 13, 9, 21, 17, 25, 5, 1, 1, 29, 1, 33, 37, 41, 57, 53};
constexpr u32 kMvxyWord = 11;
constexpr u32 kProtWord = 24;
constexpr u32 kRowValues = 6;
// Four weight rows of six s16 each.
constexpr u32 kBlockBytes = 48;
constexpr u32 kWeightRowBytes = 12;

s32 toFixed(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<s32>(v)) << 8); }
// 16.16 sums wrap as the machine's registers do.
s32 wadd(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }
s32 wneg(s32 a) { return static_cast<s32>(0u - static_cast<u32>(a)); }
// Percentages in 64 bits so no speed overflows; the quotient truncates.
s32 percent(s32 v, s32 pc) { return static_cast<s32>(static_cast<s64>(v) * pc / 100); }

void moveX(WORK* wk, s32 d) { xy_set_pos(wk->xyz[0], static_cast<s16>(xy_pos(wk->xyz[0]) + d)); }

// Holds only for a work that is the leading member of a PLW.
PLW& asFighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

void stepAxis(MVXY_VALUE& a, MVXY_VALUE& d, s16 kop) {
    if (kop == 0) {
        a.sp = wadd(a.sp, d.sp);
    } else if (kop == 1) {
        // Speed 300 with acceleration -200 goes to 100; the next sum, -100, changes sign, so both
        // values become 0. Clearing the acceleration as well keeps the axis at rest afterwards.
        const s32 next = wadd(a.sp, d.sp);
        // Sign bits compared: a speed that reaches 0 stops on the next step.
        if ((next ^ a.sp) < 0) {
            a.sp = 0;
            d.sp = 0;
        } else {
            a.sp = next;
        }
    }
}

// A non-zero rl_flag means the facing is towards higher x, so a forward speed is added; otherwise
// it is negated. Height is never mirrored.
void addMotion(WORK* wk, s32 dx) {
    wk->xyz[0].cal = wk->rl_flag ? wadd(wk->xyz[0].cal, dx) : wadd(wk->xyz[0].cal, wneg(dx));
    wk->xyz[1].cal = wadd(wk->xyz[1].cal, wk->mvxy.a[1].sp);
}

void giveWay(PLW& p, s16 by) {
    moveX(&p.wu, by);
    p.muriyari_ugoku = static_cast<s16>(p.muriyari_ugoku + by);
}

// H holds T.
void checkDamageHoseiNage(PLW& H, PLW& T) {
    // The second edge check replaces H's hosei_amari, so T follows just what this check moves: a
    // thrower already exactly at its edge gets 0 and T stays. If T was itself corrected, the
    // thrower follows T instead.
    if (H.kind_of_catch != 0 && T.hosei_amari == 0) {
        screen_edge_correction(&H.wu);
        if (H.hosei_amari != 0) giveWay(T, H.hosei_amari);
    } else if (T.hosei_amari != 0) {
        giveWay(H, T.hosei_amari);
    }
}

void checkDamageHoseiDageki(const PLW& a, PLW& b) {
    // Taking over the same shift keeps the distance the two had before the edge moved one of them.
    if (a.dm_hos_flag && b.wu.hit_stop == 0) giveWay(b, a.hosei_amari);
}

}  // namespace

void add_to_mvxy_data(WORK* wk, u32 row) {
    const bool ok = wk->charset_summary && wk->move_xy_table && row < wk->charset_summary->rows[kMvxyWord];
    // Saved first, because the load overwrites the record.
    const WORK_MVXY was = wk->mvxy;
    // Loads the row (modes and index), or logs and stops the motion.
    setup_mvxy_data(wk, row);
    // A refused row has zeroed the record; adding the old speeds back would undo the stop.
    if (!ok) return;
    WORK_MVXY& m = wk->mvxy;
    for (int i = 0; i < 2; ++i) {
        m.a[i].sp = wadd(m.a[i].sp, was.a[i].sp);
        m.d[i].sp = wadd(m.d[i].sp, was.d[i].sp);
    }
}

// The modes are not part of adrs, so a six-value table row does not fit here. The record's index
// is left alone.
void setup_move_data_easy(WORK* wk, const s16* adrs, s16 prx, s16 pry) {
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = toFixed(adrs[0]);
    m.d[0].sp = toFixed(adrs[1]);
    m.a[1].sp = toFixed(adrs[2]);
    m.d[1].sp = toFixed(adrs[3]);
    m.kop[0] = prx;
    m.kop[1] = pry;
}

void setup_butt_own_data(WORK* wk) {
    const s16 ch = wk->dm_plnum;
    // A table address of 0 marks a character without knock-back data.
    const bool known = ch >= 0 && ch < 20 && parabora_own_table[ch] != 0;
    const CharsetSummary* s = known ? &charset_summary[plid_data[ch]] : nullptr;
    const u32 blocks = s && s->accepted ? s->rows[kProtWord] : 0;
    const u32 type = wk->dm_butt_type;
    const s32 weight = wk->weight_level;
    if (type >= blocks || weight < 0 || weight > 3) {
        flLogOut("data error: character %d: knock-back block %u weight %d past prot (%u blocks)\n", ch, type, weight,
                 blocks);
        reset_mvxy_data(wk);
        return;
    }
    // Block 2 with weight 1 starts at 2 * 48 + 1 * 12 = byte 108.
    const u8* at = static_cast<const u8*>(eePtr(parabora_own_table[ch])) + type * kBlockBytes +
                   static_cast<u32>(weight) * kWeightRowBytes;
    s16 v[kRowValues];
    std::memcpy(v, at, sizeof v);
    wk->mvxy.index = static_cast<u16>(type);
    read_adrs_store_mvxy(wk, v);
}

// With both levels in 0..3 the result runs from 0 to 6, and 3 means they are equal.
s8 get_weight_point(const WORK* wk) { return static_cast<s8>(wk->dm_weight - wk->weight_level + 3); }

void cal_mvxy_speed(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    for (int i = 0; i < 2; ++i) stepAxis(m.a[i], m.d[i], m.kop[i]);
}

void add_mvxy_speed(WORK* wk) { addMotion(wk, wk->mvxy.a[0].sp); }

void add_mvxy_speed_exp(WORK* wk, s32 div) {
    const s32 sp = wk->mvxy.a[0].sp;
    // -1 by negation: the quotient of the lowest speed would overflow.
    const s32 dx = div == 0 ? sp : div == -1 ? wneg(sp) : sp / div;
    addMotion(wk, dx);
}

void add_mvxy_speed_no_use_rl(WORK* wk) {
    wk->xyz[0].cal = wadd(wk->xyz[0].cal, wk->mvxy.a[0].sp);
    wk->xyz[1].cal = wadd(wk->xyz[1].cal, wk->mvxy.a[1].sp);
}

void add_mvxy_speed_direct(WORK* wk, s16 dx, s16 dy) {
    // From 1/256 pixel to 16.16: 128 becomes 32768, half a pixel.
    const s32 x = dx * 256;
    wk->xyz[0].cal = wk->rl_flag ? wadd(wk->xyz[0].cal, x) : wadd(wk->xyz[0].cal, wneg(x));
    wk->xyz[1].cal = wadd(wk->xyz[1].cal, dy * 256);
}

void remake_mvxy_PoSB(WORK* wk) {
    MVXY_VALUE& y = wk->mvxy.a[1];
    if (y.sp < 0) y.sp = wneg(percent(y.sp, 30));
}

void remake_mvxy_PoGR(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    // With a vertical acceleration, a rising attacker keeps 80 % of its speed and a falling one 10
    // %.
    if (m.d[1].sp != 0) m.a[1].sp = percent(m.a[1].sp, m.a[1].sp > 0 ? 80 : 10);
    if (m.a[0].sp < 0) {
        m.a[0].sp = percent(m.a[0].sp, 30);
        return;
    }
    m.a[0].sp /= 2;
    // Guarantees a rebound of at least one pixel a frame. The fraction stays: speed 1.0 is halved
    // to 0.5, raised to 1.5 and then reversed.
    if (m.a[0].h() <= 0) m.a[0].set_h(1);
    m.d[0].sp = 0;
    m.a[0].sp = wneg(m.a[0].sp);
}

// Each fighter gets less than half of a larger overlap, so the boxes part over several frames: 16
// gives 6 each and leaves 4, then 1 each leaves 2, then 1 each leaves 0. An overlap of 1 moves
// nobody.
s16 meri_case_switch(s16 d) {
    if (d < 4) return static_cast<s16>(d / 2);
    if (d < 8) return static_cast<s16>(d / 4);
    if (d < 16) return static_cast<s16>(d * 21 / 64);
    return static_cast<s16>(d * 13 / 32);
}

void check_body_touch() {
    WORK* w0 = &plw[0].wu;
    WORK* w1 = &plw[1].wu;
    // A push box with x 0 is this frame's "no box".
    const bool boxes = w0->h_hos && w1->h_hos && (*w0->h_hos)[0] != 0 && (*w1->h_hos)[0] != 0;
    const s16 d = boxes ? hit_check_subroutine(w0, w1, *w0->h_hos, *w1->h_hos) : 0;
    if (d <= 0) {
        plw[0].hos_em_flag = plw[1].hos_em_flag = 0;
        return;
    }
    const s16 m = meri_case_switch(d);
    // On the ground the relation stored for this frame decides; once either old height is above 0
    // it is worked out again from the present positions.
    const bool airborne = w0->old_pos[1] > 0 || w1->old_pos[1] > 0;
    const bool firstRight = airborne ? check_work_position(w0, w1) == 1 : ichikannkei == 1;
    // A fighter held at an edge is not pushed through it.
    if (firstRight) {
        // micchaku_flag is 1 at the right edge and 2 at the left. The share of a held fighter is
        // dropped, not given to the other.
        if (plw[0].micchaku_flag != 1) moveX(w0, m);
        if (plw[1].micchaku_flag != 2) moveX(w1, -m);
        plw[0].hos_em_flag = 2;
        plw[1].hos_em_flag = 1;
    } else {
        if (plw[0].micchaku_flag != 2) moveX(w0, -m);
        if (plw[1].micchaku_flag != 1) moveX(w1, m);
        plw[0].hos_em_flag = 1;
        plw[1].hos_em_flag = 2;
    }
}

void screen_edge_correction(WORK* wk) {
    if (bg_app != 0 || bg_app_stop != 0) return;
    // The left check writes the same fields, so running it after a right-edge contact would wipe
    // that result.
    if (set_field_hosei_flag(wk, scrr, 1)) set_field_hosei_flag(wk, scrl, 0);
}

s32 set_field_hosei_flag(WORK* wk, s16 edge, s32 right) {
    PLW& p = asFighter(wk);
    // A transformed fighter carries the copied character's number.
    const s32 h = p.player_number >= 0 && p.player_number < 20 ? satse[p.player_number] : 0;
    const s32 x = xy_pos(wk->xyz[0]);
    // Signed distance past the stopping point. With the right edge at 400, h 32 and x 380, o is
    // 12: the fighter goes back to 368 and hosei_amari becomes -12.
    const s32 o = right == 1 ? x + h - edge : x - h - edge;
    const u8 side = right == 1 ? 1 : 2;
    // Exactly at the edge counts as held, but nothing was moved, so there is no correction to hand
    // on.
    if (o == 0) {
        p.micchaku_flag = side;
        p.hos_fi_flag = 0;
        p.hosei_amari = 0;
        return 0;
    }
    if (right == 1 ? o > 0 : o < 0) {
        moveX(wk, -o);
        p.micchaku_flag = p.hos_fi_flag = side;
        p.hosei_amari = static_cast<s16>(-o);
        return 0;
    }
    p.micchaku_flag = p.hos_fi_flag = 0;
    p.hosei_amari = 0;
    return 1;
}

s32 check_work_position(const WORK* a, const WORK* b) {
    const s16 ax = xy_pos(a->xyz[0]);
    const s16 bx = xy_pos(b->xyz[0]);
    if (ax != bx) return ax > bx ? 1 : 0;
    // At equal x the fighter facing left counts as the right one, so the two face each other.
    if ((a->rl_flag != 0) != (b->rl_flag != 0)) return a->rl_flag == 0 ? 1 : 0;
    const bool aGround = xy_pos(a->xyz[1]) == 0;
    const bool bGround = xy_pos(b->xyz[1]) == 0;
    // With the same facing, the airborne fighter is taken to be in front of the grounded one.
    if (bGround && !aGround) return b->rl_flag != 0 ? 1 : 0;
    if (aGround && !bGround) return a->rl_flag == 0 ? 1 : 0;
    // A full tie gives 0 whichever way round the two are passed.
    return 0;
}

s16 get_sel_hosei_tbl_ix(s16 ch) { return ch >= 0 && ch < 20 ? kSelHoseiTblIx[ch] : 0; }

void check_damage_hosei() {
    PLW& a = plw[0];
    PLW& b = plw[1];
    // The record of forced movement starts with the fighter's own correction; giveWay adds to it.
    a.muriyari_ugoku = a.hosei_amari;
    b.muriyari_ugoku = b.hosei_amari;
    if (a.tsukami_f && b.tsukamare_f) {
        checkDamageHoseiNage(a, b);
    } else if (b.tsukami_f && a.tsukamare_f) {
        // Outside a throw, a shift is passed on only when exactly one fighter was corrected.
        checkDamageHoseiNage(b, a);
    } else if ((a.hosei_amari != 0) != (b.hosei_amari != 0)) {
        if (a.hosei_amari != 0) checkDamageHoseiDageki(a, b);
        else checkDamageHoseiDageki(b, a);
    }
    a.hosei_amari = b.hosei_amari = 0;
}
