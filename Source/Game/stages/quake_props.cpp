/*
 * Runs two sets of props that wait for the vertical shake in bg_w.quake_y_index. Effect 94 takes a
 * kind from its record and runs that kind's small state machine, stepped through routine_no[2];
 * effect 19 steps through routine_no[1] and draws by chance whether an object falls. The init
 * calls take works from the stage prop pool and fill them; the first move only starts the
 * animation, later ones run the logic and then draw. A work whose routine_no[0] has reached 2 goes
 * back to the pool on a later move. Heights count upward, so falls have negative speeds.
 */
#include "Source/Game/stages/quake_props.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kEffect94 = 94, kEffect19 = 19;
constexpr s16 kBackground16 = 16;
constexpr s16 kBaseLayer = 1;
constexpr u8 kEndFrame = 0xFF, kRestartFrame = 9;

constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }
// In 16.16 this is -24576: a fall gains 0.375 pixel per frame on every frame.
constexpr s32 kGravity = fx(-0.375);

// Effect 94's words: resting animation, drawn near the camera only,
// reaction animation, the shake was strong (kind 2).
enum Word94 : s32 { kRest, kNear, kReaction, kStrong };
enum Record94 : s32 { kFamily, kColour, kX, kY, kPriority, kRestAnim, kReactAnim, kHitStop, kKind, kNearCamera };

constexpr s16 kWobbleShake = 4, kStrongShake = 24;
constexpr s16 kFallOffX = 452;
constexpr s16 kFallAnim = 47, kFallEndAnim = 48, kLandingAnim = 3;
constexpr s16 kFallOffBottom = 11, kLandedY = 16, kDropY = 272;
constexpr s32 kDropSpeed = fx(-6.5);
constexpr s16 kSkipFrames = 8, kHiddenFrames = 4;

// Effect 19's words: frame counter; routine_no[2] spared.
constexpr s16 kObjectAnim = 6, kObjectShake = 3, kMediumShake = 8, kStrongObjectShake = 15;
constexpr s16 kObjectBottom = 66, kSparedFrames = 60;

s16 shake() { return bg_w.quake_y_index; }
bool endFrame(const WORK* wk) { return wk->cg_type == kEndFrame; }
void start(WORK* wk, s16 animation) { set_char_move_init(wk, 0, animation); }
// Effect 94 keeps its step here because routine_no[1] holds its kind; effect 19 uses the same word
// for its spared flag.
s16& sub(WORK* wk) { return wk->routine_no[2]; }

// Started on the first frame, drawn from the next.
bool begun(WORK* wk, s16 animation) {
    if (wk->routine_no[0] != 0) return true;
    wk->routine_no[0] = 1;
    wk->disp_flag = 1;
    start(wk, animation);
    return false;
}

// Step 0 polls the shake again, so a shake that is still running sets off the next reaction on the
// following frame.
void backToRest(WORK* wk) {
    sub(wk) = 0;
    start(wk, wk->old_rno[kRest]);
}

// Kinds 0 and 4: wait for a shake of 4, then start the reaction; true
// while it plays.
bool wobbling(WORK* wk) {
    switch (sub(wk)) {
        case 0:
            if (shake() >= kWobbleShake) sub(wk) = 1;
            return false;
        case 1:
            // This frame only starts the animation; the callers advance it from the next one, when
            // the answer turns true.
            sub(wk) = 2;
            start(wk, wk->old_rno[kReaction]);
            return false;
        default: return true;
    }
}

void eff94_0000(WORK* wk) {
    if (!wobbling(wk)) return;
    char_move(wk);
    if (endFrame(wk)) backToRest(wk);
}

// It moves only through its reaction's step moves until it has crept to
// the edge; then it tips over and drops out of sight.
void eff94_1000(WORK* wk) {
    switch (sub(wk)) {
        case 0:
            if (shake() < kWobbleShake) return;
            sub(wk) = 1;
            start(wk, wk->old_rno[kReaction]);
            return;
        case 1:
            char_move(wk);
            if (!endFrame(wk)) return;
            // The edge is tested only when a reaction has ended, so a prop that passes x 452 in
            // the middle of one still finishes it. At 451 it goes back to rest and needs another
            // shake.
            if (xy_pos(wk->xyz[0]) >= kFallOffX) {
                sub(wk) = 2;
                start(wk, kFallAnim);
                // Both axes get a speed and an acceleration, so nothing is left over from earlier
                // moves: a steady 0.5 along x and a fall from standstill.
                wk->mvxy.a[0].sp = fx(0.5);
                wk->mvxy.a[1].sp = 0;
                wk->mvxy.d[0].sp = 0;
                wk->mvxy.d[1].sp = kGravity;
            } else {
                backToRest(wk);
            }
            return;
        case 2:
            char_move(wk);
            add_x_sub(wk);
            add_y_sub(wk);
            // The fall lasts while the whole part of y is 11 or more; at 10 or less the closing
            // animation starts.
            if (xy_pos(wk->xyz[1]) >= kFallOffBottom) return;
            sub(wk) = 3;
            start(wk, kFallEndAnim);
            xy_set_pos(wk->xyz[0], static_cast<s16>(xy_pos(wk->xyz[0]) + 2));
            // From here on effect_94_move draws it with the plain call instead of the near-camera
            // one.
            wk->old_rno[kNear] = 0;
            return;
        case 3:
            char_move(wk);
            if (!endFrame(wk)) return;
            sub(wk) = 4;
            wk->disp_flag = 0;
            // This takes routine_no[0] from 1 to 2, so the next effect_94_move gives the work
            // back. The flag is cleared first because this frame's draw call still follows.
            ++wk->routine_no[0];
            return;
        default: return;
    }
}

void dropFrom(WORK* wk) {
    wk->mvxy.a[1].sp = kDropSpeed;
    wk->mvxy.d[1].sp = kGravity;
}

// Kinds 2 and 3: the fall to the floor, then the landing animation, whose
// step moves carry the prop away until it leaves the range.
void falling(WORK* wk, s16 next) {
    add_y_sub(wk);
    // At y 17 it is still falling; at 16 or less it lands and is put on 16 exactly, so the
    // overshoot of a fast fall does not show.
    if (xy_pos(wk->xyz[1]) >= kLandedY + 1) return;
    sub(wk) = next;
    xy_set_pos(wk->xyz[1], kLandedY);
    start(wk, kLandingAnim);
}

// Answers true on the one frame the prop leaves the range. Kind 2 then waits and listens for the
// next shake, while kind 3 ends.
bool walkedOff(WORK* wk, s16 next) {
    char_move(wk);
    if (eff94_in_range(wk)) return false;
    sub(wk) = next;
    wk->disp_flag = 0;
    return true;
}

// One work plays drop after drop: hidden until a shake of 4, then the draw, the fall, the landing,
// a short wait and step 0 again. Props therefore keep coming down while the shake lasts.
void eff94_2000(WORK* wk) {
    switch (sub(wk)) {
        case 0:
            wk->disp_flag = 0;
            if (shake() < kWobbleShake) return;
            sub(wk) = 1;
            // The strength is noted now because the draw comes a frame later, when the shake may
            // already have changed.
            wk->old_rno[kStrong] = shake() >= kStrongShake ? 1 : 0;
            return;
        case 1: {
            sub(wk) = 2;
            start(wk, wk->old_rno[kRest]);
            wk->disp_flag = 1;
            // One value settles the whole drop: whether it happens, where, and, with 7 after a
            // strong shake, whether three props of type 4, which run kind 3, come along.
            const s16 r = random_16();
            // Seven of the 16 values skip the shake. With r 4 the prop waits 8 frames and returns
            // to step 0; with r 10 it drops at eff94_2000_tbl[2], x 320.
            if (eff94_2000_1_tbl[r & 15]) {
                sub(wk) = 4;
                wk->dir_timer = kSkipFrames;
                return;
            }
            // A full pool only means fewer of them.
            if (r == 7 && wk->old_rno[kStrong] == 1)
                for (int i = 0; i < 3; ++i) effect_94_init(4);
            xy_set_pos(wk->xyz[0], eff94_2000_tbl[r & 7]);
            // Writing the full 16.16 value also clears the fraction left by the last fall.
            wk->xyz[1].cal = kDropY << 16;
            dropFrom(wk);
            return;
        }
        case 2: falling(wk, 3); return;
        case 3:
            if (walkedOff(wk, 4)) wk->dir_timer = kHiddenFrames;
            return;
        default:
            // Serves both waits, 8 frames after a skip and 4 after walking off; step 0 looks at
            // the shake on the frame after.
            if (--wk->dir_timer <= 0) sub(wk) = 0;
            return;
    }
}

// Thrown out by kind 2: one drop from a place of its own, then gone.
void eff94_3000(WORK* wk) {
    switch (sub(wk)) {
        case 0: {
            sub(wk) = 1;
            start(wk, wk->old_rno[kRest]);
            wk->disp_flag = 1;
            const s16* p = eff94_3000_tbl[random_16() & 3];
            xy_set_pos(wk->xyz[0], p[0]);
            xy_set_pos(wk->xyz[1], p[1]);
            wk->rl_flag = static_cast<s8>(p[2]);
            dropFrom(wk);
            return;
        }
        case 1: falling(wk, 2); return;
        case 2: walkedOff(wk, 3); return;
        // Any value of 2 or more has the work released on its next move.
        default: wk->routine_no[0] = 99; return;
    }
}

// Shaken again on its type-9 frame, it starts the reaction over.
void eff94_4000(WORK* wk) {
    if (!wobbling(wk)) return;
    char_move(wk);
    if (wk->cg_type == kRestartFrame) {
        // Going back to step 1 rather than 2 makes wobbling start the animation afresh on the next
        // frame. Below a shake of 4 the reaction simply plays on to its end.
        if (shake() >= kWobbleShake) sub(wk) = 1;
    } else if (endFrame(wk)) {
        backToRest(wk);
    }
}

// Indexed by the record's kind, not by the type: type 2 is kind 4, type 3 is kind 2 and type 4 is
// kind 3.
void (*const eff94_kind_tbl[5])(WORK*) = {eff94_0000, eff94_1000, eff94_2000, eff94_3000, eff94_4000};

// Shakes up to 7 use the first table, 8 to 14 the second, 15 and above the third; they let 3, 6
// and 10 of the 16 values fall. A value that falls in a weaker table also falls in the stronger
// ones.
const s8* fallTable(s16 q) {
    if (q < kMediumShake) return effect_19_s_tbl;
    if (q < kStrongObjectShake) return effect_19_m_tbl;
    return effect_19_l_tbl;
}

void eff19_quake_sub(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: {
            if (shake() < kObjectShake) return;
            // The same value picks both the chance and the delay: 4 falls at every strength from 3
            // up, after a wait of 20. Each object draws for itself, so one shake can drop some and
            // spare others.
            const s16 r = static_cast<s16>(random_16() & 15);
            wk->routine_no[1] = 1;
            if (fallTable(shake())[r]) {
                wk->routine_no[2] = 0;
                // Cleared for each fall, which would otherwise begin with the speed the last one
                // ended with.
                wk->mvxy.a[1].sp = 0;
                wk->mvxy.d[1].sp = kGravity;
                wk->old_rno[0] = eff19_wait_tbl[r];
            } else {
                // A spared object ignores shakes until its 60 frames are over, so one long shake
                // does not make it draw again at once.
                wk->routine_no[2] = 1;
                wk->old_rno[0] = kSparedFrames;
            }
            return;
        }
        case 1:
            // Both outcomes count down here. A wait of 20 returns on 20 frames and acts on the
            // 21st; a wait of 0 acts on the first.
            if (--wk->old_rno[0] >= 0) return;
            if (wk->routine_no[2] == 1) {
                wk->routine_no[1] = 0;
                start(wk, kObjectAnim);
            } else {
                wk->routine_no[1] = 2;
            }
            return;
        case 2:
            add_y_sub(wk);
            if (xy_pos(wk->xyz[1]) < kObjectBottom) wk->routine_no[1] = 3;
            return;
        case 3:
            char_move(wk);
            if (wk->cg_type == 0) return;
            wk->routine_no[1] = 4;
            wk->disp_flag = 0;
            return;
        default:
            // The object comes back only out of the camera's range, so its jump to the start
            // height is not seen. Only y is restored, as the fall never changes x.
            if (range_x_check(wk)) return;
            wk->routine_no[1] = 0;
            wk->disp_flag = 1;
            xy_set_pos(wk->xyz[1], eff19_data_tbl[wk->type % kEff19Objects][1]);
            start(wk, kObjectAnim);
            return;
    }
}

}  // namespace

// Types 3 and 4 start at x 352, y 272, but their kinds set a new place for every drop.
const s16 eff94_data_tbl[kEff94Types][kEff94RecordWords] = {
    {2, 8492, 392, 64, 12, 22, 52, 0, 0, 1},  {2, 8492, 408, 75, 11, 23, 53, 0, 1, 1},
    {2, 8492, 640, 16, 10, 9, 10, 0, 4, 1},   {2, 8492, 352, 272, 10, 2, 2, 0, 2, 1},
    {2, 8492, 352, 272, 10, 2, 2, 0, 3, 0},
};
const s8 eff94_2000_1_tbl[16] = {0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1};
const s16 eff94_2000_tbl[8] = {288, 336, 320, 288, 328, 296, 344, 304};
const s16 eff94_3000_tbl[4][3] = {{328, 304, 0}, {288, 240, 1}, {280, 320, 0}, {352, 264, 1}};

const s16 eff19_data_tbl[kEff19Objects][2] = {{384, 192}, {256, 196}, {416, 240}, {328, 288},
                                              {376, 256}, {452, 252}, {206, 210}};
const s8 effect_19_s_tbl[16] = {0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0};
const s8 effect_19_m_tbl[16] = {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};
const s8 effect_19_l_tbl[16] = {1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1};
const s16 eff19_wait_tbl[16] = {6, 30, 3, 50, 20, 18, 14, 28, 0, 8, 18, 4, 30, 23, 38, 4};

s32 effect_94_init(u8 type94) {
    // Five records: any other type would read past the table.
    if (type94 >= kEff94Types) return -1;
    // The index picks the animation set from char_add. Testing it before a work is taken means a
    // refusal leaves nothing to give back.
    if (bg_w.bg_index < 0 || bg_w.bg_index >= kPropBackgrounds) return -1;
    WORK* wk = stage_prop_work(kEffect94);
    if (!wk) return -1;
    const s16* r = eff94_data_tbl[type94];
    wk->type = type94;
    place_stage_prop(wk, r[kFamily], r[kColour], r[kX], r[kY], r[kPriority], r[kRestAnim]);
    wk->position_x = r[kX];
    wk->position_y = r[kY];
    wk->old_rno[kRest] = r[kRestAnim];
    wk->old_rno[kReaction] = r[kReactAnim];
    wk->hit_stop = r[kHitStop];
    wk->routine_no[1] = r[kKind];
    wk->old_rno[kNear] = r[kNearCamera];
    wk->char_table[0] = *char_add[bg_w.bg_index];
    return 0;
}

s32 effect_19_init() {
    for (s16 i = 0; i < kEff19Objects; ++i) {
        WORK* wk = stage_prop_work(kEffect19);
        if (!wk) return -1;
        wk->type = static_cast<u8>(i);
        place_stage_prop(wk, 2, 8492, eff19_data_tbl[i][0], eff19_data_tbl[i][1], 80, kObjectAnim);
        wk->sync_suzi = 0;
        // The set is that of background 16 whatever bg_index holds, so this init needs no index
        // test.
        wk->char_table[0] = *char_add[kBackground16];
    }
    return 0;
}

bool eff94_in_range(const WORK* wk) {
    const BG_LAYER& l = bg_w.bgw[kBaseLayer];
    const s32 x = xy_pos(wk->xyz[0]);
    return l.l_limit2 - bg_w.pos_offset < x && x < l.r_limit2 + bg_w.pos_offset;
}

// Its logic goes on under a full-screen scene; only the drawing stops.
void effect_94_move(WORK* wk) {
    // Release comes before logic and drawing. The kinds only mark a work as finished, so it is not
    // touched again once it is back in the pool.
    if (wk->routine_no[0] >= 2) {
        push_effect_work(wk);
        return;
    }
    if (!begun(wk, wk->old_rno[kRest])) return;
    // The u16 cast keeps the remainder from going negative, so the index stays within 0 to 4.
    if (effect_logic_runs()) eff94_kind_tbl[static_cast<u16>(wk->routine_no[1]) % 5](wk);
    if (wk->old_rno[kNear])
        disp_pos_trans_entry_r(wk);
    else
        disp_pos_trans_entry(wk);
}

void effect_19_move(WORK* wk) {
    // Unlike effect 94, the whole step stops under a full-screen scene, so waits and falls hold
    // where they are.
    if (obr_no_disp_check()) return;
    if (wk->routine_no[0] >= 2) {
        push_effect_work(wk);
        return;
    }
    if (!begun(wk, kObjectAnim)) return;
    if (effect_logic_runs()) eff19_quake_sub(wk);
    disp_pos_trans_entry_r(wk);
}
