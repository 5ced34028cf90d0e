// The projectile kinds with behaviour of their own beside the rocks: the
// homing shot (6), the re-aiming shot (7), the unbreakable falling object
// (11), the object at the opponent while the owner attacks (13), the part
// that hands its hits to its parent (14) and the object placed at the
// opponent or carried with the owner (15).
//
// "The opponent" is the fighter of the other side than the projectile's
// current master_id, so a reflected shot aims at its thrower.
#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/effects/projectile_sparks.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/wrap_math.h"

const s16 homing_empos_hos[1][20][2] = {{{12, 76}, {0, 72}, {6, 66}, {2, 52}, {2, 74}, {2, 66}, {4, 82},
                                          {6, 60},  {6, 58}, {6, 48}, {2, 52}, {6, 66}, {6, 66}, {12, 76},
                                          {6, 66},  {6, 66}, {6, 66}, {12, 76}, {2, 66}, {6, 66}}};
const s16 enemy_pos_hos[1][20][2] = {{{32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0},
                                       {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0},
                                       {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0}, {32, 0}}};
const s16 X_F_L_A_T_pos_hos[1][20][2] = {{{0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16},
                                           {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16},
                                           {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16}, {0, -16}}};
const s16 kotp_07_dm_vital[4] = {96, 240, 384, 384};

namespace {

// Kind 6's steering stages (routine_no[3]).
enum HomingStage : s16 { kHomingStart, kHomingWait, kHomingSteer, kHomingStraight };
constexpr u8 kHomingWaitFrames = 6;
constexpr u8 kHomingSteerFrames = 0x70;
constexpr s16 kHomingTrailImages = 2, kHomingTrailStep = 3, kHomingTrailLife = 0x77;
constexpr s32 kHomingSpeedX = 480;  // in 256ths of the direction's x part
constexpr u8 kReaimMark = 20;       // kind 7's frame type
constexpr s8 kFirstBonusStage = 20;
constexpr s16 kBonusVsId = 7;
constexpr s16 kFallingPriority = 71;
constexpr s32 kCarriedFall = -0x80000;  // 8 pixels a frame downward
constexpr s16 kAttackFamily = 4;

WORK* owner(WORK* wk) { return eff(wk).my_master; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
s32 pixels(s32 n) { return static_cast<s32>(static_cast<u32>(n) << 16); }

const PLW& opponent(WORK* wk) { return plw[(eff(wk).master_id + 1) & 1]; }

// A by-character row; a character outside 0-19 takes no offset.
const s16* by_character(const s16 (&t)[1][20][2], s32 character) {
    static const s16 kNone[2] = {0, 0};
    return character >= 0 && character < 20 ? t[0][character] : kNone;
}

void clear_motion(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = m.a[1].sp = m.d[0].sp = m.d[1].sp = 0;
}

// --- Kind 6 ---

// One frame of steering toward the point above the opponent: 4 direction
// steps toward it (-4 when aligned), the speeds along the new direction,
// and the end of steering when the shot would turn back or its frames are
// over.
void steer(WORK* wk) {
    const WORK& opp = opponent(wk).wu;
    const s16* hos = by_character(homing_empos_hos, eff(wk).master_player);
    wk->E3_work_index = static_cast<s16>(owner(wk)->rl_flag ? X(&opp) - hos[0] : X(&opp) + hos[0]);
    wk->E4_work_index = static_cast<s16>(Y(&opp) + hos[1]);
    const u8 d = caldir_pos_256(X(wk), Y(wk), wk->E3_work_index, wk->E4_work_index);
    const bool minus = ((d - (wk->direction - 128)) & 255) <= 128;
    wk->direction = static_cast<s16>((wk->direction + (minus ? -4 : 4)) & 255);
    const s32* rate = rate_256_table[wk->direction];
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = rate[0] * kHomingSpeedX / 256 * (wk->rl_flag ? 1 : -1);
    m.a[1].sp = rate[1] * 2;
    if (m.a[0].sp < 0) wk->routine_no[3] = kHomingStraight;
    else if (wk->kezurare_flag == 0) wk->routine_no[3] = kHomingStraight;
    else --wk->kezurare_flag;
}

void homing_stage(WORK* wk, const TAMA_DATA* row) {
    switch (wk->routine_no[3]) {
        case kHomingStart:
            wk->routine_no[3] = kHomingWait;
            wk->kezurare_flag = kHomingWaitFrames;
            wk->direction = static_cast<s16>((wk->rl_flag ? row->data01 : 256 - row->data01) & 255);
            effect_I9_init(wk, kHomingTrailImages, kHomingTrailStep, kHomingTrailLife);
            break;
        case kHomingWait:
            if (wk->kezurare_flag != 0) {
                --wk->kezurare_flag;
                break;
            }
            wk->routine_no[3] = kHomingSteer;
            wk->kezurare_flag = kHomingSteerFrames;
            steer(wk);
            break;
        case kHomingSteer: steer(wk); break;
        default: break;
    }
}

// --- Kind 7 ---

// The marked frame loads the next motion row and turns it toward the
// opponent.
void reaim(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    const u16 next = m.index;
    setup_mvxy_data(wk, next);
    m.index = static_cast<u16>(next + 1);
    wk->cg_type = 0;
    const bool opponentLower = X(&opponent(wk).wu) < X(wk);
    const s32 sign = opponentLower == (wk->rl_flag != 0) ? -1 : 1;
    m.a[0].sp *= sign;
    m.d[0].sp *= sign;
}

// The damage of an attack that struck the shot, by what attacked it.
s16 struck_damage(const WORK* wk) {
    const WORK* by = wk->dmg_adrs;
    if (!by) return wk->dm_vital;
    if (by->work_id != 1) return kotp_07_dm_vital[2];
    const u8 k = wk->dm_kind_of_waza;
    return kotp_07_dm_vital[(k & 0xF8) == 0 ? (k / 2) & 3 : 3];
}

// --- Kind 15 ---

void carried_or_placed(WORK* wk, const TAMA_DATA* row) {
    WORK_MVXY& m = wk->mvxy;
    if (row->data01) {
        const WORK_MVXY& om = owner(wk)->mvxy;
        m.a[0] = om.a[0];
        m.d[0] = om.d[0];
        m.d[1] = om.d[1];
        m.a[1].sp = om.a[1].sp ? om.a[1].sp : kCarriedFall;
        m.kop[1] = 0;
    } else {
        const PLW& opp = opponent(wk);
        const s16* hos = by_character(X_F_L_A_T_pos_hos, opp.player_number);
        wk->xyz[0].cal = wrap_add(opp.wu.xyz[0].cal, pixels(row->hos_x + hos[0]));
        wk->xyz[1].cal = wrap_add(opp.wu.xyz[1].cal, pixels(row->hos_y + hos[1]));
        wk->rl_flag = X(&opp.wu) < X(wk) ? 0 : 1;
        setup_mvxy_data(wk, row->data00);
    }
    set_char_move_init(wk, 0, row->chix);
}

}  // namespace

void tama_special_setup(WORK* wk, const TAMA_DATA* row) {
    if (row->kind_of_tama == 2) tama_rock_setup(wk, row);
    else carried_or_placed(wk, row);
}

void kotp_06000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk,
        [&] {
            if (tama_hit_stop_step(wk)) return;
            homing_stage(wk, row);
            tama_flight_step(wk);
            if (tama_ground_test(wk, row->erex)) return;
            if (tama_life_range_test(wk, screen_range_check)) tama_slow_expiry(wk, row);
        },
        [&] { tama_durable_hit_step(wk, row, false); });
}

void kotp_07000(WORK* wk, const TAMA_DATA* row) {
    // On the first bonus stage the shot also hits the car.
    if (bg_w.stage == kFirstBonusStage) wk->vs_id = kBonusVsId;
    tama_phases(
        wk,
        [&] {
            if (tama_hit_stop_step(wk)) return;
            tama_flight_step(wk);
            if (wk->cg_type == kReaimMark) reaim(wk);
            --wk->dir_timer;
            if (wk->dir_timer < 0) tama_start(wk, row->ernm, kTamaVanishing, kTamaMoving);
        },
        [&] {
            if (wk->hf.hit_flag == 0) wk->dm_vital = struck_damage(wk);
            tama_durable_hit_step(wk, row, true);
        });
}

void kotp_11000(WORK* wk, const TAMA_DATA* row) {
    const PLW* f = tama_owner_fighter(wk);
    const bool frozen = f && f->sa_stop_flag == 1;
    if (!frozen) {
        char_move(wk);
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
        if (wk->routine_no[1] != kTamaVanishing) {
            // Hits change nothing: it falls until it lands.
            if (Y(wk) <= 0) {
                WORK_MVXY& m = wk->mvxy;
                m.kop[1] = 0;
                m.d[1].sp = m.a[1].sp = 0;
                tama_start(wk, row->erex, kTamaVanishing, kTamaMoving);
                wk->xyz[1].cal = 0;
            }
        } else if (wk->cg_type == 255) {
            tama_remove(wk);
        }
    }
    wk->position_z = wk->position_z == wk->next_z ? wk->my_priority : kFallingPriority;
}

void kotp_13000(WORK* wk, const TAMA_DATA* row) {
    tama_hit_entry(wk);
    if (owner(wk)->routine_no[1] != kAttackFamily) {
        tama_remove(wk);
        return;
    }
    switch (wk->routine_no[1]) {
        case kTamaFlight:
            if (tama_hit_stop_step(wk)) return;
            if (wk->routine_no[3] == 0) {
                wk->routine_no[3] = 1;
                wk->xyz[1].cal = 0;
                if (row->data00) {
                    const PLW& opp = opponent(wk);
                    const s16 dx = by_character(enemy_pos_hos, opp.player_number)[0];
                    wk->xyz[0].cal = wrap_add(opp.wu.xyz[0].cal, pixels(opp.wu.rl_flag ? dx : -dx));
                }
            }
            char_move(wk);
            if (!tama_end_of_animation(wk, row) && screen_range_check(wk)) tama_remove(wk);
            break;
        case kTamaHit:
            if (tama_take_damage(wk)) {
                // Broken, it plays on where it is, harmless.
                wk->routine_no[1] = kTamaVanishing;
                wk->routine_no[2] = kTamaInPlace;
                wk->kage_flag = 0;
                wk->hit_stop = 0;
                wk->att_hit_ok = 0;
            } else {
                wk->routine_no[1] = kTamaFlight;
            }
            tama_hit_done(wk);
            break;
        default:
            char_move(wk);
            wk->att_hit_ok = 0;
            if (wk->cg_type == 255) tama_remove(wk);
            break;
    }
}

void kotp_14000(WORK* wk, const TAMA_DATA*) {
    char_move(wk);
    if (wk->hf.hit_flag) {
        // Only a parent effect still in its slot takes the hits; a fighter's
        // own results are not overwritten.
        WORK* master = owner(wk);
        if (!tama_owner_fighter(wk) && tama_owner_still(wk)) master->hf = wk->hf;
        wk->hf.hit_flag = 0;
    }
    if (wk->cg_type == 255) tama_remove(wk);
}

void kotp_15000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk,
        [&] {
            if (tama_hit_stop_step(wk)) return;
            tama_flight_step(wk);
            if (tama_end_of_animation(wk, row)) return;
            if (!tama_life_range_test(wk, tama15_screen_check)) return;
            clear_motion(wk);
            tama_start(wk, row->ernm, kTamaVanishing, kTamaMoving);
        },
        [&] {
            if (tama_take_damage(wk)) tama_start(wk, row->ernm, kTamaVanishing, kTamaMoving);
            else wk->routine_no[1] = kTamaFlight;
            tama_hit_done(wk);
            // The thrower's pad feels each hit; an effect owner has no pad.
            WORK* o = owner(wk);
            if (tama_owner_fighter(wk)) pp_pulpara_hit(o, o->kind_of_waza);
        });
}
