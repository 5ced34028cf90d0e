/*
 * Decides which way a fighter should face and where it stands relative to the opponent or the
 * bonus-game car. The tests read whole-pixel positions, the two bounds in bs2_floor and bs2_hosei,
 * and the flags kept in the fighter's plw entry. Some functions refresh those flags and others
 * read what was last stored, so call order matters: check_rl_on_car should run before check_floor,
 * which relies on its bs2_area_car.
 */
#include "Source/Game/fighters/pl_facing.h"

#include <cstring>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/hit_overlap.h"

#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"

namespace {

// Index into the set summary's row counts; that count bounds the push-box rows.
constexpr u32 kHoseiWord = 22;

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
bool over_car_floor(const WORK* wk) { return X(wk) >= bs2_floor[0] && X(wk) <= bs2_floor[1]; }
bool over_car_range(const WORK* wk) { return X(wk) >= bs2_hosei[0] && X(wk) <= bs2_hosei[1]; }

}  // namespace

void set_rl_waza(WORK* wk) {
    if (Bonus_Game_Flag == kCarGame) {
        if (wk->operator_ == 0) {
            wk->rl_waza = wk->rl_flag;
            return;
        }
        if (over_car_range(wk)) {
            const u16 lever = wcp[wk->id & 1].sw_lvbt & 15;
            // A lever with bit 0 or 1 set is ignored, diagonals included: 8 gives 1, 4 gives 0,
            // while 9 or neutral keeps the displayed facing.
            if (lever && !(lever & 3)) wk->rl_waza = (lever & 8) ? 1 : 0;
            else wk->rl_waza = wk->rl_flag;
            return;
        }
    }
    const WORK& other = plw[(wk->id + 1) & 1].wu;
    const s32 d = X(wk) - X(&other);
    // At the same x each takes the opposite of the other's, so the pair
    // keeps facing as before.
    if (d == 0) wk->rl_waza = static_cast<s8>(other.rl_waza ? 0 : 1);
    else wk->rl_waza = d < 0 ? 1 : 0;
}

s32 check_rl_flag(WORK* wk) { return wk->rl_flag == wk->rl_waza ? 1 : 0; }

// With the fighter at 300 and the opponent's old x at 200, d is 100 and rl_flag 0 counts as facing
// it. Equal x counts as facing either way.
s32 check_hurimuki(WORK* wk) {
    const s32 d = X(wk) - plw[(wk->id + 1) & 1].wu.old_pos[0];
    if (d == 0) return 1;
    return (d > 0) == (wk->rl_flag == 0) ? 1 : 0;
}

s32 check_ukemi_flag(WORK* wk) { return wcp[wk->id & 1].waza_flag[7]; }

s32 check_rl_on_car(WORK* wk) {
    // Leaving here keeps the old values of both car flags.
    if (Bonus_Game_Flag != kCarGame || wk->operator_ == 0 || bs2_floor[2] == 0) return 0;
    PLW& p = me(wk);
    p.bs2_area_car = over_car_floor(wk) ? 1 : 0;
    p.bs2_over_car = height_of(wk) + wk->cg_jphos >= bs2_floor[2] ? 1 : 0;
    return over_car_range(wk) ? 1 : 0;
}

s32 saishin_bs2_area_car(WORK* wk) {
    PLW& p = me(wk);
    p.bs2_area_car2 = over_car_floor(wk) ? 1 : 0;
    // Strictly above, unlike check_rl_on_car: exactly at the top this flag is 0 and bs2_over_car
    // is 1.
    p.bs2_over_car2 = height_of(wk) + wk->cg_jphos > bs2_floor[2] ? 1 : 0;
    if (pcon_dp_flag) return 1;
    return p.bs2_over_car2 || !p.bs2_area_car2 || wk->mvxy.a[1].sp > 0 ? 1 : 0;
}

s32 saishin_bs2_on_car(WORK* wk) {
    PLW& p = me(wk);
    // The margin keeps the flag through small height changes: with a top of 80, height 82 keeps it
    // and 83 clears it.
    if (height_of(wk) > bs2_floor[2] + 2) p.bs2_on_car = 0;
    return p.bs2_on_car;
}

s32 check_floor(WORK* wk) {
    const PLW& p = me(wk);
    return p.bs2_on_car && !p.bs2_area_car ? 1 : 0;
}

WORK* bonus_car(const WORK* wk) { return static_cast<WORK*>(plw[(wk->id + 1) & 1].wu.my_effadrs); }

bool push_box_row(const WORK* wk, u32 row, s16 box[4]) {
    // The pointers are tested before the row count is read through them.
    if (!wk->hosei_adrs || !wk->charset_summary || row >= wk->charset_summary->rows[kHoseiWord]) return false;
    // The set's tables carry no alignment promise.
    std::memcpy(box, wk->hosei_adrs[row], sizeof(s16) * 4);
    return true;
}

bool car_push_box(const WORK* wk, s16* x, s16* width) {
    const WORK* car = bonus_car(wk);
    const u32 row = static_cast<u32>(get_sel_hosei_tbl_ix(me(wk).player_number) + 1);
    s16 box[4];
    // On failure x and width stay unwritten, so callers must test the result.
    if (!car || !push_box_row(car, row, box)) return false;
    *x = static_cast<s16>(X(car) + box[0]);
    *width = box[1];
    return true;
}

s32 check_floor_2(WORK* wk) {
    if (!check_floor(wk)) return 0;
    const WORK* car = bonus_car(wk);
    s16 mine[4], its[4];
    // A missing car or box counts as clear, so the result falls back to that of check_floor.
    if (!car || !car->h_hos || !push_box_row(wk, 1, mine)) return 1;
    // The set's tables carry no alignment promise.
    std::memcpy(its, car->h_hos, sizeof its);
    return hit_check_x_only(wk, car, mine, its) ? 0 : 1;
}

s32 check_work_position_bonus(const WORK* wk, s16 x) {
    if (X(wk) != x) return X(wk) > x ? 1 : 0;
    return wk->rl_flag == 0 ? 1 : 0;
}

void check_extra_jump_timer(WORK* wk) {
    PLW& p = me(wk);
    if (p.air_jump_ok_time) --p.air_jump_ok_time;
    // The wall count rises to 8 at most and restarts when contact or height is lost. In routine 1
    // it is zeroed before the increment, so it stays at 1.
    if (height_of(wk) >= 49 && p.micchaku_flag) {
        if (wk->routine_no[1] == 1) p.micchaku_wall_time = 0;
        if (p.micchaku_wall_time < 8) ++p.micchaku_wall_time;
    } else {
        p.micchaku_wall_time = 0;
    }
}
