/*
 * Runs three pool effects for two backgrounds. A crow idles at home until the quake index reaches
 * the threshold, goes through the sub-states of flight() in routine_no[1], then idles again. The
 * flicker controller alternates between picking a pause and counting it down, and spawns two
 * short-lived parts that play one animation and give their work back. Private counters live in
 * old_rno, and animation numbers index the table of the effect's own background.
 */
#include "Source/Game/stages/crows_flicker.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kBackground2 = 2, kBackground3 = 3;
constexpr s16 kIdle = 4;
constexpr s16 kScareIndex = 4;
constexpr s16 kOutSteps = 28, kHoverSteps = 4, kBackSteps = 48;
constexpr s16 kAimAboveHome = 4;
constexpr u8 kEnded = 0xFF, kGlide = 2;

// The crows' private words.
enum CrowWord : s32 { kBase, kTargetX = 1, kTargetY = 2 };

void startAnim(WORK* wk, s16 animation) { set_char_move_init(wk, 0, animation); }
// Each direction owns five consecutive animations: take-off, way out, hover, way back, landing.
// Direction 1 has base 18 and uses 18 to 22.
s16 base(const WORK* wk, s16 plus) { return static_cast<s16>(wk->old_rno[kBase] + plus); }
bool ended(const WORK* wk) { return wk->cg_type == kEnded; }

// Away from the fighters' midpoint: the sum of their x wraps at 16 bits
// and is halved by an arithmetic shift.
s16 flightDirection(const WORK* wk) {
    const s16 sum = static_cast<s16>(xy_pos(plw[0].wu.xyz[0]) + xy_pos(plw[1].wu.xyz[0]));
    const s32 d = xy_pos(wk->xyz[0]) - (sum >> 1);
    // Within 64 of the midpoint the crow goes straight up. With the midpoint at 640, the crow at
    // 416 gets -224 and leaves left, the one at 912 gets 272 and leaves right.
    if (d > 64) return 2;
    if (d < -64) return 1;
    return 0;
}

// Calm while the quake is below 4; otherwise the flight starts next step.
bool calm(WORK* wk) {
    if (bg_w.quake_y_index < kScareIndex) return true;
    wk->routine_no[0] = 2;
    // The last flight left the sub-state at 7, so it must be reset before the next.
    wk->routine_no[1] = 0;
    wk->direction = flightDirection(wk);
    return false;
}

void glideStep(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

// One step of the flight. The end of an animation closes sub-states 1, 4 and 7, the timer closes
// 2, 3 and 6, and a marked frame closes 5.
void flight(WORK* wk) {
    s16& sub = wk->routine_no[1];
    const s16* home = eff78_data_tbl[wk->type & 1];
    switch (sub) {
        case 0:
            wk->old_rno[kBase] = crow_char_tbl[wk->direction][0];
            startAnim(wk, base(wk, 0));
            sub = 1;
            return;
        case 1: {
            char_move(wk);
            if (!ended(wk)) return;
            const s16* row = crow_char_tbl[wk->direction];
            startAnim(wk, base(wk, 1));
            wk->dir_timer = kOutSteps;
            // The target is relative to the crow, still at home here: leaving left from (416, 71)
            // gives (400, 135).
            wk->old_rno[kTargetX] = static_cast<s16>(xy_pos(wk->xyz[0]) + row[1]);
            wk->old_rno[kTargetY] = static_cast<s16>(xy_pos(wk->xyz[1]) + row[2]);
            cal_all_speed_data(wk, kOutSteps, wk->old_rno[kTargetX], wk->old_rno[kTargetY], 2, 2);
            sub = 2;
            return;
        }
        case 2:
            char_move(wk);
            // The step that brings the timer to 0 does not move, so 28 gives 27 glide steps.
            if (--wk->dir_timer > 0) {
                glideStep(wk);
                return;
            }
            wk->dir_timer = kHoverSteps;
            startAnim(wk, base(wk, 2));
            sub = 3;
            return;
        case 3:
            char_move(wk);
            if (--wk->dir_timer <= 0) sub = 4;
            return;
        case 4:
            char_move(wk);
            if (!ended(wk)) return;
            startAnim(wk, base(wk, 3));
            wk->dir_timer = kBackSteps;
            cal_all_speed_data(wk, kBackSteps, home[0], static_cast<s16>(home[1] + kAimAboveHome), 0, 0);
            sub = 5;
            return;
        case 5:
            // The timer is not tested here; sub-state 6 uses up what is left at the same speeds
            // with the animation held. A marked frame on step 30 leaves 18, so 17 more glide steps
            // follow.
            --wk->dir_timer;
            glideStep(wk);
            char_move(wk);
            if (wk->cg_type == kGlide) sub = 6;
            return;
        case 6:
            if (--wk->dir_timer > 0) {
                glideStep(wk);
                return;
            }
            // Sets the exact home, dropping the aim's extra 4 and any rounding, so flights do not
            // add up to a drift.
            xy_set_pos(wk->xyz[0], home[0]);
            xy_set_pos(wk->xyz[1], home[1]);
            startAnim(wk, base(wk, 4));
            sub = 7;
            return;
        default:
            char_move(wk);
            if (!ended(wk)) return;
            // The quake is tested again from the next step, so one still strong starts another
            // flight.
            wk->routine_no[0] = 1;
            startAnim(wk, kIdle);
            return;
    }
}

}  // namespace

const s16 eff78_data_tbl[2][2] = {{416, 71}, {912, 64}};
const s16 crow_char_tbl[3][3] = {{8, 0, 64}, {18, -16, 64}, {13, 16, 64}};
const s16 eff71_time_tbl[8] = {2, 8, 12, 9, 4, 6, 50, 3};

s32 effect_78_init() {
    for (s16 i = 0; i < 2; ++i) {
        WORK* wk = stage_prop_work(78);
        if (!wk) return -1;
        const s16* r = eff78_data_tbl[i];
        wk->type = static_cast<u8>(i);
        wk->dead_f = 0;
        wk->hit_stop = 0;
        wk->my_family = 2;
        wk->my_col_code = 8492;
        wk->position_z = wk->my_priority = 83;
        wk->char_index = kIdle;
        xy_set_pos(wk->xyz[0], r[0]);
        xy_set_pos(wk->xyz[1], r[1]);
        wk->position_x = r[0];
        wk->position_y = r[1];
        wk->char_table[0] = *char_add[kBackground2];
    }
    return 0;
}

s32 effect_71_init() {
    WORK* wk = stage_prop_work(71);
    if (!wk) return -1;
    wk->disp_flag = 0;
    // From 0 the first countdown passes at once, so the first pair comes without a pause.
    wk->old_rno[0] = 0;
    return 0;
}

s32 effect_72_init(WORK* master, s16 part) {
    WORK* wk = stage_prop_work(72);
    if (!wk) return -1;
    reinterpret_cast<EFF_WORK*>(wk)->my_master = master;
    wk->type = static_cast<u8>(part);
    wk->my_family = 2;
    wk->my_col_code = 8492;
    xy_set_pos(wk->xyz[0], 511);
    xy_set_pos(wk->xyz[1], 0);
    wk->sync_suzi = 0;
    wk->position_z = wk->my_priority = part == 0 ? 72 : 10;
    wk->char_index = part == 0 ? 9 : 8;
    wk->char_table[0] = *char_add[kBackground3];
    return 0;
}

// No super-art test: it keeps flying under a full-screen scene, where its
// drawing call draws nothing.
void effect_78_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            startAnim(wk, kIdle);
            return;
        case 1:
            if (effect_logic_runs() && calm(wk)) char_move(wk);
            break;
        default:
            if (effect_logic_runs()) flight(wk);
            break;
    }
    disp_pos_trans_entry(wk);
}

void effect_71_move(WORK* wk) {
    if (obr_no_disp_check() || !effect_logic_runs()) return;
    if (wk->routine_no[0] == 0) {
        // A pause of 2 puts pairs 3 logic steps apart: one step picks it, two count it down.
        if (--wk->old_rno[0] > 0) return;
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        // The results are ignored: with a full pool a part or the whole pair is missing, and the
        // controller carries on.
        effect_72_init(wk, 0);
        effect_72_init(wk, 1);
        return;
    }
    wk->old_rno[0] = eff71_time_tbl[random_16() & 7];
    wk->routine_no[0] = 0;
}

void effect_72_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            startAnim(wk, wk->char_index);
            return;
        case 1:
            if (effect_logic_runs()) {
                char_move(wk);
                // The first frame of nonzero type ends the part: it is hidden now, and its work
                // goes back to the pool on a later call.
                if (wk->cg_type != 0) {
                    wk->disp_flag = 0;
                    wk->routine_no[0] = 2;
                }
            }
            disp_pos_trans_entry_r(wk);
            return;
        default:
            all_cgps_put_back();
            push_effect_work(wk);
            return;
    }
}
