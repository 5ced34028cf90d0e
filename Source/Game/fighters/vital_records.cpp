/*
 * Turns per-character tables and the rule options into each side's super-art, stun and vitality
 * records, then applies the vitality option and the damage scaling frame by frame. The super-art
 * and vitality tables are computed at compile time. The match set-up functions index the global
 * records by side, while the round and per-frame functions take a fighter's WORK and reach its
 * records through the enclosing PLW. setup_vitality must run before cal_dm_vital_gauge_hosei,
 * because it stores the divisor that converts damage from table units to bar units. Side numbers
 * are masked with 1 and most table lookups go through a clamping helper.
 */
#include "Source/Game/fighters/vital_records.h"

#include <cstddef>

#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/hit.h"

namespace {

// An option or table index held inside its table: the option bytes come
// from stored settings and replays.
template <typename T, std::size_t N>
constexpr const T& pick(const T (&table)[N], s32 ix) {
    // Out-of-range indexes land on the nearest end: in a table of 20 rows, -1 reads row 0 and 25
    // reads row 19.
    return table[ix < 0 ? 0 : ix >= static_cast<s32>(N) ? N - 1 : ix];
}

constexpr s32 clampTo(s32 v, s32 lo, s32 hi) { return v < lo ? lo : v > hi ? hi : v; }

// A super-art row: base length, base stocks and the ground command slot,
// refined by the calls after it.
struct Art {
    // Each refinement below copies the row and returns the changed copy, so calls can be chained
    // in a constant expression and never alter the art they start from.
    SA_DATA_ROW r;
    constexpr Art air(u8 slot) const {
        Art a = *this;
        a.r.ix[3] = slot;
        return a;
    }
    constexpr Art specials(u8 first, u8 second = 0) const {
        Art a = *this;
        a.r.ix[1] = first;
        a.r.ix[2] = second;
        return a;
    }
    // The drain is 16.16 fixed point per frame, so 16384 is a quarter of a unit and 6553 about a
    // tenth.
    constexpr Art timed(s32 drain) const {
        Art a = *this;
        a.r.gauge_type = 1;
        a.r.dtm = drain;
        return a;
    }
    constexpr Art revival() const {
        Art a = *this;
        a.r.gauge_type = 3;
        return a;
    }
    constexpr Art full() const {
        Art a = *this;
        a.r.ex4th_full = 1;
        return a;
    }
};

// Without refinement an art is a stock art with no air or special slots. The drain of 0x10000 is
// one whole unit per frame, and it stays in the row even though the gauge type is 0.
constexpr Art art(s16 len, s16 stocks, u8 ground) {
    return Art{{{ground, 0, 0, 0, 0, 0}, 0, 0, len, stocks, 0x10000}};
}
// The fourth row: never chosen, no commands.
constexpr Art kNone = art(0, 0, 0);

// Rows are character numbers and columns are the chosen art, so the order must not change. An art
// usable only in the air has ground slot 0 and gets its slot from air(), as the first art of
// character 7 does.
constexpr Art kArts[20][4] = {
    {art(128, 1, 20).specials(24, 25).revival(), art(128, 1, 21).specials(24, 25).revival(),
     art(128, 1, 22).specials(24, 25).revival(), kNone},
    {art(128, 1, 20), art(96, 2, 21), art(80, 1, 22), kNone},
    {art(112, 2, 20), art(128, 1, 22), art(96, 1, 21), kNone},
    {art(120, 1, 22), art(88, 3, 21), art(72, 1, 20).timed(16384), kNone},
    {art(96, 2, 20), art(112, 1, 21), art(80, 3, 22), kNone},
    {art(88, 1, 20), art(104, 1, 22), art(72, 2, 21), kNone},
    {art(128, 1, 20), art(112, 2, 21), art(88, 2, 22), kNone},
    {art(88, 3, 0).air(38), art(120, 1, 21), art(80, 1, 20), kNone},
    {art(80, 3, 20), art(104, 2, 21), art(128, 1, 22), kNone},
    {art(104, 1, 22).timed(16384).full(), art(88, 3, 21).specials(24), art(112, 1, 20).timed(13107).full(),
     kNone},
    {art(120, 1, 21), art(104, 2, 22), art(64, 1, 20).timed(13107), kNone},
    {art(112, 2, 20), art(104, 1, 21), art(80, 3, 22), kNone},
    {art(72, 3, 20), art(96, 2, 21), art(120, 1, 22), kNone},
    {art(104, 2, 20), art(80, 2, 21), art(88, 2, 22), kNone},
    {art(112, 2, 20).air(38).specials(24, 25), art(112, 2, 21).specials(24, 25),
     art(112, 2, 22).air(39).specials(24, 25), kNone},
    {art(88, 1, 20), art(104, 2, 21), art(72, 3, 22), kNone},
    {art(120, 1, 22), art(88, 2, 20), art(96, 1, 21).timed(10922), kNone},
    {art(96, 2, 20), art(120, 1, 21), art(112, 1, 22).timed(10922), kNone},
    {art(96, 2, 20), art(112, 1, 0).air(38), art(128, 1, 21).timed(6553), kNone},
    {art(104, 2, 20), art(120, 2, 22), art(80, 1, 21), kNone},
};

// A struct wraps the array because a function cannot return a plain array.
struct ArtTable {
    SA_DATA_ROW rows[20][4];
};

// `even` gives every chosen art 120 units and 2 stocks, and character 9's
// timed arts the gauge special of its second art.
constexpr ArtTable makeArts(bool even) {
    ArtTable t{};
    for (int c = 0; c < 20; ++c) {
        for (int a = 0; a < 4; ++a) {
            SA_DATA_ROW r = kArts[c][a].r;
            // The fourth column keeps its zero length and stocks here. If such a row were ever
            // loaded, the clamps of remake_sa_gauge_len and remake_sa_store_max would still raise
            // it to 64 units and one stock.
            if (even && a < 3) {
                r.gauge_len = 120;
                r.store_max = 2;
                if (c == 9 && a != 1) r.ix[1] = 24;
            }
            t.rows[c][a] = r;
        }
    }
    return t;
}

constexpr ArtTable kData = makeArts(false);
constexpr ArtTable kEven = makeArts(true);

// Vitality by character at damage level 0 and 100 %. The largest derived value is 1950 * 140 / 100
// = 2730, which fits an s16.
constexpr s16 kVitalBase[20] = {1875, 1800, 1725, 1530, 1725, 1605, 1950, 1500, 1650, 1650,
                                1530, 1725, 1680, 1830, 1425, 1650, 1725, 1800, 1575, 1605};

struct VitalTable {
    s16 v[20][4][12];
};

// Damage level l scales the base by num/den; column k is 85 % + 5 % k of that.
constexpr VitalTable makeVitals() {
    constexpr s32 num[4] = {1, 2, 7, 1};
    constexpr s32 den[4] = {1, 3, 12, 2};
    VitalTable t{};
    for (int c = 0; c < 20; ++c) {
        for (int l = 0; l < 4; ++l) {
            // Multiplying before dividing keeps the precision, and each division rounds down.
            // Character 0 at level 1 gives 1875 * 2 / 3 = 1250, and its column 2 (95 %) gives
            // 1187.
            const s32 level = kVitalBase[c] * num[l] / den[l];
            for (int k = 0; k < 12; ++k) t.v[c][l][k] = static_cast<s16>(level * (85 + 5 * k) / 100);
        }
    }
    return t;
}

constexpr VitalTable kVitals = makeVitals();

// Relies on the WORK being the one at the start of a PLW, so callers must pass a fighter's work
// and not that of another object.
PLW* fighter(WORK* wk) { return reinterpret_cast<PLW*>(wk); }

void loadArt(s16 pl, bool withCopy) {
    // The two table names differ only in case: the upper-case one holds the evened-out arts.
    const auto& table = (cmd_sel[pl & 1] || no_sa[pl & 1]) ? super_arts_DATA : super_arts_data;
    const SA_DATA_ROW& row = pick(pick(table, My_char[pl & 1]), Super_Arts[pl & 1]);
    PLW_SUPER_ARTS& sa = super_arts[pl & 1];
    sa.kind_of_arts = Super_Arts[pl & 1];
    sa.nmsa_g_ix = row.ix[0];
    sa.exsa_g_ix = row.ix[1];
    sa.exs2_g_ix = row.ix[2];
    sa.nmsa_a_ix = row.ix[3];
    sa.exsa_a_ix = row.ix[4];
    sa.exs2_a_ix = row.ix[5];
    sa.ex4th_full = row.ex4th_full;
    sa.gauge_type = static_cast<s8>(row.gauge_type);
    // Only the match set-up writes gt2; the later refresh leaves it as it was.
    if (withCopy) sa.gt2 = sa.gauge_type;
    sa.gauge_len = remake_sa_gauge_len(pl, row.gauge_len);
    sa.store_max = remake_sa_store_max(pl, row.store_max);
    sa.dtm = row.dtm;
    // Reset on both paths, so a refresh also puts the drain multiplier back to 1.
    sa.dtm_mul = 1;
}

// An empty gauge whose fraction is all ones.
void emptyGauge(PLW_SUPER_ARTS& sa) {
    sa.store = 0;
    // One step below a whole unit in 16.16, so the whole part still reads 0.
    sa.gauge.i = 0xFFFF;
}

// Leaves the limit genkai alone, because the round reset goes through here too and must keep the
// limit worked out at match set-up.
void clearStun(PLW_PIYORI& py, s16 character) {
    py.flag = 0;
    py.time = 0;
    py.now.timer = 0;
    py.store = 0;
    py.recover = pick(pl_nr_piyo_tbl, character);
}

void regenerate(WORK* wk) {
    if (wk->vital_new < Max_vitality) wk->vital_new += 1;
}

// Option 0: one unit every 41 frames in the states that drain.
void drainVitality(PLW* p) {
    WORK& w = p->wu;
    if (vital_dec_timer != 0) return;
    const s16 state = w.routine_no[2];
    // The state family decides: neutral and damage states ask their tables, family 3 never drains,
    // and the rest drain, apart from two states of character 0 in family 4.
    switch (w.routine_no[1]) {
        case 0:
            if (!(pick(plpnm_mvkind, state) & 1)) return;
            break;
        case 1:
            if (!(pick(plpdm_mvkind, state) & 1)) return;
            break;
        case 3: return;
        case 4:
            if (p->player_number == 0) {
                if (state == 21) {
                    // The revival art brings back the throws the drain knockout took.
                    if (!ca_check_flag) ca_check_flag = 1;
                    return;
                }
                if (state == 22 && w.pat_status == 23) return;
            }
            break;
        default: break;
    }
    w.vital_new -= 1;
    // A fighter at 0 is still alive. Only the next drain step takes it to -1 and sets the knockout
    // fields here, since no hit is there to do it.
    if (w.vital_new < 0) {
        w.vital_new = -1;
        w.dm_koa = 4;
        p->dead_flag = 1;
        p->guard_flag = 3;
        ca_check_flag = 0;
    }
}

// Option 3: after being hit or thrown, 40 frames' rest before each frame regains a unit.
void regenerateAfterPause(PLW* p) {
    WORK& w = p->wu;
    if (pick(plpxx_kind, w.routine_no[1])) return;
    // The pause is rearmed as long as the previous family was a hit or a throw. After that, 40
    // frames count the timer down to 0, and from the next frame on every call adds a unit.
    if (pick(plpxx_kind, w.old_rno[1])) {
        p->omop_vital_timer = 40;
    } else if (p->omop_vital_timer != 0) {
        p->omop_vital_timer -= 1;
    } else {
        regenerate(&w);
    }
}

}  // namespace

// The public names are references to the compile-time tables, so nothing is copied or filled in at
// start-up.
const SA_DATA_ROW (&super_arts_data)[20][4] = kData.rows;
const SA_DATA_ROW (&super_arts_DATA)[20][4] = kEven.rows;
const s16 (&Com_Vital_Unit_Data)[20][4][12] = kVitals.v;

const s16 pl_piyo_tbl[20] = {72, 72, 64, 64, 72, 64, 72, 64, 64, 72, 64, 64, 64, 64, 56, 64, 64, 72, 64, 56};
const s16 pl_nr_piyo_tbl[20] = {3276, 2849, 2978, 2730, 2978, 2849, 3120, 2730, 2978, 2730,
                                2730, 2978, 2849, 3120, 2849, 2978, 3276, 2978, 2849, 3120};

// Scales in 32nds, from the lowest sixteenth of the bar up: 26 leaves about 81 % of the damage, 32
// leaves it whole. All characters share the same row.
#define GUTS {26, 28, 30, 32, 32, 32}
const s16 konjyou_tbl[20][6] = {GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS,
                                GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS, GUTS};
#undef GUTS

// Only the first 40 entries are written out. States 40 to 58 are therefore 0 and neither drain nor
// regenerate, and an index past the end is clamped onto one of those zeros.
const u8 plpnm_mvkind[59] = {0, 3, 3, 3, 3, 1, 1, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2, 2, 1, 1,
                             1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3, 1, 3};
const u8 plpdm_mvkind[32] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
const u8 plpxx_kind[5] = {0, 1, 0, 1, 0};

// Needs the character, the art and the gauge options of the side to be settled already, since the
// row and its adjustments are read from them here.
void set_super_arts_status(s16 pl) {
    loadArt(pl, true);
    PLW_SUPER_ARTS& sa = super_arts[pl & 1];
    emptyGauge(sa);
    sa.sa_rno = 0;
    sa.ok = 0;
}

void set_super_arts_status_dc(s16 pl) { loadArt(pl, false); }

s16 remake_sa_gauge_len(s16 pl, s16 len) {
    // One option step is worth 8 units. A base of 120 with an offset of 2 would be 136 and is held
    // to 128.
    return static_cast<s16>(clampTo(len + 8 * pick(sag_length_omake, omop_sag_len_ix[pl & 1]), 64, 128));
}

s16 remake_sa_store_max(s16 pl, s16 n) {
    return static_cast<s16>(clampTo(n + pick(sag_stock_omake, omop_sag_max_ix[pl & 1]), 1, 9));
}

// Clears the progress of the gauge only; the length, stocks and command slots loaded from the
// table stay for the next round.
void clear_super_arts_point(WORK* wk) {
    PLW_SUPER_ARTS& sa = *fighter(wk)->sa;
    emptyGauge(sa);
    sa.mp_rno = sa.mp_rno2 = sa.sa_rno = sa.sa_rno2 = sa.ex_rno = 0;
    sa.mp = sa.ok = sa.ex = 0;
    sa.bacckup_g_h = 0;
}

void demo_set_sa_full(PLW_SUPER_ARTS* sa) {
    sa->sa_rno = 1;
    sa->ok = 1;
    sa->store = sa->store_max;
    sa->id_arts += 1;
    sa->gauge.i = 0;
    sa->dtm_mul = 1;
}

void set_kizetsu_status(s16 pl) {
    PLW_PIYORI& py = piyori_type[pl & 1];
    const s16 character = My_char[pl & 1];
    clearStun(py, character);
    // The limit stays between 56 and 72 whatever the option adds, so a character already at 72
    // gains nothing from a longer gauge.
    py.genkai = static_cast<s16>(
        clampTo(pick(pl_piyo_tbl, character) + pick(stun_gauge_len_omake, omop_stun_gauge_len[pl & 1]), 56, 72));
}

void clear_kizetsu_point(WORK* wk) { clearStun(*fighter(wk)->py, fighter(wk)->player_number); }

void recover_kizetsu_point(WORK* wk) {
    PLW_PIYORI& py = *fighter(wk)->py;
    // Recovery waits during hit stop and has nothing to do once the whole part is 0.
    if (py.now.quantity.h == 0 || wk->hit_stop != 0) return;
    // The option scales the recovery in 32nds, so 32 leaves the character's own rate. What is left
    // below one whole point is then dropped to exactly 0.
    py.now.timer -= py.recover * pick(stun_gauge_r_omake, omop_stun_gauge_rcv[wk->id & 1]) / 32;
    if (py.now.quantity.h < 1) py.now.timer = 0;
}

// Max_vitality must be set before this runs, as it is a divisor here. A side with operator_ set
// uses column 2, 95 % of the base; the other sides take their column from the difficulty.
void setup_vitality(WORK* wk, s16 pl_char) {
    const _SAVE_W& set = save_w[Present_Mode];
    const s16 side = wk->id & 1;
    // A difficulty past the table's last column plays as the last.
    const s32 column = wk->operator_ ? 2 : clampTo(CC_Value[1] + set.Difficulty, 0, 11);
    const s16 (&levels)[4][12] = pick(Com_Vital_Unit_Data, pl_char);
    wk->original_vitality = static_cast<s16>(pick(levels, set.Damage_Level)[column] +
                                             pick(base_vital_omake, omop_vital_init[side]));
    wk->dmcal_m = 32;
    // Table units per bar unit, in 32nds. Character 0 at damage level 0 and column 2 with no
    // option bonus has 1781, which gives 1781 * 32 / 160 = 356.
    wk->dmcal_d = static_cast<s16>(wk->original_vitality * 32 / Max_vitality);
    wk->vitality = wk->vital_new = wk->vital_old = Max_vitality;
    wk->dm_vital = 0;
    if (Mode_Type != 0) {
        // Handicap 7 keeps the full bar and 3 starts at 4/8 of it, 80 of 160. vital_old follows
        // vital_new so that both start level.
        const s32 handicap = clampTo(Vital_Handicap[Present_Mode][side], 0, 7);
        wk->vital_new = static_cast<s16>(wk->vital_new * (handicap + 1) / 8);
        wk->vital_old = wk->vital_new;
    }
}

void cal_dm_vital_gauge_hosei(WORK* wk) {
    if (wk->dm_vital == 0) return;
    const PLW* p = fighter(wk);
    // Below 60 % of the bar (96 of 160) the damage shrinks with the vitality left, and 95 / 16 = 5
    // still fits the six entries.
    if (wk->vital_new < Max_vitality * 6 / 10) {
        // Below -15 the sixteenth would be negative: it reads the first entry.
        const s32 g = clampTo(wk->vital_new / 16, 0, 5);
        wk->dm_vital = static_cast<s16>(wk->dm_vital * pick(konjyou_tbl, p->player_number)[g] / wk->dmcal_m);
    }
    // With dmcal_d 356 and tk_konjyou 0, a hit of 200 at vitality 40 becomes 200 * 30 / 32 = 187
    // and then 187 * 32 / 356 = 16 bar units.
    wk->dm_vital = static_cast<s16>(wk->dm_vital * (32 - p->tk_konjyou) / wk->dmcal_m);
    wk->dm_vital = static_cast<s16>(wk->dm_vital * wk->dmcal_m / wk->dmcal_d);
    // A weak hit can round down to 0; it still costs one unit. Frames without damage have already
    // returned above.
    if (wk->dm_vital <= 0) wk->dm_vital = 1;
}

void check_omop_vital(WORK* wk) {
    PLW* p = fighter(wk);
    if (pcon_dp_flag || p->dead_flag || sa_stop_check()) return;
    // A reserved resurrection holds the vitality at -1 whatever the option says, so no
    // regeneration can lift it.
    if (p->resurrection_resv) {
        wk->vital_new = -1;
        return;
    }
    // Option values without a case, such as 1, leave the vitality alone.
    switch (omop_vital_ix[wk->id & 1]) {
        case 0: drainVitality(p); break;
        case 2:
            if (vital_inc_timer == 0 && wk->routine_no[1] == 0 && (pick(plpnm_mvkind, wk->routine_no[2]) & 2))
                regenerate(wk);
            break;
        case 3: regenerateAfterPause(p); break;
        case 4: regenerate(wk); break;
        default: break;
    }
}

s32 check_combo_end(s16 pl) {
    const PLW& p = plw[pl & 1];
    const WORK& w = p.wu;
    // The order of the tests matters: a stunned or held fighter answers 1 before any of the
    // exceptions below can answer 0.
    if (p.py->flag || p.tsukamare_f) return 1;
    if (pcon_rno[0] == 2 && pcon_rno[1] == 0 && pcon_rno[2] == 2) return 0;
    if (w.cg_ja.boix == 0 && w.cg_ja.cuix == 0 && w.pat_status == 0x26) return 0;
    if (p.zuru_flag) return 0;
    if (w.routine_no[1] != 1 && w.routine_no[1] != 3) return 0;
    // Reached only in the damage and thrown families, where a nonzero guard_flag keeps the combo
    // open.
    return p.guard_flag != 0 ? 1 : 0;
}
