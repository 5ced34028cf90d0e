/*
 * Turns fight events into gauge units and spends stocks on claimed moves. The event functions look
 * up a gain by character and kind, adjust it and hand it to add_super_arts_gauge, which scales it
 * and turns a full bar into a stock. Three state machines, eag_union, sag_union and mpg_union,
 * work on the side's PLW_SUPER_ARTS: each arms a move once it can be paid for, waits for -1 as the
 * claim, then charges and disarms it. While a claim stands the adder refuses gains, so the bar
 * does not fill between claim and payment.
 */
#include "Source/Game/fighters/sa_gauge.h"

#include <array>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/gauges.h"
#include "Source/Game/rules/plw_combo.h"

namespace {

using Gains = std::array<u8, 4>;
using GainTable = std::array<std::array<Gains, 16>, 20>;

// The row most characters share, by gain kind.
constexpr std::array<Gains, 16> kShared = {{{0, 0, 0, 4},
                                            {0, 1, 2, 4},
                                            {0, 0, 0, 4},
                                            {0, 0, 0, 4},
                                            {2, 4, 8, 4},
                                            {2, 2, 7, 4},
                                            {0, 0, 0, 4},
                                            {3, 6, 14, 4},
                                            {3, 4, 12, 4},
                                            {0, 0, 0, 4},
                                            {3, 2, 9, 4},
                                            {3, 10, 15, 4},
                                            {3, 8, 13, 4},
                                            {0, 0, 7, 4},
                                            {0, 0, 0, 4},
                                            {0, 1, 2, 4}}};

// One replacement for a whole cell: all four gains are given, including those equal to the shared
// row.
struct KindGains {
    u8 character, kind;
    Gains g;
};

// Where a character's row differs from the shared one.
constexpr KindGains kOwn[] = {
    {0, 0, {0, 0, 0, 3}},    {0, 1, {0, 1, 2, 3}},    {0, 2, {0, 0, 0, 3}},    {0, 3, {0, 0, 0, 3}},
    {0, 4, {2, 2, 4, 3}},    {0, 5, {2, 1, 3, 3}},    {0, 6, {0, 0, 0, 3}},    {0, 7, {3, 4, 5, 3}},
    {0, 8, {3, 3, 4, 3}},    {0, 9, {0, 0, 0, 3}},    {0, 10, {3, 1, 6, 3}},   {0, 11, {3, 5, 8, 3}},
    {0, 12, {3, 6, 7, 3}},   {0, 13, {0, 0, 7, 3}},   {0, 14, {0, 0, 0, 3}},   {0, 15, {0, 0, 0, 3}},
    {1, 4, {2, 3, 7, 4}},    {1, 5, {2, 1, 6, 4}},    {1, 7, {3, 5, 12, 4}},   {1, 8, {3, 3, 10, 4}},
    {1, 10, {3, 1, 8, 4}},   {1, 11, {3, 8, 13, 4}},  {1, 12, {3, 6, 11, 4}},  {1, 15, {0, 0, 0, 4}},
    {2, 2, {0, 1, 1, 4}},    {2, 14, {2, 2, 13, 4}},  {3, 4, {2, 3, 7, 4}},    {3, 5, {2, 2, 6, 4}},
    {3, 7, {3, 5, 13, 4}},   {3, 8, {3, 4, 11, 4}},   {3, 10, {3, 4, 10, 4}},  {3, 11, {3, 9, 14, 4}},
    {3, 12, {3, 7, 12, 4}},  {3, 15, {0, 3, 6, 4}},   {4, 14, {3, 8, 12, 4}},  {4, 15, {0, 3, 9, 4}},
    {5, 15, {0, 0, 1, 4}},   {6, 1, {0, 2, 3, 4}},    {6, 4, {2, 5, 9, 4}},    {6, 5, {2, 3, 8, 4}},
    {6, 7, {3, 7, 15, 4}},   {6, 8, {3, 5, 13, 4}},   {6, 10, {3, 8, 16, 4}},  {6, 11, {3, 10, 22, 4}},
    {7, 2, {0, 1, 2, 4}},    {7, 14, {1, 1, 4, 4}},   {7, 15, {1, 2, 7, 4}},   {8, 9, {2, 2, 6, 4}},
    {8, 15, {0, 3, 6, 4}},   {9, 4, {1, 5, 9, 4}},    {9, 5, {1, 3, 8, 4}},    {9, 6, {1, 2, 4, 4}},
    {9, 7, {2, 7, 15, 4}},   {9, 8, {2, 5, 13, 4}},   {9, 15, {0, 0, 1, 4}},   {10, 4, {2, 3, 7, 4}},
    {10, 5, {2, 2, 6, 4}},   {10, 7, {3, 5, 13, 4}},  {10, 8, {3, 4, 11, 4}},  {10, 10, {3, 4, 10, 4}},
    {10, 11, {3, 9, 14, 4}}, {10, 12, {3, 7, 12, 4}}, {10, 15, {0, 3, 6, 4}},  {11, 2, {0, 1, 2, 4}},
    {11, 14, {1, 1, 7, 4}},  {11, 15, {0, 0, 0, 4}},  {12, 15, {0, 3, 6, 4}},  {13, 0, {0, 0, 0, 3}},
    {13, 15, {0, 0, 0, 4}},  {14, 2, {0, 1, 1, 4}},   {14, 14, {1, 1, 7, 4}},  {15, 2, {2, 3, 7, 4}},
    {15, 3, {3, 5, 13, 4}},  {15, 4, {2, 3, 7, 4}},   {15, 5, {0, 0, 2, 4}},   {15, 6, {3, 7, 12, 4}},
    {15, 7, {3, 8, 13, 4}},  {15, 8, {3, 9, 14, 4}},  {15, 9, {3, 10, 15, 4}}, {15, 10, {3, 10, 15, 4}},
    {15, 12, {3, 10, 15, 4}}, {15, 14, {3, 7, 10, 4}}, {15, 15, {0, 2, 3, 4}}, {16, 2, {0, 1, 1, 4}},
    {16, 9, {0, 2, 6, 4}},   {16, 10, {3, 4, 10, 4}}, {16, 11, {3, 8, 13, 4}}, {16, 12, {3, 10, 15, 4}},
    {16, 14, {3, 8, 14, 4}}, {17, 2, {2, 3, 7, 4}},   {17, 3, {3, 5, 13, 4}},  {17, 4, {2, 3, 7, 4}},
    {17, 5, {0, 0, 2, 4}},   {17, 6, {3, 7, 12, 4}},  {17, 7, {3, 8, 13, 4}},  {17, 8, {3, 9, 14, 4}},
    {17, 9, {3, 10, 15, 4}}, {17, 10, {3, 10, 15, 4}}, {17, 12, {3, 10, 15, 4}}, {17, 14, {3, 7, 10, 4}},
    {17, 15, {0, 2, 3, 4}},  {18, 10, {1, 2, 4, 4}},  {18, 11, {3, 8, 13, 4}}, {18, 15, {0, 0, 1, 4}},
    {19, 2, {0, 1, 1, 4}},   {19, 9, {0, 2, 6, 4}},   {19, 10, {0, 1, 1, 4}},  {19, 11, {3, 8, 12, 4}},
    {19, 14, {2, 2, 13, 4}},
};

// Wraps the plain array because a function cannot return an array by value, while _add_arts_gauge
// needs one to bind to.
struct GainArray {
    u8 v[20][16][4];
};

// Every character first gets the shared row, then kOwn overwrites single cells. Character 0, kind
// 4 starts as {2, 4, 8, 4} and ends as {2, 2, 4, 3}.
constexpr GainArray buildGains() {
    GainArray t{};
    for (u32 c = 0; c < 20; ++c)
        for (u32 k = 0; k < 16; ++k)
            for (u32 i = 0; i < 4; ++i) t.v[c][k][i] = kShared[k][i];
    for (const KindGains& o : kOwn)
        for (u32 i = 0; i < 4; ++i) t.v[o.character][o.kind][i] = o.g[i];
    return t;
}
constexpr GainArray kGains = buildGains();

// Column numbers of a Gains entry; their order must match the tables above.
enum Gain : u32 { kStart, kGuarded, kHit, kParried };

bool is_fighter(const WORK* wk) { return wk && wk->work_id == 1; }
PLW& fighter(const WORK* wk) { return plw[wk->id & 1]; }
PLW_SUPER_ARTS& sa_of(const WORK* wk) { return super_arts[wk->id & 1]; }
// True from the moment a move claims the gauge until the state machine concerned resets its flag.
bool claim_pending(const PLW_SUPER_ARTS& sa) { return sa.mp == -1 || sa.ok == -1 || sa.ex == -1; }
bool attacking(const WORK* wk) { return wk->routine_no[1] == 4; }

template <typename T, size_t N>
T pick(const T (&t)[N], s32 i) {
    // Clamps the index to the table's ends: with 8 entries, -1 reads entry 0 and 9 reads entry 7.
    return t[i < 0 ? 0 : static_cast<size_t>(i) >= N ? N - 1 : static_cast<size_t>(i)];
}

u8 gain(s16 character, u16 kind, Gain what) {
    // A character outside the table earns nothing, while the kind is folded into 0..15 by the
    // mask.
    if (character < 0 || character >= 20) return 0;
    return kGains.v[character][kind & 15][what];
}

// The computer's offset by difficulty; humans get none.
s16 with_offset(const WORK* receiver, s16 g) {
    // The result can fall below 1: a gain of 1 at difficulty 0 becomes -1. Callers either raise it
    // with at_least_1 or rely on the adder to refuse it.
    if (receiver->operator_ != 0) return g;
    return static_cast<s16>(g + pick(asagh_zuru, save_w[Present_Mode].Difficulty));
}
s16 at_least_1(s16 g) { return g < 1 ? 1 : g; }

void receive(const WORK* receiver, s16 amount) {
    add_super_arts_gauge(&sa_of(receiver), receiver->id & 1, amount, fighter(receiver).metamorphose);
}

// The fighter an attack's gain goes to: the fighter itself, or the owner
// of its projectile.
const WORK* gain_owner(const WORK* wk) {
    // A null result means that no fighter earns the gain, as with an effect whose master is not a
    // fighter; callers must test for it.
    if (is_fighter(wk)) return wk;
    const WORK* master = reinterpret_cast<const EFF_WORK*>(wk)->my_master;
    return is_fighter(master) ? master : nullptr;
}

bool round_decided() { return pcon_dp_flag != 0; }

void empty(PLW_SUPER_ARTS& sa) { sa.gauge.i = 0; }

// One stock spent, or every stock when the art's fourth strength was used.
void spend_stock(PLW_SUPER_ARTS& sa) {
    // Once the round is decided, moves cost no stock here.
    if (round_decided()) return;
    if (sa.ex4th_exec) sa.store = 0;
    else sa.store = static_cast<s16>(sa.store - 1);
}

void used(WORK* wk) {
    sag_bug_fix(wk->id & 1);
    // Holds back the automatic fill of add_sp_arts_gauge_maxbit for 20 of its counting calls after
    // a payment.
    sag_inc_timer[wk->id & 1] = 20;
}

// Back to state 0, where sag_union arms the art again on its next call if a stock is left.
void release_art(PLW_SUPER_ARTS& sa) { sa.saeff_ok = sa.sa_rno = sa.ok = 0; }

void stock_art(WORK* wk, PLW_SUPER_ARTS& sa) {
    // saeff_ok is 1 while the outcome is open. If the attack ends without setting it to -1, the
    // claim is released below and no stock is lost.
    if (sa.saeff_ok == 1 && attacking(wk)) return;
    if (sa.saeff_ok == -1) {
        spend_stock(sa);
        used(wk);
    }
    release_art(sa);
}

void revival_art(WORK* wk, PLW_SUPER_ARTS& sa) {
    // After payment the machine stays here with ok still -1, so the adder keeps refusing gains for
    // this side until the record is reset from elsewhere.
    if (sa.sa_rno2 != 0) return;
    if (sa.saeff_ok == 1) return;
    if (sa.saeff_ok != -1) {
        release_art(sa);
        return;
    }
    sag_bug_fix(wk->id & 1);
    sa.store = static_cast<s16>(sa.store - 1);
    sa.saeff_ok = 0;
    sa.sa_rno2 = 1;
}

// The running timed art's attack attribute of its character.
void timed_attribute(WORK* wk, const PLW_SUPER_ARTS& sa) {
    // Runs on every frame the timed art lasts, so the attribute is applied again to whatever
    // attack is then current.
    switch (fighter(wk).player_number) {
    case 3: addSAAttribute(&wk->kind_of_waza, &wk->at_koa); break;
    case 10:
    case 16:
    case 18:
        wk->kind_of_waza |= 32;
        wk->at_koa = 128;
        break;
    case 9:
        if (sa.kind_of_arts == 2) wk->att.dipsw |= 16;
        break;
    default: break;
    }
}

// Runs in three steps: wait for the move to confirm and pay, wait for the timer to run, then drain
// the bar. The bar doubles as the clock, so its former units are kept in bacckup_g_h meanwhile.
void timed_art(WORK* wk, PLW_SUPER_ARTS& sa) {
    switch (sa.sa_rno2) {
    case 0:
        if (sa.saeff_ok == 1 && attacking(wk)) return;
        if (sa.saeff_ok != -1) {
            release_art(sa);
            sa.dtm_mul = 1;
            return;
        }
        spend_stock(sa);
        sag_bug_fix(wk->id & 1);
        // Must be saved before the bar is overwritten. If mp is 1 the stocks were full when
        // mpg_union last ran, so there is no part stock to keep.
        sa.bacckup_g_h = sa.mp == 1 ? 0 : gauge_h(sa.gauge);
        // The bar now shows the art's time.
        gauge_set_h(sa.gauge, sa.gauge_len);
        // A full fraction gives the last unit its whole length. With gauge_len 100, dtm 0x8000
        // (half a unit) and dtm_mul 1, the art ends on the 200th drain, when just under one unit
        // is left.
        gauge_set_l(sa.gauge, 0xFFFF);
        sa.sa_rno2 = 1;
        sa.saeff_ok = 0;
        return;
    case 1:
        if (Timer_Freeze) return;
        // Falls through so that the first drain happens in the same frame the timer is found
        // running.
        sa.sa_rno2 = 2;
        [[fallthrough]];
    case 2: {
        // A super-art stop on either side halts the clock, but the end test and the attribute
        // below still run.
        const bool frozen = plw[0].sa_stop_flag == 1 || plw[1].sa_stop_flag == 1;
        if (!frozen) sa.gauge.i = static_cast<s32>(static_cast<u32>(sa.gauge.i) - static_cast<u32>(sa.dtm * sa.dtm_mul));
        // Only whole units count, so the art is over as soon as the high half reaches 0, whatever
        // the fraction. A non-zero Suicide[6] ends it early.
        if (gauge_h(sa.gauge) > 0 && Suicide[6] == 0) {
            timed_attribute(wk, sa);
            return;
        }
        // Used up: the part stock held back returns.
        empty(sa);
        // sa_rno2 stays at 2 here; sag_union sets it to 0 when the next claim is taken up.
        sa.ok = sa.sa_rno = 0;
        sa.dtm_mul = 1;
        // Only the high half is written, which is why the bar was emptied first: otherwise the
        // drain's leftover fraction would stay.
        gauge_set_h(sa.gauge, sa.bacckup_g_h);
        sag_inc_timer[wk->id & 1] = 20;
        return;
    }
    default: return;
    }
}

bool ex_affordable(const WORK* wk, const PLW_SUPER_ARTS& sa) {
    const s16 ch = fighter(wk).player_number;
    if (sa.store >= 1) return true;
    // These two characters can pay only from a whole stock, never from the part bar.
    if (ch == 0 || ch == 14) return false;
    return gauge_h(sa.gauge) >= pick(use_ex_gauge, omop_use_ex_gauge_ix[wk->id & 1]);
}

}  // namespace

const u8 (&_add_arts_gauge)[20][16][4] = kGains.v;
const s16 asagh_zuru[8] = {-2, -1, 0, 0, 1, 2, 3, 4};
const s16 apagt_table[20] = {5, 4, 4, 4, 4, 4, 5, 4, 5, 3, 4, 4, 4, 4, 4, 4, 5, 3, 2, 4};
u8 sa_gauge_flash[2];

// Refuses the gain outright while transformed, during a claim, after the round, in bonus games or
// with all stocks full. Otherwise it scales in integer steps, each rounding down: 14 becomes 16,
// then 24 in the first battle, then 12 at scale 16.
void add_super_arts_gauge(PLW_SUPER_ARTS* sa, s16 pl, s16 amount, u8 metamorphose) {
    const s16 scale = pick(sa_gauge_omake, omop_sa_gauge_ix[pl & 1]);
    if (metamorphose || claim_pending(*sa) || round_decided() || Bonus_Game_Flag || scale == 0 || amount < 1 ||
        sa->store == sa->store_max)
        return;
    s32 a = amount * 120 / 100;
    if (save_w[Present_Mode].Battle_Number[Play_Type & 1] == 0) a = a * 150 / 100;
    a = a * scale / 32;
    // A gain that was accepted is worth at least one unit, even if the scale rounded it to 0.
    if (a == 0) a = 1;
    gauge_set_h(sa->gauge, static_cast<s16>(gauge_h(sa->gauge) + a));
    gauge_set_l(sa->gauge, 0xFFFF);
    // The bar must pass its length, not just reach it: with gauge_len 100, 95 + 5 stays at 100,
    // while 95 + 8 gives a stock and leaves 3. One call adds at most one stock.
    if (gauge_h(sa->gauge) <= sa->gauge_len) return;
    sa->store = static_cast<s16>(sa->store + 1);
    if (sa->store >= sa->store_max) {
        sa->store = sa->store_max;
        // With the last stock gained there is nothing left to fill, so the surplus is dropped.
        empty(*sa);
    } else {
        gauge_set_h(sa->gauge, static_cast<s16>(gauge_h(sa->gauge) - sa->gauge_len));
    }
    sa_gauge_flash[pl & 1] |= 1;
}

void add_sp_arts_gauge_init(WORK* wk) {
    const WORK* owner = gain_owner(wk);
    // The flag bit bars gains for merely starting an attack; the other gains do not look at it. No
    // difficulty offset is applied here either.
    if (!owner || (fighter(owner).spmv_ng_flag2 & 0x20000000)) return;
    receive(owner, gain(fighter(owner).player_number, wk->add_arts_point, kStart));
}

void add_sp_arts_gauge_guard(WORK* wk) {
    const WORK* owner = gain_owner(wk);
    if (!owner) return;
    receive(owner, with_offset(owner, gain(fighter(owner).player_number, wk->add_arts_point, kGuarded)));
}

// Called with the fighter that was hit. Both sides gain: the victim a third of the table value,
// untouched by difficulty or combo length, and the attacker the adjusted value. With 14 in the
// table the victim is given 4, and a human attacker 14 less the combo reduction.
void add_sp_arts_gauge_hit_dm(WORK* wk) {
    if (!is_fighter(wk)) return;
    const WORK* attacker = &plw[(wk->id + 1) & 1].wu;
    s16 g = gain(fighter(attacker).player_number, wk->dm_arts_point, kHit);
    if (g != 0) {
        receive(wk, static_cast<s16>(g / 3));
        g = cal_sa_gauge_waribiki(wk, at_least_1(with_offset(attacker, g)));
        if (attacker->operator_ == 0 && Break_Into_CPU == 1) g = static_cast<s16>(g * 120 / 100);
        receive(attacker, g);
    }
    // Cleared so that the same hit is not paid twice.
    wk->dm_arts_point = 0;
}

// Takes 2/32 off for each hit after the first, down to 1/32 from the 17th on. At 5 hits 14 units
// become 14 * 24 / 32 = 10. The count is read from the combo record of wk, the fighter being hit,
// and the result is at least 1.
s16 cal_sa_gauge_waribiki(WORK* wk, s16 amount) {
    const PLW_COMBO* cb = fighter(wk).cb;
    const s32 n = cb ? cb->total : 0;
    if (n < 2) return amount;
    s32 f = 32 - 2 * (n - 1);
    if (f < 1) f = 1;
    const s32 r = amount * f / 32;
    return static_cast<s16>(r < 1 ? 1 : r);
}

void add_sp_arts_gauge_paring(WORK* wk) {
    // Leaves dm_arts_point in place, so the gain can still be given by a later call.
    if (sa_stop_check()) return;
    // The parrying fighter is paid by the opponent's row, since the table is indexed by the
    // attacker.
    const s16 g = gain(plw[(wk->id + 1) & 1].player_number, wk->dm_arts_point, kParried);
    if (g != 0) receive(wk, at_least_1(with_offset(wk, g)));
    wk->dm_arts_point = 0;
}

void add_sp_arts_gauge_tokushu(WORK* wk) {
    const s16 g = pick(apagt_table, fighter(wk).player_number);
    if (g != 0) receive(wk, at_least_1(with_offset(wk, g)));
}

void add_sp_arts_gauge_ukemi(WORK* wk) { receive(wk, at_least_1(with_offset(wk, 3))); }
void add_sp_arts_gauge_nagenuke(WORK* wk) { receive(wk, at_least_1(with_offset(wk, 6))); }

void add_sp_arts_gauge_maxbit(WORK* wk) {
    PLW_SUPER_ARTS& sa = sa_of(wk);
    if (pcon_rno[0] != 1 || claim_pending(sa)) return;
    s16& timer = sag_inc_timer[wk->id & 1];
    // The wait counts down only on calls that get past the test above, so it stands still while a
    // claim is pending.
    if (timer != 0) {
        --timer;
        return;
    }
    const u32 rules = fighter(wk).spmv_ng_flag2;
    // A clear bit turns the rule on. The first rule feeds a whole bar on every third call, because
    // the timer is set to 2; the second feeds one unit per call and applies only when the first is
    // off.
    if (!(rules & 0x80000)) {
        timer = 2;
        receive(wk, sa.gauge_len);
    } else if (!(rules & 0x10000)) {
        receive(wk, 1);
    }
}

// The order matters: the gauge special pays first, so the two machines after it judge the stocks
// that are really left. The fill comes last and therefore sees claims still open after this
// frame's upkeep.
void about_gauge_process(WORK* wk) {
    eag_union(wk);
    sag_union(wk);
    mpg_union(wk);
    add_sp_arts_gauge_maxbit(wk);
}

void sag_union(WORK* wk) {
    PLW_SUPER_ARTS& sa = sa_of(wk);
    switch (sa.sa_rno) {
    case 0:
        // Arming takes one call and the claim is looked for from the next one on.
        if (sa.store != 0) {
            sa.sa_rno = 1;
            sa.ok = 1;
            sa.id_arts = static_cast<s16>(sa.id_arts + 1);
        }
        sa.saeff_ok = 0;
        return;
    case 1:
        // Tested before the claim, so an art claimed after the last stock went is dropped instead
        // of started.
        if (sa.store == 0) {
            sa.sa_rno = 0;
            sa.ok = 0;
        } else if (sa.ok == -1) {
            sa.sa_rno = 2;
            sa.sa_rno2 = 0;
            sa.saeff_ok = 1;
            // Only the timed art holds back a part bar; for the others an old value must not
            // survive.
            if (sa.gt2 != 1) sa.bacckup_g_h = 0;
        }
        return;
    case 2:
        // States outside the known types reset the art and take all stocks.
        switch (sa.gt2) {
        case 0: stock_art(wk, sa); return;
        case 1: timed_art(wk, sa); return;
        case 3: revival_art(wk, sa); return;
        default:
            sa.sa_rno = sa.ok = sa.saeff_ok = 0;
            sa.store = 0;
            return;
        }
    default: return;
    }
}

void eag_union(WORK* wk) {
    PLW_SUPER_ARTS& sa = sa_of(wk);
    switch (sa.ex_rno) {
    case 0:
        if (ex_affordable(wk, sa)) sa.ex_rno = sa.ex = 1;
        return;
    case 1:
        // Affordability is checked again each frame, so a special that can no longer be paid is
        // disarmed even if it was just claimed.
        if (!ex_affordable(wk, sa)) {
            sa.ex_rno = sa.ex = 0;
        } else if (sa.ex == -1) {
            sa.ex_rno = 2;
            sa_gauge_flash[wk->id & 1] |= 2;
        }
        return;
    case 2:
        if (!round_decided()) {
            // Full stocks of a timed gauge carry no part bar, so the cost is then taken out of a
            // stock.
            if (sa.gauge_type == 1 && sa.store == sa.store_max) empty(sa);
            const s16 cost = pick(use_ex_gauge, omop_use_ex_gauge_ix[wk->id & 1]);
            // Breaks a stock when the part bar is too small: with gauge_len 100, cost 40, 30 units
            // and one stock, the result is no stock and 90 units.
            if (gauge_h(sa.gauge) < cost) {
                sa.store = static_cast<s16>(sa.store - 1);
                gauge_set_h(sa.gauge, static_cast<s16>(gauge_h(sa.gauge) + sa.gauge_len - cost));
            } else {
                gauge_set_h(sa.gauge, static_cast<s16>(gauge_h(sa.gauge) - cost));
            }
        }
        // The machine is reset even when the round is decided and nothing was charged.
        sa.ex_rno = sa.ex = 0;
        used(wk);
        return;
    default:
        sa.ex_rno = sa.ex = 0;
        sa.store = 0;
        empty(sa);
        return;
    }
}

// Like the stock art, but armed only with every stock full, and its payment empties stocks and bar
// together.
void mpg_union(WORK* wk) {
    PLW_SUPER_ARTS& sa = sa_of(wk);
    switch (sa.mp_rno) {
    case 0:
        if (sa.store == sa.store_max) sa.mp_rno = sa.mp = 1;
        sa.saeff_mp = 0;
        return;
    case 1:
        if (sa.store < sa.store_max) {
            sa.mp_rno = sa.mp = 0;
        } else if (sa.mp == -1) {
            sa.mp_rno = 2;
            sa.saeff_mp = 1;
        }
        return;
    case 2:
        // As long as saeff_mp is 1 and the attack runs, the charge is undecided; ending without -1
        // costs nothing.
        if (sa.saeff_mp == 1 && attacking(wk)) return;
        if (sa.saeff_mp == -1) {
            if (!round_decided()) {
                sa.store = 0;
                empty(sa);
            }
            used(wk);
        }
        sa.saeff_mp = sa.mp_rno = sa.mp = 0;
        return;
    default:
        sa.mp_rno = sa.mp = 0;
        sa.store = 0;
        empty(sa);
        sa.saeff_mp = 0;
        return;
    }
}

// Overwrites both values according to bits 3 to 6 of *kow. The results 0x28 and 0x20 fall in the
// default case, so applying it every frame changes an attack only once.
void addSAAttribute(u8* kow, u16* koa) {
    switch (*kow & 0x78) {
    case 16:
    case 24:
        *kow = 0x28;
        *koa = 256;
        return;
    case 0:
    case 8:
        *kow = 0x20;
        *koa = 128;
        return;
    default: return;
    }
}
