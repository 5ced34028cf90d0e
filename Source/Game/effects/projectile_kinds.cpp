// The ten projectile kinds that share the standard cycle of flight, hit and
// vanishing, and the table of all seventeen.
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/wrap_math.h"

namespace {

constexpr s32 kDrift = 0x38000;  // kind 16's forward drift, 3.5 pixels a frame
constexpr u8 kSpeedUpMark = 10;  // kind 12's frame type

enum class LastStopFrame { kHalfSpeed, kNoMovement };

// The hit-stop step of a flying projectile. False when the frame ends; on
// the last frame of the stop `half` or `still` is set by the kind's rule.
bool pastHitStop(WORK* wk, LastStopFrame rule, bool* half, bool* still) {
    if (wk->hit_stop == 0) return true;
    if (wk->hit_stop == 1 && rule == LastStopFrame::kNoMovement) {
        wk->hit_stop = 0;
        *still = true;
        return true;
    }
    --wk->hit_stop;
    if (wk->hit_stop != 0 || rule != LastStopFrame::kHalfSpeed) return false;
    *half = true;
    return true;
}

// Kinds 0, 12 and 16: the end of the animation, the floor, life and range.
void flyAsKind0(WORK* wk, const TAMA_DATA* row, LastStopFrame rule, bool speedUp, bool drift) {
    bool half = false, still = false;
    if (!pastHitStop(wk, rule, &half, &still)) return;
    if (half) {
        add_mvxy_speed_exp(wk, 2);
    } else if (!still) {
        add_mvxy_speed(wk);
        if (drift) wk->xyz[0].cal = wrap_add(wk->xyz[0].cal, wk->rl_flag ? kDrift : -kDrift);
    }
    cal_mvxy_speed(wk);
    char_move(wk);
    if (speedUp && wk->cg_type == kSpeedUpMark) {
        add_to_mvxy_data(wk, row->data01);
        wk->cg_type = 0;
        return;
    }
    if (tama_end_of_animation(wk, row) || tama_ground_test(wk, row->erex)) return;
    if (!tama_life_range_test(wk, screen_range_check)) return;
    // Kind 16 keeps its speeds as it fades.
    if (drift) tama_start(wk, row->ernm, kTamaVanishing, kTamaMoving);
    else tama_slow_expiry(wk, row);
}

void kotp_00000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk, [&] { flyAsKind0(wk, row, LastStopFrame::kHalfSpeed, false, false); },
        [&] { tama_durable_hit_step(wk, row, true); });
}

// A burst that stays where it starts: no motion, and any hit ends it.
void kotp_01000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk,
        [&] {
            if (tama_hit_stop_step(wk)) return;
            char_move(wk);
            if (tama_end_of_animation(wk, row)) return;
            if (screen_range_check(wk)) tama_remove(wk);
        },
        [&] {
            tama_start(wk, tama_hit_animation(wk, row), kTamaVanishing, kTamaMoving);
            tama_hit_done(wk);
        });
}

// Rolls on; defended or in a clash it bounces back blinking, harmless.
void kotp_03000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk,
        [&] {
            if (tama_hit_stop_step(wk)) return;
            tama_flight_step(wk);
            if (tama_ground_test(wk, row->ernm)) return;
            if (tama_life_range_test(wk, screen_range_check)) tama_remove(wk);
        },
        [&] {
            wk->hit_stop = wk->hit_quake = 0;
            if (tama_take_damage(wk)) {
                const u8 anim = tama_hit_animation(wk, row);
                WORK_MVXY& m = wk->mvxy;
                const u8 against = wk->hf.b.player;
                if (against && !(against & 0xF0)) {  // a clean hit on a fighter
                    tama_start(wk, anim, kTamaVanishing, kTamaInPlace);
                    m.a[0].sp = m.a[1].sp = m.d[0].sp = m.d[1].sp = 0;
                } else {
                    tama_start(wk, anim, kTamaVanishing, kTamaMoving);
                    wk->disp_flag = 2;
                    m.a[0].sp = -(m.a[0].sp / 3);
                    m.a[1].sp = m.d[0].sp = 0;
                }
                wk->kage_flag = 0;
            } else {
                tama_survived(wk, 0, false, false);
            }
            tama_hit_done(wk);
        });
}

void kotp_04000(WORK* wk, const TAMA_DATA*) { tama_remove(wk); }

// Falls in from above the screen.
void kotp_05000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk,
        [&] {
            if (tama_hit_stop_step(wk)) return;
            tama_flight_step(wk);
            if (wk->routine_no[3] == 0) {
                wk->routine_no[3] = 1;
                xy_set_pos(wk->xyz[1], add16(get_height_position(), 256));
            }
            if (tama_ground_test(wk, row->erex)) return;
            if (tama_life_range_test(wk, screen_x_range_check)) tama_slow_expiry(wk, row);
        },
        [&] { tama_durable_hit_step(wk, row, false); });
}

// The flight of kinds 8 and 9: with or without the end of the animation.
void flyToTheFloor(WORK* wk, const TAMA_DATA* row, bool endTest) {
    if (tama_hit_stop_step(wk)) return;
    tama_flight_step(wk);
    if (endTest && tama_end_of_animation(wk, row)) return;
    if (tama_ground_test(wk, row->erex)) return;
    if (tama_life_range_test(wk, screen_range_check)) tama_slow_expiry(wk, row);
}

// A fighter hit leaves a spark; a clash ends it unless it was reflected.
void kotp_08000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk, [&] { flyToTheFloor(wk, row, false); },
        [&] {
            const u8 anim = tama_hit_animation(wk, row);
            if (tama_take_damage(wk)) tama_destroyed(wk, anim);
            else if (wk->hf.b.player || reinterpret_cast<EFF_WORK_TAMA*>(wk)->e.dm_refrect)
                tama_survived(wk, anim, true, true);
            else tama_destroyed(wk, row->erex);
            tama_hit_done(wk);
        });
}

// A fighter hit ends it; a clash it survives leaves a spark.
void kotp_09000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk, [&] { flyToTheFloor(wk, row, true); },
        [&] {
            const u8 anim = tama_hit_animation(wk, row);
            if (tama_take_damage(wk) || wk->hf.b.player) tama_destroyed(wk, anim);
            else tama_survived(wk, anim, true, true);
            tama_hit_done(wk);
        });
}

// Plays its animation to the end and takes no hit.
void kotp_10000(WORK* wk, const TAMA_DATA*) {
    char_move(wk);
    if (wk->cg_type == 255) wk->routine_no[0] = 2;
}

// As kind 0, speeding up at its marked frame.
void kotp_12000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk, [&] { flyAsKind0(wk, row, LastStopFrame::kHalfSpeed, true, false); },
        [&] { tama_durable_hit_step(wk, row, true); });
}

// As kind 0, drifting forward; it does not move on the last frame of a hit stop.
void kotp_16000(WORK* wk, const TAMA_DATA* row) {
    tama_phases(
        wk, [&] { flyAsKind0(wk, row, LastStopFrame::kNoMovement, false, true); },
        [&] { tama_durable_hit_step(wk, row, true); });
}

}  // namespace

const TamaProcess kind_of_tama_process[kTamaKinds] = {
    kotp_00000, kotp_01000, kotp_02000, kotp_03000, kotp_04000, kotp_05000, kotp_06000, kotp_07000, kotp_08000,
    kotp_09000, kotp_10000, kotp_11000, kotp_12000, kotp_13000, kotp_14000, kotp_15000, kotp_16000,
};
