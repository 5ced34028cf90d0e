/*
 * Holds one routine for each way a fighter can enter, reached through appear_jmp_tbl by the kind
 * in routine_no[4]. A routine is called once per logic step and keeps its place in routine_no[3];
 * it starts an animation, waits for a frame mark in cg_type, a counter or a partner's signal, and
 * moves on. It ends by setting routine_no[2], and normally adds itself to Appear_end once, either
 * on landing or at the very end. Partners read each other's Appear_free, Appear_car_stop, cmwk and
 * even routine_no, so step numbers and the order of signals matter across routines.
 */
#include "Source/Game/presentation/appear_routines.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_work.h"

const s16 smoke_check[22] = {0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0};
// Indexed by the low four bits of a random number. Five of the 16 entries are 0, which adds no
// animal, and 2 stands three times, so it comes up more often than 1, 3, 4 or 5.
const u8 animal_decide_tbl[16] = {0, 1, 2, 3, 4, 5, 0, 2, 0, 1, 2, 3, 4, 5, 0, 0};

namespace {

// 16.16 speeds and accelerations.
constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }

int sideOf(const WORK* wk) { return wk->id & 1; }
PLW& me(WORK* wk) { return plw[sideOf(wk)]; }
WORK& opponent(WORK* wk) { return plw[sideOf(wk) ^ 1].wu; }
s16 origin() { return bg_w.bgw[1].pos_x_work; }
// Side 0's mark is 88 left of the origin, side 1's 88 right.
s16 mark(const WORK* wk) { return static_cast<s16>(origin() + (sideOf(wk) ? 88 : -88)); }
// `d` toward side s's own edge.
s16 outward(const WORK* wk, s16 d) { return static_cast<s16>(origin() + (sideOf(wk) ? d : -d)); }

// Returns a reference, so assigning to step(wk) writes routine_no[3] itself.
s16& step(WORK* wk) { return wk->routine_no[3]; }
s16 x(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
void setX(WORK* wk, s16 v) { xy_set_pos(wk->xyz[0], v); }
void setY(WORK* wk, s16 v) { xy_set_pos(wk->xyz[1], v); }

void play(WORK* wk, s16 table, s16 n) { set_char_move_init(wk, table, n); }
void playFrom(WORK* wk, s16 table, s16 n, s16 from) { set_char_move_init2(wk, table, n, from, 0); }
void animate(WORK* wk) { char_move(wk); }
// The end mark of an animation is 255. Smaller values, such as 9, are marks inside it that the
// routines wait for.
bool ended(const WORK* wk) { return wk->cg_type > 254; }
bool animatedToEnd(WORK* wk) {
    animate(wk);
    return ended(wk);
}
void moveXY(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}
// Counts down, moving while above 0; true on the step the count reaches 0.
bool landed(WORK* wk, s16& counter) {
    // A counter of 28 gives 27 moves; the 28th call returns true without moving, which is why
    // callers put the height to 0 themselves. Further calls return false, so the landing is
    // reported once.
    if (--counter > 0) {
        moveXY(wk);
        return false;
    }
    return counter == 0;
}

// For routines that counted themselves earlier, or must not count at all; the others end through
// doneCounted.
void done(WORK* wk) {
    wk->routine_no[2] = 1;
    wk->routine_no[3] = 0;
}
void doneCounted(WORK* wk) {
    appear_count(wk);
    done(wk);
}
void cameraStop() { bg_app_stop = 1; }
// What most starts do besides their own work.
void showAndStop(WORK* wk) {
    wk->disp_flag = 1;
    cameraStop();
}
void copyPosition(WORK* wk) {
    wk->position_x = x(wk);
    wk->position_y = y(wk);
}
bool reachedMark(const WORK* wk) { return sideOf(wk) == 0 ? x(wk) >= mark(wk) : x(wk) <= mark(wk); }
// A jump onto the mark in `frames` steps, falling at 0.5 a step.
void jumpToMark(WORK* wk, s16& counter, s16 frames) {
    // The accelerations are set before cal_initial_speed, which is given the number of steps and
    // the target: the mark at height 0.
    wk->mvxy.d[0].sp = 0;
    wk->mvxy.d[1].sp = fx(-0.5);
    counter = frames;
    cal_initial_speed(wk, frames, mark(wk), 0);
}
// The last step of many kinds.
void endsCounted(WORK* wk) {
    if (animatedToEnd(wk)) doneCounted(wk);
}
// A start that plays one animation, with step 1 then played to its end.
void startPlaying(WORK* wk, s16 n) {
    showAndStop(wk);
    play(wk, 9, n);
    step(wk) = 1;
}
void oneAnimation(WORK* wk, s16 n) {
    if (step(wk) == 0) startPlaying(wk, n);
    else endsCounted(wk);
}
// Kinds 17, 31, 39 when there is nothing to stage: the plain start now.
void plainStartNow(WORK* wk) {
    // Loading record 0 also moves the fighter and rewrites the kind and the opponent's flag, so it
    // is more than an early end.
    appear_data_set(wk, 0);
    doneCounted(wk);
}

void Appear_00000(WORK* wk) { doneCounted(wk); }

// The waiting pose until Appear_flag clears, then the entrance of the
// pose's number + 8.
void waitingThenEntrance(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 1:
        // The flag is looked at in the second step, when both sides' records are in place. If it
        // is already clear, the waiting pose is cut short and the entrance starts at once; pose 5
        // leads to animation 13.
        if (Appear_flag[s]) {
            animate(wk);
            step(wk) = 2;
        } else {
            play(wk, 9, static_cast<s16>(wk->char_index + 8));
            step(wk) = 3;
        }
        break;
    case 2:
        animate(wk);
        // Later on, the pose is left at a frame marked 9 only, so the change does not cut into the
        // middle of its movement.
        if (wk->cg_type == 9 && !Appear_flag[s]) {
            play(wk, 9, static_cast<s16>(wk->char_index + 8));
            step(wk) = 3;
        }
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_01000(WORK* wk) {
    if (step(wk) != 0) return waitingThenEntrance(wk);
    showAndStop(wk);
    const s16 r = random_16();
    const s16 kind = wk->routine_no[4];
    // Kind 35 draws from poses 0 to 7, kind 2 from 4 to 7, kind 1 from 0 to 3.
    play(wk, 9, static_cast<s16>(kind == 35 ? r & 7 : kind == 2 ? (r & 3) + 4 : r & 3));
    step(wk) = 1;
}

void Appear_03000(WORK* wk) { oneAnimation(wk, wk->char_index); }

void Appear_04000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0: startPlaying(wk, 16); break;
    case 1:
        animate(wk);
        if (wk->cg_type == 9) {
            app_counter[s] = 28;
            cal_all_speed_data(wk, 28, mark(wk), 0, 0, 1);
            step(wk) = 2;
        }
        break;
    case 2:
        animate(wk);
        if (landed(wk, app_counter[s])) {
            play(wk, 9, 17);
            // Writes the whole 16.16 value, so no fraction of the jump remains. The detour through
            // unsigned types keeps a negative mark from being shifted as a signed number.
            wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(mark(wk))) << 16);
            wk->xyz[1].cal = 0;
            step(wk) = 3;
        }
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_05000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        startPlaying(wk, 23);
        appear_work[s] = 28;
        break;
    case 1:
        // Starting from 28, the count falls below 0 on the 29th call. The fighter is not animated
        // during this wait, so its first frame stands still.
        if (--appear_work[s] < 0) {
            appear_work[s] = 27;
            cal_all_speed_data(wk, 27, outward(wk, 96), 0, 2, 0);
            step(wk) = 2;
        }
        break;
    case 2:
        animate(wk);
        // After 26 moves toward a point 96 from the origin, the 27th call puts the fighter on its
        // mark at 88.
        if (--appear_work[s] < 1) {
            playFrom(wk, 9, 23, 9);
            setX(wk, mark(wk));
            step(wk) = 3;
        } else {
            add_x_sub(wk);
        }
        break;
    case 3:
        animate(wk);
        if (wk->cg_type == 9) {
            // Flips the facing between 0 and 1 at the marked frame of the turn.
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
            step(wk) = 4;
        }
        break;
    default: endsCounted(wk); break;
    }
}

// Kinds 6, 27, 40: out of a vehicle.
void vehicleSteps(WORK* wk) {
    const int s = sideOf(wk);
    const s16 kind = wk->routine_no[4];
    switch (step(wk)) {
    case 0: {
        const s32 spawned = kind == 40 ? effect_M5_init(wk) : effect_C5_init(wk, kind == 27 ? 1 : 0);
        // A negative result means that no vehicle object was made. It is remembered so that step 1
        // can give the vehicle's signals itself.
        appear_side[s].alone = spawned < 0;
        wk->disp_flag = 0;
        play(wk, 9, 19);
        step(wk) = 1;
        break;
    }
    case 1:
        // No vehicle: it has stopped and the fighter may go. Set from the
        // second step on, after the opponent's start has cleared the stop.
        if (appear_side[s].alone) Appear_car_stop[s] = demo_car_flag[s] = 1;
        // The fighter stays hidden until this flag is set, then appears and jumps in the same
        // step.
        if (!demo_car_flag[s]) break;
        wk->disp_flag = 1;
        wk->my_mr_flag = 0;
        play(wk, 9, 19);
        wk->next_z = wk->position_z = 110;
        jumpToMark(wk, appear_work[s], kind == 27 ? 52 : 42);
        step(wk) = 2;
        break;
    case 2:
        animate(wk);
        if (landed(wk, appear_work[s])) {
            wk->xyz[1].cal = 0;
            play(wk, 9, 16);
            // Counted on landing, so the ends below use done. Reaching step 3 also tells the
            // opponent in Appear_28000 that this fighter is down; renumbering the steps would
            // break that test.
            appear_count(wk);
            step(wk) = 3;
        }
        break;
    case 3:
        animate(wk);
        if (wk->cg_type == 0) break;
        if (kind == 27) {
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
            play(wk, 0, 1);
            step(wk) = 4;
        } else {
            done(wk);
        }
        break;
    default:
        animate(wk);
        if (wk->cg_type == 255) done(wk);
        break;
    }
}
void Appear_06000(WORK* wk) {
    vehicleSteps(wk);
    copyPosition(wk);
}

// Kind 7's hops and falls, by the frame's type.
void hopsAndFalls(WORK* wk) {
    switch (wk->cg_type) {
    case 4:
        wk->cg_type = 0;
        char_move_z(wk);
        // Steps 3 and 4 both run this code, so two frames of type 4 are needed to get from step 3
        // to the closing step 5.
        ++step(wk);
        break;
    case 2:
    case 3:
        animate(wk);
        add_y_sub(wk);
        // Falling below the ground ends the fall: the height is set to 0 and the animation is
        // moved on to its landing part.
        if (y(wk) < 0) {
            wk->xyz[1].cal = 0;
            wk->position_y = 0;
            char_move_z(wk);
        }
        break;
    case 1:
        // At 0.375 less per step, the upward speed of 3 is used up after 8 steps.
        wk->mvxy.a[1].sp = fx(3.0);
        wk->mvxy.d[1].sp = fx(-0.375);
        wk->cg_type = 0;
        char_move_z(wk);
        break;
    default: animate(wk); break;
    }
}
void propSteps(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        showAndStop(wk);
        if (plw[s ^ 1].player_number == 12 && bg_w.stage == 12 && bg_w.area == 0) {
            // Against character 12 on its stage the prop is left out. Kind 1 with step 3 makes the
            // next call land in waitingThenEntrance, which plays animation 17 to its end and
            // counts it.
            wk->routine_no[4] = 1;
            play(wk, 9, 17);
            step(wk) = 3;
            return;
        }
        play(wk, 9, 8);
        effect_C8_init(wk);
        step(wk) = Appear_flag[s] ? 1 : 2;
        break;
    case 1:
        // While the opponent holds the flag up, the fighter is not animated; once it clears, the
        // same call falls through and plays the first frame.
        if (Appear_flag[s]) break;
        step(wk) = 2;
        [[fallthrough]];
    case 2:
        animate(wk);
        if (wk->cg_type == 9) {
            wk->cg_type = 0;
            step(wk) = 3;
        }
        break;
    case 3:
    case 4: hopsAndFalls(wk); break;
    default:
        animate(wk);
        if (wk->cg_type == 255) doneCounted(wk);
        break;
    }
}
void Appear_07000(WORK* wk) {
    propSteps(wk);
    copyPosition(wk);
}

void Appear_08000(WORK* wk) {
    const int s = sideOf(wk);
    if (step(wk) != 0) return endsCounted(wk);
    wk->disp_flag = 1;
    if (fenn_appear_check(wk, static_cast<s16>(s))) {
        play(wk, 9, 17);
        Appear_free[s] = 0;
        cameraStop();
    } else {
        appear_data_set(wk, 0);
        // appear_data_set has just written record 0's kind, so the change to kind 2 must follow
        // it. With step 1 the fighter continues in the waiting pose of the next routine.
        wk->routine_no[4] = 2;
    }
    step(wk) = 1;
}

void Appear_09000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0: startPlaying(wk, 16); break;
    case 1:
        if (!animatedToEnd(wk)) break;
        // Tells partners watching this side's Appear_free that the first part is over; the drop
        // starts on the 33rd call after it.
        Appear_free[s] = 1;
        app_counter[s] = 32;
        step(wk) = 2;
        break;
    case 2:
        if (--app_counter[s] < 0) {
            play(wk, 9, 17);
            wk->mvxy.a[1].sp = fx(-11.0);
            wk->mvxy.d[1].sp = fx(-0.375);
            step(wk) = 3;
        }
        break;
    case 3:
        animate(wk);
        add_y_sub(wk);
        if (y(wk) < 1) {
            wk->xyz[1].cal = 0;
            play(wk, 9, 18);
            // The round call need not wait for the landing animation: the entrance counts here and
            // hands over when that animation ends.
            appear_count(wk);
            step(wk) = 4;
        }
        break;
    default:
        if (animatedToEnd(wk)) done(wk);
        break;
    }
}

void Appear_10000(WORK* wk) {
    switch (step(wk)) {
    case 0:
        startPlaying(wk, 19);
        wk->mvxy.d[0].sp = 0;
        // Side 0 walks right and side 1 left, both toward the middle, until reachedMark is true.
        // The position is not corrected afterwards.
        wk->mvxy.a[0].sp = sideOf(wk) ? fx(-1.5) : fx(1.5);
        break;
    case 1:
        animate(wk);
        add_x_sub(wk);
        if (reachedMark(wk)) {
            play(wk, 9, 20);
            appear_count(wk);
            step(wk) = 2;
        }
        break;
    default:
        if (animatedToEnd(wk)) done(wk);
        break;
    }
}

void Appear_12000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        startPlaying(wk, 12);
        effect_46_init(wk);
        jumpToMark(wk, app_counter[s], 48);
        break;
    case 1:
        animate(wk);
        if (landed(wk, app_counter[s])) {
            wk->xyz[1].cal = 0;
            playFrom(wk, 9, 12, 19);
            appear_count(wk);
            step(wk) = 2;
        }
        break;
    default:
        if (!animatedToEnd(wk)) break;
        // Clears the end mark, so the state that follows does not find a 255 left over from this
        // animation.
        wk->cg_type = 0;
        done(wk);
        break;
    }
}

// Against FENN on its stage: waits while FENN's ball plays.
void Appear_14000(WORK* wk) {
    const int other = sideOf(wk) ^ 1;
    if (step(wk) == 0) {
        wk->disp_flag = 1;
        me(wk).torv_ccch_go = 1;
        if (fenn_appear_check(wk, static_cast<s16>(other))) {
            play(wk, 9, 60);
            step(wk) = 1;
        } else {
            doneCounted(wk);
        }
        return;
    }
    // The opponent's phase decides what happens: 0 keeps this fighter animating, 1 hands over to
    // the standing state, and a higher value plays the current animation to its end and counts it.
    switch (Appear_free[other]) {
    case 0: animate(wk); break;
    case 1:
        // The standing animation goes on from the same frame.
        playFrom(wk, 0, 0, static_cast<s16>((wk->cgd_type ? wk->cg_ix / wk->cgd_type : 0) + 1));
        wk->routine_no[2] = 1;
        // Step 1, not the 0 that done() writes, because the standing animation is already running
        // and must not be started over.
        wk->routine_no[3] = 1;
        appear_count(wk);
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_15000(WORK* wk) {
    if (step(wk) == 0) {
        startPlaying(wk, 8);
        effect_97_init(wk);
        return;
    }
    animate(wk);
    if (wk->cg_type == 3) {
        // The mark is cleared once handled, so one marked frame gives one sound even if it stays
        // up for several steps.
        wk->cg_type = 0;
        Sound_SE(267);
    } else if (wk->cg_type == 2) {
        wk->cg_type = 0;
        Sound_SE(266);
    } else if (wk->cg_type == 255) {
        doneCounted(wk);
    }
}

void Appear_16000(WORK* wk) {
    const s16 bg = bg_w.bg_index;
    // The index is checked against the 22 entries first; outside them animation 12 is used. The
    // choice matters in step 0 only, as later steps ignore the number.
    oneAnimation(wk, bg >= 0 && bg < 22 && smoke_check[bg] ? 14 : 12);
}

// The boss's opening ceremony.
void Appear_17000(WORK* wk) {
    switch (step(wk)) {
    case 0:
        wk->disp_flag = 1;
        // Tested before the camera is stopped, so without the ceremony the fighter takes its plain
        // start and the stage is left running.
        if (Torv_Appear_Flag) return plainStartNow(wk);
        cameraStop();
        gSeqStatus = 0;
        SsRequest(60);
        play(wk, 9, 8);
        step(wk) = 1;
        break;
    case 1:
        // The fighter holds its first frame until the stage's own opening movement is over.
        if (bg_app == 0) step(wk) = 2;
        break;
    case 2:
        animate(wk);
        if (wk->cg_type == 2) {
            me(wk).torv_ccch_go = 1;
            step(wk) = 3;
        }
        break;
    default:
        animate(wk);
        if (wk->cg_type == 3) {
            wk->cg_type = 0;
            SsBgmFadeOut(170);
        }
        if (ended(wk)) {
            doneCounted(wk);
            Standby_BGM(46);
        }
        break;
    }
}

void mirsaLeap(WORK* wk) {
    wk->mvxy.a[0].sp = 0;
    wk->mvxy.a[1].sp = fx(8.0);
    appear_work[sideOf(wk)] = 31;
    // The upward speed of 8 is fixed first; cal_delta_speed then gets the 31 steps and the mark to
    // work out the rest of the leap.
    cal_delta_speed(wk, 31, mark(wk), 0, 0, 1);
}
void Appear_18000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        wk->disp_flag = 1;
        if (plw[0].player_number == 8 && plw[1].player_number == 8) {
            // Two of them stand crossed over.
            Appear_free[s] = 0;
            // A negative distance crosses the origin: side 0 stands at origin + 59 and side 1 at
            // origin - 59.
            setX(wk, outward(wk, -59));
            play(wk, 9, 16);
        } else {
            Appear_free[s] = 1;
            play(wk, 9, static_cast<s16>(8 + (random_16() & 3)));
            mirsaLeap(wk);
        }
        cameraStop();
        step(wk) = 1;
        break;
    case 1:
        animate(wk);
        if (wk->cg_type == 9) {
            // In the pair, the leap starts from the crossed place, so its speeds are worked out
            // here. A single fighter had them set in step 0.
            if (Appear_free[s] == 0) mirsaLeap(wk);
            wk->cg_type = 0;
            step(wk) = 2;
        }
        break;
    case 2:
        animate(wk);
        if (landed(wk, appear_work[s])) {
            wk->xyz[1].cal = 0;
            step(wk) = 3;
        }
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_20000(WORK* wk) { oneAnimation(wk, 21); }

void Appear_21000(WORK* wk) {
    if (step(wk) != 0) return endsCounted(wk);
    showAndStop(wk);
    const s16 r = static_cast<s16>(random_16() & 7);
    // Draws 0 to 5 choose animations 8 to 13 in place. Draws 6 and 7 load record 24, whose place
    // and kind take over, so the next call goes to that kind's routine at step 1.
    if (r < 6) {
        play(wk, 9, static_cast<s16>(8 + r));
    } else {
        appear_data_set(wk, 24);
        play(wk, 9, 14);
    }
    step(wk) = 1;
}

void Appear_22000(WORK* wk) {
    switch (step(wk)) {
    case 0:
        wk->cmwk[1] = 0;
        startPlaying(wk, 0);
        break;
    case 1:
        animate(wk);
        play(wk, 9, 8);
        step(wk) = 2;
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_23000(WORK* wk) {
    switch (step(wk)) {
    case 0:
        wk->cmwk[1] = 0;
        startPlaying(wk, static_cast<s16>(4 + (random_16() & 3)));
        break;
    case 1:
        animate(wk);
        // cmwk[1] is the go signal and was cleared at the start. The pose also has to reach a
        // frame marked 9, after which poses 4 to 7 lead to animations 12 to 15.
        if (wk->cmwk[1] != 0 && wk->cg_type == 9) {
            play(wk, 9, static_cast<s16>(wk->char_index + 8));
            step(wk) = 2;
        }
        break;
    default: endsCounted(wk); break;
    }
}

// The bonus stages: the computer's fighter to its spot, nothing counted.
void Appear_24000(WORK* wk) {
    // A human fighter keeps the place its record gave it.
    if (wk->operator_ == 0) setX(wk, sideOf(wk) ? static_cast<s16>(origin() + 168) : static_cast<s16>(origin() - 144));
    done(wk);
}
void Appear_25000(WORK* wk) {
    if (wk->operator_ == 0) setX(wk, origin());
    done(wk);
}

// Both drop in from above and land with a shake.
void Appear_26000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        startPlaying(wk, 16);
        appear_work[s] = 20;
        Appear_free[s] = 0;
        break;
    case 1:
        if (--appear_work[s] == 0) {
            appear_work[s] = 20;
            cal_all_speed_data(wk, 20, mark(wk), 0, 0, 1);
            step(wk) = 2;
        }
        break;
    case 2:
        animate(wk);
        // The 20-step drop is split around the shake, and the counter runs on here so that step 4
        // knows what is left. If the height falls below 65 on the eighth move, 12 remain, which
        // gives 11 more moves before the landing.
        --appear_work[s];
        moveXY(wk);
        if (y(wk) < 65) {
            wk->hit_quake = 24;
            // Both fighters drop, but this effect is made once, by side 0.
            if (s == 0) effect_86_init(0);
            Sound_SE(265);
            step(wk) = 3;
        }
        break;
    case 3:
        animate(wk);
        // The fighter hangs in the air until hit_quake has run out; Appear_free then reports it
        // and the drop goes on.
        if (wk->hit_quake <= 0) {
            Appear_free[s] = 1;
            step(wk) = 4;
        }
        break;
    case 4:
        animate(wk);
        if (landed(wk, appear_work[s])) {
            playFrom(wk, 9, 16, 3);
            wk->xyz[1].cal = 0;
            step(wk) = 5;
        }
        break;
    case 5:
        animate(wk);
        if (wk->cg_type == 9) {
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
            step(wk) = 6;
        }
        break;
    default: endsCounted(wk); break;
    }
}

// Waits for the opponent's vehicle.
void Appear_28000(WORK* wk) {
    const int s = sideOf(wk), other = s ^ 1;
    switch (step(wk)) {
    case 0:
        showAndStop(wk);
        // Cleared here, so a stop signal left from before cannot let this fighter react to a
        // vehicle that has not arrived. The side without a vehicle sets it from its second step on
        // for the same reason.
        Appear_car_stop[other] = 0;
        play(wk, 9, 17);
        step(wk) = 1;
        break;
    case 1:
        if (!Appear_car_stop[other]) break;
        playFrom(wk, 9, 17, 2);
        step(wk) = 2;
        break;
    case 2:
        animate(wk);
        if (wk->cg_type == 9) step(wk) = 3;
        break;
    case 3: {
        // The opponent has landed, or has already handed over.
        const WORK& o = opponent(wk);
        // The second test is needed because done() puts the opponent's step back to 0: once it has
        // handed over, its step no longer shows that it landed.
        if (o.routine_no[3] < 3 && o.routine_no[2] == 0) break;
        appear_work[s] = 20;
        step(wk) = 4;
        break;
    }
    case 4:
        if (--appear_work[s] == 0) {
            playFrom(wk, 9, 17, 15);
            step(wk) = 5;
        }
        break;
    default: endsCounted(wk); break;
    }
}

// Character 17 with its animals.
void Appear_29000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0: {
        showAndStop(wk);
        wk->cmwk[1] = wk->cmwk[2] = 0;
        // Chooses the way in: 3 drops from above, 2 starts 216 out from the origin, and both 0 and
        // 1 walk to the mark.
        wk->cmwk[2] = static_cast<s16>(random_16() & 3);
        play(wk, 9, 0);
        const s16 r = random_16();
        if (r & 1) effect_09_init2(wk, 25);
        // The two tests are independent: a draw of 9 makes both companions, 10 only the second, 1
        // only the first, and 8 neither.
        if (r >= 9) effect_09_init2(wk, 27);
        animal_decide(wk);
        step(wk) = 1;
        break;
    }
    case 1:
        // Nothing moves the fighter's animation in this step, so it stands on the first frame
        // until cmwk[1] is set.
        if (wk->cmwk[1] == 0) break;
        switch (wk->cmwk[2]) {
        case 3:
            play(wk, 9, 11);
            setY(wk, 176);
            jumpToMark(wk, app_counter[s], 32);
            step(wk) = 4;
            break;
        case 2:
            setX(wk, outward(wk, 216));
            play(wk, 9, 10);
            step(wk) = 3;
            break;
        default:
            wk->mvxy.a[0].sp = s ? fx(-1.0) : fx(1.0);
            play(wk, 9, 8);
            step(wk) = 2;
            break;
        }
        break;
    case 2:
        animate(wk);
        add_x_sub(wk);
        if (reachedMark(wk)) doneCounted(wk);
        break;
    case 3: endsCounted(wk); break;
    case 4:
        // The fighter is not animated in the air; the animation goes on from frame 5 when it
        // lands.
        if (landed(wk, app_counter[s])) {
            playFrom(wk, 9, 11, 5);
            wk->xyz[1].cal = 0;
            step(wk) = 5;
        }
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_31000(WORK* wk) {
    if (step(wk) != 0) return endsCounted(wk);
    wk->disp_flag = 1;
    cameraStop();
    // If the opponent's record asks this side to wait, there is no room for this entrance, and the
    // plain start counts at once.
    if (Appear_flag[sideOf(wk)]) return plainStartNow(wk);
    play(wk, 9, 8);
    step(wk) = 1;
}

void Appear_32000(WORK* wk) {
    if (step(wk) != 0) return endsCounted(wk);
    startPlaying(wk, static_cast<s16>(8 + (random_16() & 7)));
}

void Appear_33000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        play(wk, 9, 12);
        setY(wk, 80);
        // The height of 80 is set before the jump is worked out, since the speeds depend on where
        // it starts.
        jumpToMark(wk, app_counter[s], 42);
        cameraStop();
        vuk_appear_check(wk);
        step(wk) = 1;
        break;
    case 1:
        if (landed(wk, app_counter[s])) {
            playFrom(wk, 9, 12, 2);
            wk->xyz[1].cal = 0;
            step(wk) = 2;
        }
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_34000(WORK* wk) {
    if (step(wk) != 0) return waitingThenEntrance(wk);
    showAndStop(wk);
    const s16 r = static_cast<s16>(random_16() & 7);
    play(wk, 9, r);
    // These four poses stand 113 from the origin on the fighter's own side; the other four keep
    // the place from the record.
    if (r == 0 || r == 2 || r == 6 || r == 7) setX(wk, outward(wk, 113));
    step(wk) = 1;
}

// The duet of characters 1 (kind 36) and 6 (kind 37), through the kind-37
// fighter's cmwk[0].
void Appear_36000(WORK* wk) {
    const int s = sideOf(wk);
    WORK& o = opponent(wk);
    switch (step(wk)) {
    case 0: startPlaying(wk, 16); break;
    case 1:
        animate(wk);
        // 3 is the partner's cue from step 4 of Appear_37000. Until then this fighter keeps
        // playing its first animation.
        if (o.cmwk[0] == 3) {
            play(wk, 9, 17);
            app_counter[s] = 16;
            wk->next_z = o.my_priority;
            step(wk) = 2;
        }
        break;
    case 2:
        // Copied again on each step, so the drawing depth follows the partner's priority; step 3
        // gives the fighter its own back.
        wk->next_z = o.my_priority;
        animate(wk);
        if (--app_counter[s] < 1) {
            app_counter[s] = 22;
            cal_all_speed_data(wk, 22, mark(wk), 0, 2, 0);
            step(wk) = 3;
        }
        break;
    case 3:
        animate(wk);
        // 21 moves for a count of 22. The last call starts the animation from frame 10 in place of
        // a move.
        if (--app_counter[s] < 1) {
            playFrom(wk, 9, 17, 10);
            wk->next_z = wk->my_priority;
            step(wk) = 4;
        } else {
            add_x_sub(wk);
        }
        break;
    default: endsCounted(wk); break;
    }
}

void Appear_37000(WORK* wk) {
    const int s = sideOf(wk);
    WORK& o = opponent(wk);
    switch (step(wk)) {
    case 0:
        startPlaying(wk, 17);
        wk->cmwk[0] = 0;
        appear_side[s].alone = effect_M1_init(wk) < 0;
        break;
    case 1:
        if (!animatedToEnd(wk)) break;
        // Without its companion the fighter answers itself.
        wk->cmwk[0] = appear_side[s].alone ? 2 : 1;
        step(wk) = 2;
        break;
    case 2:
        animate(wk);
        if (wk->cmwk[0] == 2) {
            play(wk, 9, 18);
            step(wk) = 3;
        }
        break;
    case 3:
        if (!animatedToEnd(wk)) break;
        play(wk, 9, 19);
        step(wk) = 4;
        break;
    case 4:
        animate(wk);
        if (wk->cg_type == 9) {
            // Writing 3 releases the opponent waiting in step 1 of Appear_36000, so this must come
            // after the companion's part.
            wk->cmwk[0] = 3;
            wk->next_z = o.my_priority;
            step(wk) = 5;
        }
        break;
    case 5:
        wk->next_z = o.my_priority;
        animate(wk);
        if (wk->cg_type == 255) {
            play(wk, 0, 3);
            app_counter[s] = 42;
            cal_all_speed_data(wk, 42, mark(wk), 0, 0, 0);
            wk->next_z = wk->my_priority;
            step(wk) = 6;
        }
        break;
    default:
        animate(wk);
        // Counts on the call that brings 42 down to 0, after 41 moves; the fighter is then near
        // its mark and x is not corrected.
        if (--app_counter[s] < 1) doneCounted(wk);
        else add_x_sub(wk);
        break;
    }
}

void Appear_38000(WORK* wk) { oneAnimation(wk, sideOf(wk) ? 20 : 19); }

// Walking in to meet the boss.
void Appear_39000(WORK* wk) {
    const int s = sideOf(wk);
    switch (step(wk)) {
    case 0:
        wk->disp_flag = 1;
        if (Torv_Appear_Flag) return plainStartNow(wk);
        cameraStop();
        play(wk, 0, 2);
        if (s == 1) setX(wk, static_cast<s16>(origin() + 512));
        setup_mvxy_data(wk, 0);
        // The first step at half speed.
        wk->mvxy.a[0].sp >>= 1;
        add_mvxy_speed(wk);
        wk->mvxy.a[0].sp = static_cast<s32>(static_cast<u32>(wk->mvxy.a[0].sp) << 1);
        step(wk) = 1;
        break;
    case 1:
        cal_mvxy_speed(wk);
        add_mvxy_speed(wk);
        animate(wk);
        // Ends on the first step past 88 from the origin and sets the exact mark. The entrance
        // counts one call later.
        if (s == 0 ? x(wk) > origin() - 88 : x(wk) < origin() + 88) {
            setX(wk, mark(wk));
            step(wk) = 2;
        }
        break;
    default: doneCounted(wk); break;
    }
}

// Character 18 against character 5.
void Appear_41000(WORK* wk) {
    const int s = sideOf(wk);
    if (step(wk) == 0) {
        cameraStop();
        wk->disp_flag = 1;
        play(wk, 0, 0);
        app_counter[s] = 120;
        effect_M7_init(wk);
        step(wk) = 1;
        return;
    }
    animate(wk);
    // From 120 the count falls below 0 on the 121st call. The length is fixed by this counter and
    // not by the standing animation.
    if (--app_counter[s] < 0) doneCounted(wk);
}

}  // namespace

void animal_decide(WORK* wk) {
    // Run before the draw, so the extra object against character 7 does not depend on the random
    // result.
    vuk_appear_check(wk);
    const u8 a = animal_decide_tbl[random_16() & 15];
    // A draw of 1 makes a pair, objects 0 and 1; 2 to 5 make the one object of that number.
    if (a == 1) {
        effect_M0_init(wk->rl_flag, 0);
        effect_M0_init(wk->rl_flag, 1);
    } else if (a >= 2) {
        effect_M0_init(wk->rl_flag, a);
    }
}

void vuk_appear_check(WORK* wk) {
    if (plw[sideOf(wk) ^ 1].player_number == 7) effect_M0_init(wk->rl_flag, 6);
}

// Indexed by kind, so the order must match the kinds used in the records. Kinds 1, 2 and 35 share
// one routine, as do 6, 27 and 40, and these tell themselves apart by reading routine_no[4]. Kinds
// 0, 11, 13, 19 and 30 stage nothing and count at once.
const AppearRoutine appear_jmp_tbl[kAppearKinds] = {
    Appear_00000, Appear_01000, Appear_01000, Appear_03000, Appear_04000, Appear_05000, Appear_06000,
    Appear_07000, Appear_08000, Appear_09000, Appear_10000, Appear_00000, Appear_12000, Appear_00000,
    Appear_14000, Appear_15000, Appear_16000, Appear_17000, Appear_18000, Appear_00000, Appear_20000,
    Appear_21000, Appear_22000, Appear_23000, Appear_24000, Appear_25000, Appear_26000, Appear_06000,
    Appear_28000, Appear_29000, Appear_00000, Appear_31000, Appear_32000, Appear_33000, Appear_34000,
    Appear_01000, Appear_36000, Appear_37000, Appear_38000, Appear_39000, Appear_06000, Appear_41000,
};
