/*
 * Turns a fighter's lever, recognised commands, position and rule bits into its next state, and
 * does the aiming, speed and damage bookkeeping around that. Most checks end in to_state, directly
 * or through jumped and graded, so routine_no has already changed when they return 1; a further
 * check that holds would overwrite the state just chosen. The low bit of the work id picks the
 * fighter in plw and its input in wcp. Guarding has two stages: check_defense_lever enters a guard
 * state and check_defense_kind then moves between the three, both judging the attack's height by
 * check_attbox_dir.
 */
#include "Source/Game/fighters/pl_predicates.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"

// Mirrors a 32-step direction left to right, (32 - d) & 31: 8 becomes 24, while 0 and 16 stay.
const s16 dir32_rl_conv[32] = {0,  31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                               16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
const u8 dir16_hddm[16] = {35, 35, 35, 32, 32, 32, 36, 36, 36, 36, 36, 32, 32, 32, 35, 35};
const u8 dir16_trdm[16] = {38, 38, 38, 37, 37, 37, 36, 36, 36, 36, 36, 37, 37, 37, 38, 38};
const u8 dir32_skydm[32] = {88, 88, 88, 88, 88, 88, 88, 88, 88, 88, 88, 97, 97, 97, 97, 98,
                            98, 98, 97, 97, 97, 97, 88, 88, 88, 88, 88, 88, 88, 88, 88, 88};
const u8 dir32_grddm[32] = {91, 91, 91, 91, 91, 91, 91, 91, 91, 91, 91, 39, 39, 39, 39, 40,
                            40, 40, 39, 39, 39, 39, 91, 91, 91, 91, 91, 91, 91, 91, 91, 91};
const u8 dir32_sel_tbl[2][32] = {
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}};
// Per character, the point attacks are aimed from in check_attbox_dir: the horizontal offset,
// applied against the facing, then the height above the fighter's own.
const s16 sel_hd_fg_hos[20][2] = {{0, 92}, {24, 76}, {8, 76},  {20, 64}, {0, 84},  {4, 80}, {8, 88},
                                  {4, 68}, {0, 72},  {-16, 64}, {20, 64}, {8, 76}, {8, 76}, {0, 92},
                                  {8, 76}, {0, 76},  {14, 58}, {0, 104}, {4, 80},  {4, 87}};
const u8 chcgp_hos[20] = {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
// Row by rl_flag, column by lever & 12. Bit 4 is left and bit 8 right, so left reads 1 (forward)
// in row 0 and 2 (back) in row 1. Both bits together, column 12, read 0.
const u8 convert_saishin_lvdir[2][16] = {{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
                                         {0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}};
const u8 about_rno[6] = {0, 1, 2, 1, 2, 0};
const s16 dead_voice_table[20][2] = {{864, 865}, {928, 929}, {512, 513}, {608, 609}, {896, 897},
                                     {800, 801}, {832, 833}, {352, 353}, {672, 673}, {576, 577},
                                     {640, 641}, {384, 385}, {480, 481}, {736, 737}, {704, 705},
                                     {416, 417}, {448, 449}, {768, 769}, {960, 961}, {544, 545}};
// Damage states by what their knockout voice is: bit 16 the second voice.
const u32 atsagct[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0x10000, 0, 0, 0, 0, 0, 0};

namespace {


PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
PLW& em(const WORK* wk) { return plw[(wk->id + 1) & 1]; }
CMD_WORK& cmd(const WORK* wk) { return wcp[wk->id & 1]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
bool recognised(const WORK* wk, s32 slot) { return cmd(wk).waza_flag[slot] > 0; }
bool character_ok(s16 pn) { return pn >= 0 && pn < 20; }

// Clears the family and the sub-step with the new state, so the state starts from its first step.
// The constant 1 lets a check return this call directly.
s32 to_state(WORK* wk, s16 state) {
    wk->routine_no[1] = 0;
    wk->routine_no[2] = state;
    wk->routine_no[3] = 0;
    return 1;
}
// A command movement counts for the grading.
s32 graded(WORK* wk, s16 state) {
    grade_add_command_waza(wk->id);
    return to_state(wk, state);
}
s32 jumped(WORK* wk, s16 state, bool grade) {
    me(wk).jpdir = 0;
    return grade ? graded(wk, state) : to_state(wk, state);
}


// Whole pixels times num / den toward zero, the fraction kept.
void scale_whole(MVXY_VALUE& v, s32 num, s32 den) { v.set_h(static_cast<s16>(v.h() * num / den)); }

}  // namespace

bool car_game_stage() { return Bonus_Game_Flag != 0 && bg_w.stage == kCarGame; }

bool on_floor(const WORK* wk) { return height_of(wk) <= 0 || (Bonus_Game_Flag == kCarGame && me(wk).bs2_on_car); }

s32 check_F_R_walk(WORK* wk) {
    switch (cmd(wk).lever_dir) {
    case 1: return to_state(wk, 3);
    case 2: return to_state(wk, 4);
    default: return 0;
    }
}

// With both commands recognised, a neutral lever (0) counts as forward, since only 2 picks the
// back dash. A refused dash returns 0 and does not fall back to the other one.
s32 check_F_R_dash(WORK* wk) {
    if (!on_floor(wk)) return 0;
    const bool f = recognised(wk, 0), b = recognised(wk, 1);
    if (!f && !b) return 0;
    // The direction is chosen first; its own rule bit alone can refuse it.
    const bool forward = f && b ? cmd(wk).lever_dir < 2 : f;
    const u32 ng = me(wk).spmv_ng_flag;
    if (forward) return (ng & 0x4) ? 0 : graded(wk, 5);
    return (ng & 0x8) ? 0 : graded(wk, 6);
}

// The high jump is tried first. If its bit 0x20000 bars it, the code falls through to the ordinary
// jump; bit 0x10000 bars only that one, so a recognised high jump still passes with it set.
s32 check_jump_ready(WORK* wk) {
    if (!(cmd(wk).sw_new & 0x1)) return 0;
    const u32 ng = me(wk).spmv_ng_flag;
    if (recognised(wk, 2) && !(ng & 0x20000)) return jumped(wk, 17, true);
    if (ng & 0x10000) return 0;
    return jumped(wk, 16, false);
}

// No fallback to the ordinary jump here. The height alone is tested, so bs2_on_car does not count
// as ground the way it does in on_floor.
s32 check_hijump_only(WORK* wk) {
    if ((me(wk).spmv_ng_flag & 0x20000) || !(cmd(wk).sw_new & 0x1) || !recognised(wk, 2) || height_of(wk) >= 1) return 0;
    return jumped(wk, 17, true);
}

s32 check_bend_myself(WORK* wk) { return (cmd(wk).sw_new & 0x2) ? to_state(wk, 8) : 0; }

s32 check_stand_up(WORK* wk) { return (cmd(wk).sw_new & 0x2) ? 0 : to_state(wk, 7); }

// A reversed lever does not switch straight to the other walk: state 3 with lever 2 goes to 1 or 9
// first. A pat_status below 32 counts as standing.
s32 check_walking_lv_dir(WORK* wk) {
    const u8 lv = cmd(wk).lever_dir;
    const s16 state = wk->routine_no[2];
    if ((lv == 2 && state != 4) || (lv == 1 && state != 3) || lv == 0) return to_state(wk, wk->pat_status < 32 ? 1 : 9);
    return 0;
}

// hurimukenai_flag is set with the turn and makes later calls return 0 while it stays set, so a
// turn under way is not restarted.
s32 check_turn_to_back(WORK* wk) {
    PLW& p = me(wk);
    if (p.hurimukenai_flag) return 0;
    const s32 facing = Bonus_Game_Flag == kCarGame ? check_rl_flag(wk) : check_hurimuki(wk);
    if (facing) return 0;
    to_state(wk, (cmd(wk).sw_lvbt & 0x2) ? 10 : 2);
    wk->cg_type = 0;
    p.hurimukenai_flag = 1;
    return 1;
}

// Needs a pat_status of 20 to 30 inclusive and a position_y of at least 48, so 47 is still too
// low. Any nonzero air_jump_ok_time refuses the jump.
s32 check_air_jump(WORK* wk) {
    const PLW& p = me(wk);
    if ((p.spmv_ng_flag & 0x80000) || p.extra_jump || p.air_jump_ok_time) return 0;
    if (wk->pat_status < 20 || wk->pat_status > 30 || wk->position_y < 48 || !(cmd(wk).sw_now & 0x1)) return 0;
    return jumped(wk, 53, true);
}

s32 check_sankaku_tobi(WORK* wk) {
    const PLW& p = me(wk);
    const u8 ps = wk->pat_status;
    if ((p.spmv_ng_flag & 0x40000) || p.extra_jump) return 0;
    if (ps != 20 && ps != 24 && ps != 26 && ps != 30) return 0;
    // The wall contact counts for seven values of the timer, 1 to 7; 0 and 8 are both refused.
    if (p.micchaku_wall_time < 1 || p.micchaku_wall_time > 7) return 0;
    // Right edge (1) with the lever left, left edge (2) with it right.
    if (!(p.micchaku_flag & (cmd(wk).sw_lvbt >> 2))) return 0;
    return jumped(wk, 52, true);
}

// The distance is horizontal only and the limit itself still counts. The index is clamped to 0 to
// 3 before guard_distance is read, so an option value outside that range uses the nearest end.
s32 check_em_catt(WORK* wk) {
    const PLW& o = em(wk);
    const CMD_WORK& c = cmd(wk);
    if (!o.caution_flag || o.wu.rl_flag == wk->rl_flag || c.lever_dir != 2 || (c.sw_new & 0x1)) return 0;
    s16 ix = omop_guard_distance_ix[wk->id & 1];
    ix = ix < 0 ? 0 : ix > 3 ? 3 : ix;
    const s32 d = X(wk) - X(&o.wu);
    return (d < 0 ? -d : d) <= guard_distance[ix] ? 1 : 0;
}

// Down is tested before the attack's height, so a crouching guard is chosen whatever direction the
// attack comes from.
s32 check_defense_lever(WORK* wk) {
    if ((me(wk).spmv_ng_flag & 0x10) || !check_em_catt(wk)) return 0;
    if (cmd(wk).sw_new & 0x2) return to_state(wk, 29);
    return to_state(wk, check_attbox_dir(wk) == 1 ? 28 : 27);
}

s32 check_attbox_dir(WORK* wk) {
    s16 tx = 0, ty = 0;
    get_target_att_position(&em(wk).wu, &tx, &ty);
    const s16 pn = me(wk).player_number;
    const s16 hx = character_ok(pn) ? sel_hd_fg_hos[pn][0] : 0, hy = character_ok(pn) ? sel_hd_fg_hos[pn][1] : 0;
    const s16 y = static_cast<s16>(height_of(wk) + hy);
    // The table is laid out for one facing. With rl_flag 0 the offset changes sign and the
    // direction is mirrored, so both facings read the same entries.
    const u8 d = wk->rl_flag ? caldir_pos_032(static_cast<s16>(X(wk) - hx), y, tx, ty)
                             : static_cast<u8>(dir32_rl_conv[caldir_pos_032(static_cast<s16>(X(wk) + hx), y, tx, ty)]);
    // Row 1 while table 0 animation 29 plays.
    const s32 row = wk->now_koc == 0 && wk->char_index == 29 ? 1 : 0;
    // Row 1 widens the from-above range by one step at each end: directions 5 and 26 read 1 in row
    // 0 but 0 in row 1. Animation 29 is the one check_defense_kind starts for state 27, so a
    // borderline attack does not flip that guard to 28.
    return dir32_sel_tbl[row][d & 31];
}

// Going into or out of the crouching guard is open to all characters, but changing between 27 and
// 28 needs a nonzero chcgp_hos entry, which characters 0, 6 and 13 lack. With no change the
// animation is left running.
s32 check_defense_kind(WORK* wk) {
    const bool down = (cmd(wk).sw_new & 0x2) != 0;
    const s16 pn = me(wk).player_number;
    const bool changes = character_ok(pn) && chcgp_hos[pn];
    s16 k = 0;
    switch (wk->routine_no[2]) {
    case 29:
        if (!down) k = check_attbox_dir(wk) == 1 ? 2 : 1;
        break;
    case 28:
        if (down) k = 3;
        else if (changes && check_attbox_dir(wk) == 0) k = 1;
        break;
    case 27:
        if (down) k = 3;
        else if (changes && check_attbox_dir(wk) == 1) k = 2;
        break;
    default: break;
    }
    if (!k) return 0;
    const s16 anim = static_cast<s16>(28 + k);
    // State and animation both follow from k: 2 gives state 28 and animation 30. Only
    // routine_no[2] is written, so unlike to_state the guard keeps its sub-step.
    wk->routine_no[2] = static_cast<s16>(26 + k);
    set_char_move_init(wk, 0, anim);
    // The guard goes on from its type-1 frame; a set without one stops
    // where the search of its records ended.
    const u32 records = anim_records(wk, 0, anim);
    // The record count bounds the search, so a set without a type-1 frame cannot keep the loop
    // running.
    for (u32 i = 0; wk->cg_type != 1 && !wk->cg_stopped && i < records; ++i) char_move_z(wk);
    if (wk->cg_type != 1) bad_state_entry(wk, kGuardAnimation, anim);
    return k;
}

s32 check_ashimoto(WORK* wk) { return check_floor(wk) ? jumped(wk, 54, false) : 0; }

s32 check_ashimoto_ex(WORK* wk) { return check_floor_2(wk) ? to_state(wk, 55) : 0; }

// A fighter's attack is judged by position: attacker at 140, defender at 100 facing right gives 2,
// facing left gives 1, and equal positions give 3. Other attackers are judged by facing alone and
// yield only 2 or 3.
s32 get_guard_direction(const WORK* att, const WORK* def) {
    if (att->work_id == 1) {
        const s32 d = X(att) - X(def);
        if (d == 0) return 3;
        return (def->rl_flag && d > 0) || (!def->rl_flag && d < 0) ? 2 : 1;
    }
    const bool same = att->rl_flag == def->rl_flag;
    const bool fighter = def->work_id == 1;
    if (fighter && (plw[def->id & 1].spmv_ng_flag & 0x4000000)) {
        if (same) return 3;
        return def->rl_flag != def->rl_waza ? 3 : 2;
    }
    return same ? 3 : 2;
}

// The mask wraps the direction into the table, so 17 reads as 1 and gives 35 when rl is set.
u8 get_kind_of_head_dm(s16 d, s8 rl) {
    d &= 15;
    return dir16_hddm[rl ? d : dir16_rl_conv[d]];
}

u8 get_kind_of_trunk_dm(s16 d, s8 rl) {
    d &= 15;
    return dir16_trdm[rl ? d : dir16_rl_conv[d]];
}

// The knock-away data must be set up before the forecast, which works from that motion. Forecast
// direction 16 gives 98, 12 gives 97 and 0 gives 88.
u8 check_buttobi_type(WORK* wk) {
    setup_butt_own_data(wk);
    return dir32_skydm[cal_move_dir_forecast(wk, 5) & 31];
}

u8 check_buttobi_type2(WORK* wk) {
    setup_butt_own_data(wk);
    return dir32_grddm[cal_move_dir_forecast(wk, 5) & 31];
}

// A pending value of 0 leaves the running stop or quake alone. Clearing the pending value after
// the copy makes it take effect once.
void set_hit_stop_hit_quake(WORK* wk) {
    if (wk->dm_stop) {
        wk->hit_stop = wk->dm_stop;
        wk->dm_stop = 0;
    }
    if (wk->dm_quake) {
        wk->hit_quake = wk->dm_quake;
        wk->dm_quake = 0;
    }
}

void remake_sankaku_tobi_mvxy(WORK* wk, s16 side) {
    if (side == 1) wk->rl_flag = 0;
    else if (side == 2) wk->rl_flag = 1;
    else wk->rl_flag = X(wk) > get_center_position() ? 0 : 1;
    WORK_MVXY& m = wk->mvxy;
    // Speed and acceleration change sign together, so an acceleration that slowed the old movement
    // still slows the new one.
    if (m.a[0].sp < 0) {
        m.a[0].sp = -m.a[0].sp;
        m.d[0].sp = -m.d[0].sp;
    }
    // Only whole pixels are tested and scaled. A rise of 6 becomes 6 * 4 / 3 + 2 = 10, and a
    // horizontal 4 becomes 5. A rise of less than one pixel has whole part 0 and takes the other
    // branch, as a fall does.
    if (m.a[1].h() > 0) {
        scale_whole(m.a[1], 4, 3);
        scale_whole(m.a[0], 5, 4);
        m.a[1].set_h(static_cast<s16>(m.a[1].h() + 2));
    } else {
        m.a[1].set_h(4);
        scale_whole(m.a[0], 5, 4);
    }
    // Catches a whole rise of 1, which scales to 1 and reaches only 3 after the addition.
    if (m.a[1].h() < 4) m.a[1].set_h(4);
    // About -0.53 pixels a frame in 16.16, replacing whatever gravity the earlier motion had.
    m.d[1].sp = -34816;
}

void jumping_union_process(WORK* wk, s16 step) {
    // A fall of several pixels a frame passes the roof's height between two
    // frames: it lands on the frame that takes it from above the roof to
    // it or below (or that ends a rise exactly at it).
    const bool above_roof = height_of(wk) + wk->cg_jphos > bs2_floor[2];
    // above_roof has to be taken before this move. With a roof at 60, a fall from 63 to 57 never
    // equals 60, and only the earlier height shows that it was crossed.
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
    char_move(wk);
    PLW& p = me(wk);
    if (Bonus_Game_Flag == kCarGame && wk->operator_ && saishin_bs2_area_car(wk) == 0 &&
        (above_roof || height_of(wk) + wk->cg_jphos == bs2_floor[2])) {
        // The whole pixels go in the upper 16 bits, which clears the fraction; position_y is set
        // as well so the two agree. Returning from this branch keeps the floor test below from
        // running on the same frame.
        wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(bs2_floor[2])) << 16);
        wk->position_y = bs2_floor[2];
        wk->mvxy.a[1].sp = 0;
        wk->routine_no[3] = step;
        p.bs2_on_car = 1;
        char_move_cmja(wk);
        return;
    }
    if (height_of(wk) + wk->cg_jphos < 1) {
        wk->position_y = 0;
        wk->xyz[1].cal = 0;
        wk->mvxy.a[1].sp = 0;
        wk->routine_no[3] = step;
        char_move_cmja(wk);
    }
}

// Acts only when the previous family was 1, and previous states 4 to 7 of that family keep the
// power-ups.
void check_my_tk_power_off(WORK* wk) {
    if (wk->old_rno[1] != 1 || (wk->old_rno[2] >= 4 && wk->old_rno[2] <= 7)) return;
    PLW& p = me(wk);
    p.tk_dageki = p.tk_nage = p.tk_kizetsu = 0;
}

// The amounts to take off are stored on wk and lower the opponent's values. Only previous families
// 1 and 3 map to 1 in about_rno; the range test comes first because it guards that index.
void check_em_tk_power_off(WORK* wk, WORK* em_wk) {
    const s16 family = wk->old_rno[1];
    if (family < 0 || family > 5 || about_rno[family] != 1) return;
    PLW& p = me(wk);
    PLW& e = plw[em_wk->id & 1];
    auto lower = [](s16& v, s16& by) {
        // Stops at 0, so 5 less 8 leaves 0. The amount is then cleared through its reference, so a
        // second call takes nothing more off.
        v = static_cast<s16>(v - by < 0 ? 0 : v - by);
        by = 0;
    };
    lower(e.tk_dageki, p.utk_dageki);
    lower(e.tk_nage, p.utk_nage);
    lower(e.tk_kizetsu, p.utk_kizetsu);
}

// While sa_stop_flag is 1 the lever stored for the stop is used in place of the live one. A
// guard_chuu of 1 to 4 then replaces the result with v, unless rule bit 0x2000 is set.
void setup_saishin_lvdir(WORK* wk, u8 v) {
    PLW& p = me(wk);
    const u16 lever = p.sa_stop_flag == 1 ? p.sa_stop_lvdir : cmd(wk).sw_lvbt;
    p.saishin_lvdir = convert_saishin_lvdir[wk->rl_flag ? 1 : 0][lever & 12];
    if (!(p.spmv_ng_flag & 0x2000) && p.guard_chuu >= 1 && p.guard_chuu <= 4) p.saishin_lvdir = v;
}

void setup_lvdir_after_autodir(WORK* wk) {
    cmd(wk).lever_dir = convert_saishin_lvdir[wk->rl_flag ? 1 : 0][cmd(wk).sw_lvbt & 12];
}

void dead_voice_request() {
    if (dead_voice_flag)
        for (PLW& p : plw)
            if (p.dead_flag) dead_voice_request2(&p.wu);
    // Cleared even when no fighter had dead_flag, so one request is answered by one pass.
    dead_voice_flag = 0;
}

// The second voice needs family 1 and state 24, the one marked entry of atsagct; any other state
// uses the first. Character 0 in state 24 gives 865.
void dead_voice_request2(WORK* wk) {
    const PLW& p = me(wk);
    if (!character_ok(p.player_number)) return;
    const s16 st = wk->routine_no[2];
    const bool second = wk->routine_no[1] == 1 && st >= 0 && st < 31 && (atsagct[st] & 0x10000);
    const s16 n = dead_voice_table[p.player_number][second ? 1 : 0];
    // The handler is looked up by the plain number; only the number passed to it is shifted for
    // metamorphose, so 865 is sent as 2401.
    sound_effect_request[n](wk, static_cast<u16>(p.metamorphose ? n + 1536 : n));
}
