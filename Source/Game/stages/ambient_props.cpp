/*
 * Spawns the ambient props of the backgrounds and steps them frame by frame. Each init function
 * takes works from the effect pool, fills them from the tables and chooses their animation set;
 * the move function of the same number then runs a small state machine kept in routine_no[0]. The
 * other words of routine_no and old_rno hold a prop's own timers, points or anchors, and their
 * meaning differs by kind, so each enum below goes only with its own functions. Timers and
 * animations advance only in frames where effect_logic_runs() answers true.
 */
#include "Source/Game/stages/ambient_props.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

// Pixels to 16.16 fixed point: 0.125 becomes 8192. The fractions used here are exact in binary, so
// the truncating cast loses nothing.
constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }

constexpr s16 kPathObjects = 3, kParallaxLists = 1, kFlakes = 12, kRowObjects = 6;
constexpr s16 kPropSlot = 7;

// A work's animation set: the prop set of the background.
void useSet(WORK* wk, s16 background) { wk->char_table[0] = *char_add[background]; }

// A lone prop of family 2 showing animation 0 of the background's set.
WORK* singleProp(s16 effect, s16 colour, s16 x, s16 y, s16 priority, s16 background) {
    WORK* wk = stage_prop_work(effect);
    if (!wk) return nullptr;
    place_stage_prop(wk, 2, colour, x, y, priority, 0);
    wk->sync_suzi = 0;
    useSet(wk, background);
    return wk;
}

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

// The path objects' words.
enum PathWord : s32 { kTimer = 4, kAnim1 = 5, kAnim2 = 6 };
// kPoints is the first of eight words, the x and y of four points, which is why the next field
// starts at 9.
enum PathRecord : s32 { kFamily, kPoints, kRecAnim1 = 9, kRecAnim2, kRecPriority, kRecDelay };

// Point n, from 0 to 3, is the pair old_rno[2n] and old_rno[2n + 1] that effect_68_init copied in;
// point 3 is words 6 and 7.
s16 pointX(const WORK* wk, s16 n) { return wk->old_rno[2 * n]; }
s16 pointY(const WORK* wk, s16 n) { return wk->old_rno[2 * n + 1]; }

// What a path state does when its timer runs out: the next state, the
// next leg's frames and point (0..3), whether the leg is solved whole
// (modes 1, 1) or only in its accelerations (2, 2), and the animation word
// to start (0: the animation goes on).
struct LegChange {
    s16 next, frames, point;
    bool whole;
    s32 animation;
};
// Indexed by the state that has just run out. States 2 to 5 fly a closed loop of 50 + 50 + 40 + 60
// = 200 frames, and state 5 leads back to 2, so the start delay of state 1 is served once. Row 0
// is a filler that pathStep never reads.
constexpr LegChange kLegChange[6] = {
    {},
    {2, 50, 1, true, kAnim2},   // the start delay
    {3, 50, 2, false, kAnim2},  // the animation starts again
    {4, 40, 3, true, 0},
    {5, 60, 0, false, kAnim1},
    {2, 50, 1, true, kAnim2},
};

void pathStep(WORK* wk) {
    // Holds the state from before any change, and the tests at the end use this old value. The
    // frame that ends the delay therefore still stands still, while a frame that passes from one
    // leg to the next already moves with the new speeds.
    const s16 state = wk->routine_no[0];
    if (state < 1 || state > 5) return;
    // Counted down before the test, so a delay of 0 ends on the first step and one of 20 on the
    // twentieth.
    if (--wk->routine_no[kTimer] <= 0) {
        const LegChange& c = kLegChange[state];
        const s16 x = pointX(wk, c.point), y = pointY(wk, c.point);
        wk->routine_no[0] = c.next;
        wk->routine_no[kTimer] = c.frames;
        if (c.whole)
            cal_all_speed_data(wk, c.frames, x, y, 1, 1);
        else
            cal_delta_speed(wk, c.frames, x, y, 2, 2);
        if (c.animation) {
            // The table's animation field is an index into routine_no, not an animation number.
            // For the first object kAnim1 leads to 8 and kAnim2 to 9.
            wk->char_index = wk->routine_no[c.animation];
            set_char_move_init(wk, 0, wk->char_index);
        }
    }
    // The delay holds still; the legs to points 3 and 4 animate.
    if (state == 1) return;
    move(wk);
    if (state == 3 || state == 4) char_move(wk);
}

// The parallax objects' words.
enum ParallaxWord : s32 { kAnchorX = 0, kAnchorY = 2, kNearOnly = 3 };
enum ParallaxRecord : s32 { kPNear, kPFamily, kPColour, kPX, kPY, kPPriority, kPAnimation, kPSync, kPRow };

// The snow's word: the set of the next fall.
constexpr s32 kNextSet = 0;
constexpr s16 kSnowAnimation = 11, kSnowRestart = 24, kDead = 99;

// The occasional object's and the rising one's counter.
constexpr s32 kWait = 0;

// A 16.16 factor times whole pixels is already a 16.16 distance: 8192 * 16 = 131072, which is 2
// pixels. The unsigned multiplication lets a large product wrap, where a signed one would be
// undefined.
s32 signedProduct(s32 factor, s16 displacement) {
    return static_cast<s32>(static_cast<u32>(factor) * static_cast<u32>(static_cast<s32>(displacement)));
}

// Whole pixels as 16.16. Going through u16 keeps the shift off a negative number: -1 becomes
// 0xFFFF0000, which reads back as -65536.
s32 whole(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }

}  // namespace

// The delays 0, 20 and 50 stagger the three objects, which otherwise run through the same loop of
// states.
const s16 eff68_data_tbl[kPathObjects][13] = {
    {2, 432, 192, 504, 180, 576, 172, 522, 160, 8, 9, 73, 0},
    {2, 592, 208, 664, 196, 736, 188, 682, 176, 8, 9, 73, 20},
    {3, 736, 160, 808, 148, 880, 140, 826, 128, 10, 11, 83, 50},
};

// The loop bound for the list at the same index in eff21_data_adrs; it must match that list's
// number of rows.
const s16 eff21_num[kParallaxLists] = {3};
const s16 eff21_data_tbl_00[3][9] = {
    {1, 2, 8492, 640, 0, 10, 17, 0, 0},
    {0, 2, 8492, 192, 0, 10, 18, 0, 0},
    {1, 2, 8492, 736, 0, 10, 19, 0, 0},
};
const s16 (*const eff21_data_adrs[kParallaxLists])[9] = {eff21_data_tbl_00};
const s32 eff21_sp_tbl[1][2] = {{fx(0.125), fx(0.125)}};

const s16 snow_pos_tbl[kFlakes][2] = {
    {112, 416}, {176, 256}, {216, 384}, {288, 448}, {368, 288}, {448, 384},
    {512, 240}, {576, 432}, {640, 328}, {704, 488}, {816, 256}, {880, 384},
};

#define SNOW(x, y) {fx(x), 0, fx(y), 0}
// Both accelerations are zero, so a flake drifts in a straight line. Every y speed is negative,
// and effect_22_move relies on that: a flake that did not sink would never reach the restart
// height.
const s32 snow_sp[4][kFlakes][4] = {
    {SNOW(0.0078125, -0.125), SNOW(0.015625, -0.09375), SNOW(0.03125, -0.125), SNOW(-0.0078125, -0.1328125),
     SNOW(0.0703125, -0.125), SNOW(0, -0.109375), SNOW(-0.03125, -0.12890625), SNOW(0.015625, -0.09375),
     SNOW(0.03125, -0.1171875), SNOW(-0.00390625, -0.125), SNOW(-0.015625, -0.140625),
     SNOW(-0.001953125, -0.15625)},
    {SNOW(0.00390625, -0.12890625), SNOW(0.0078125, -0.09765625), SNOW(-0.00390625, -0.14453125),
     SNOW(0.046875, -0.13671875), SNOW(0.0703125, -0.125), SNOW(0.0625, -0.12109375), SNOW(-0.03125, -0.12890625),
     SNOW(0.0703125, -0.15234375), SNOW(0.0078125, -0.125), SNOW(-0.001953125, -0.13671875),
     SNOW(0.001953125, -0.0859375), SNOW(-0.0078125, -0.16015625)},
    {SNOW(0.00390625, -0.1015625), SNOW(0.0078125, -0.1328125), SNOW(0.015625, -0.1484375),
     SNOW(-0.0625, -0.0703125), SNOW(0.0703125, -0.125), SNOW(0.125, -0.125), SNOW(0.03125, -0.1171875),
     SNOW(-0.015625, -0.18359375), SNOW(0.005859375, -0.1484375), SNOW(-0.001953125, -0.1328125),
     SNOW(0.00390625, -0.1015625), SNOW(0, -0.15625)},
    {SNOW(0.005859375, -0.1015625), SNOW(0, -0.078125), SNOW(0.0703125, -0.140625), SNOW(-0.03125, -0.1484375),
     SNOW(0.0703125, -0.125), SNOW(-0.0625, -0.0703125), SNOW(0.03125, -0.1171875),
     SNOW(0.00390625, -0.1328125), SNOW(-0.00390625, -0.109375), SNOW(0.00390625, -0.078125),
     SNOW(-0.001953125, -0.09375), SNOW(0, -0.125)},
};
#undef SNOW

// Counted in logic steps. The size must stay 8 to match the mask 7 that picks an entry.
const s16 eff29_vanish_time[8] = {480, 600, 300, 240, 200, 340, 500, 360};

const s16 effl4_data_tbl[kRowObjects][4] = {
    {143, 96, 73, 9}, {223, 120, 73, 10}, {303, 104, 73, 11}, {367, 112, 73, 12}, {399, 144, 73, 13}, {487, 120, 73, 14},
};

s32 effect_68_init() {
    for (s16 i = 0; i < kPathObjects; ++i) {
        WORK* wk = stage_prop_work(68);
        if (!wk) return -1;
        const s16* r = eff68_data_tbl[i];
        for (s32 k = 0; k < 8; ++k) wk->old_rno[k] = r[kPoints + k];
        wk->routine_no[kAnim1] = r[kRecAnim1];
        wk->routine_no[kAnim2] = r[kRecAnim2];
        wk->routine_no[kTimer] = r[kRecDelay];
        place_stage_prop(wk, r[kFamily], 8492, r[kPoints], r[kPoints + 1], r[kRecPriority], r[kRecAnim1]);
        wk->sync_suzi = 0;
        useSet(wk, 9);
        suzi_offset_set(wk);
    }
    return 0;
}

s32 effect_21_init(s16 sync_index) {
    // The table has one list: any other spawns nothing.
    if (sync_index < 0 || sync_index >= kParallaxLists) return 0;
    const s16 background = bg_w.bg_index;
    // The index selects an entry of char_add in useSet, so it is checked before any work is taken.
    if (background < 0 || background >= kPropBackgrounds) return 0;
    for (s16 i = 0; i < eff21_num[sync_index]; ++i) {
        WORK* wk = stage_prop_work(21);
        if (!wk) return -1;
        const s16* r = eff21_data_adrs[sync_index][i];
        wk->type = static_cast<u8>(i);
        wk->old_rno[kNearOnly] = r[kPNear];
        wk->old_rno[kAnchorX] = r[kPX];
        wk->old_rno[kAnchorY] = r[kPY];
        place_stage_prop(wk, r[kPFamily], r[kPColour], r[kPX], r[kPY], r[kPPriority], r[kPAnimation]);
        wk->sync_suzi = r[kPSync];
        const s32* factors = eff21_sp_tbl[r[kPRow]];
        // These speed words serve as parallax factors here; effect_21_move multiplies by them and
        // never calls move().
        wk->mvxy.a[0].sp = factors[0];
        wk->mvxy.a[1].sp = factors[1];
        useSet(wk, background);
        suzi_offset_set(wk);
    }
    return 0;
}

s32 effect_22_init() {
    for (s16 i = 0; i < kFlakes; ++i) {
        WORK* wk = stage_prop_work(22);
        if (!wk) return -1;
        // The type is the flake's number, by which effect_22_move finds its start point and
        // speeds. No position is set here, since the first move call does that.
        wk->type = static_cast<u8>(i);
        wk->my_family = 2;
        wk->my_col_code = 300;
        wk->position_z = wk->my_priority = 10;
        useSet(wk, 18);
    }
    return 0;
}

s32 effect_29_init() {
    WORK* wk = singleProp(29, 300, 512, 0, 82, 10);
    if (!wk) return -1;
    // The first appearance comes after 120 logic steps; later spells are drawn from
    // eff29_vanish_time.
    wk->old_rno[kWait] = 120;
    wk->disp_flag = 0;
    suzi_offset_set(wk);
    return 0;
}

s32 effect_55_init() {
    WORK* wk = singleProp(55, 8492, 511, 96, 86, 12);
    if (!wk) return -1;
    wk->hit_stop = 0;
    suzi_offset_set(wk);
    return 0;
}

s32 effect_L4_init() {
    for (s16 i = 0; i < kRowObjects; ++i) {
        // This work comes straight from the pool, so its drawing fields are filled in here. The
        // transfer mode must be asked for the same slot that goes into my_mts.
        WORK* wk = take_effect_work(214);
        if (!wk) return -1;
        wk->cgromtype = 1;
        wk->rl_flag = 0;
        wk->my_col_mode = 0x4200;
        wk->my_mts = kPropSlot;
        wk->my_trans_mode = get_my_trans_mode(kPropSlot);
        const s16* r = effl4_data_tbl[i];
        place_stage_prop(wk, 2, 300, r[0], r[1], r[2], r[3]);
        useSet(wk, 19);
    }
    return 0;
}

void effect_68_move(WORK* wk) {
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->routine_no[kAnim1]);
    } else if (effect_logic_runs()) {
        pathStep(wk);
    }
    disp_pos_trans_entry(wk);
}

void effect_21_move(WORK* wk) {
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->char_index);
        return;
    }
    if (effect_logic_runs()) char_move(wk);
    // The position is worked out afresh from the anchor each frame, so no rounding error builds
    // up. With the factor 0.125 and the camera displaced by 80 pixels, x lies 10 pixels below the
    // anchor value, while y is displaced upwards in value. This runs even when the logic is
    // halted, so the layer keeps in step with the camera.
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(whole(wk->old_rno[kAnchorX])) -
                                      static_cast<u32>(signedProduct(wk->mvxy.a[0].sp, bg_w.bg2_sp_x2)));
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(whole(wk->old_rno[kAnchorY])) +
                                      static_cast<u32>(signedProduct(wk->mvxy.a[1].sp, bg_w.bg2_sp_y)));
    if (wk->old_rno[kNearOnly])
        disp_pos_trans_entry_rs(wk);
    else
        disp_pos_trans_entry_s(wk);
}

void effect_22_move(WORK* wk) {
    // While this holds, the flake neither moves nor is drawn, and its fall later goes on from the
    // same place.
    if (obr_no_disp_check()) return;
    // A forced end only hides the flake and sets the state here; the work is handed back in the
    // kDead case, which a later call has to reach.
    if (compel_dead_check(wk)) {
        wk->routine_no[0] = kDead;
        wk->disp_flag = 0;
        return;
    }
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->dead_f = 1;
            set_char_move_init(wk, 0, kSnowAnimation);
            wk->disp_flag = 1;
            wk->old_rno[kNextSet] = 0;
            [[fallthrough]];
        case 1: {
            // A new fall: its speeds, from its point; not drawn yet.
            wk->routine_no[0] = 2;
            // The mask holds the set to 0..3 and the remainder holds the flake to 0..11, so the
            // tables are never read out of range.
            const s16 set = static_cast<s16>(wk->old_rno[kNextSet] & 3);
            const s16 flake = static_cast<s16>(wk->type % kFlakes);
            const s32* sp = snow_sp[set][flake];
            wk->mvxy.a[0].sp = sp[0];
            wk->mvxy.d[0].sp = sp[1];
            wk->mvxy.a[1].sp = sp[2];
            wk->mvxy.d[1].sp = sp[3];
            xy_set_pos(wk->xyz[0], snow_pos_tbl[flake][0]);
            xy_set_pos(wk->xyz[1], snow_pos_tbl[flake][1]);
            // Each flake keeps its own set number and takes the sets in the order 0, 1, 2, 3, 0.
            wk->old_rno[kNextSet] = static_cast<s16>((set + 1) & 3);
            return;
        }
        case 2:
            if (effect_logic_runs()) {
                move(wk);
                // Flake 0 in set 0 starts at y 416 and loses 0.125 a step, so it needs over 3,100
                // steps to get below 24. It is still drawn in this frame; the next call puts it
                // back at its start point.
                if (xy_pos(wk->xyz[1]) < kSnowRestart) wk->routine_no[0] = 1;
            }
            disp_pos_trans_entry_r(wk);
            return;
        case kDead: push_effect_work(wk); return;
        default: return;
    }
}

void effect_29_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    if (wk->routine_no[0] == 0) {
        // The counter stands on the right of &&, so it does not run down while the logic is
        // halted.
        if (effect_logic_runs() && --wk->old_rno[kWait] <= 0) {
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, 0);
        }
        return;
    }
    if (effect_logic_runs()) {
        char_move(wk);
        // The animation data decides how long the object shows: the first nonzero cg_type hides it
        // and draws the next wait, between 200 and 600 steps.
        if (wk->cg_type != 0) {
            wk->routine_no[0] = 0;
            wk->disp_flag = 0;
            wk->old_rno[kWait] = eff29_vanish_time[random_16() & 7];
        }
    }
    disp_pos_trans_entry_r(wk);
}

void effect_55_move(WORK* wk) {
    // The first rise, from 96 to 128 at 0.1875 a step, takes 171 steps. Sinking at 0.25 then takes
    // 125 steps until the whole part is below 97, at 96.8125, and the next rise starts from there.
    constexpr s32 kRise = fx(0.1875), kSink = fx(0.25);
    constexpr s16 kTop = 128, kBottom = 97, kWaitUp = 300, kWaitDown = 480;
    if (obr_no_disp_check()) return;
    s16& state = wk->routine_no[0];
    if (state == 0) {
        state = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, 3);
        return;
    }
    if (effect_logic_runs()) {
        s32& y = wk->xyz[1].cal;
        switch (state) {
            case 1:
                y = static_cast<s32>(static_cast<u32>(y) + static_cast<u32>(kRise));
                if (xy_pos(wk->xyz[1]) >= kTop) {
                    state = 2;
                    wk->old_rno[kWait] = kWaitUp;
                }
                break;
            case 2:
                // The wait ends below zero, not at zero, so 300 gives 301 steps; state 4 likewise
                // turns 480 into 481.
                if (--wk->old_rno[kWait] < 0) state = 3;
                break;
            case 3:
                y = static_cast<s32>(static_cast<u32>(y) - static_cast<u32>(kSink));
                if (xy_pos(wk->xyz[1]) < kBottom) {
                    state = 4;
                    wk->old_rno[kWait] = kWaitDown;
                }
                break;
            case 4:
                if (--wk->old_rno[kWait] < 0) state = 1;
                break;
            default: break;
        }
    }
    disp_pos_trans_entry(wk);
}

void effect_L4_move(WORK* wk) {
    constexpr s16 kMargin = 208;
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->char_index);
        return;
    }
    // Animation comes before the display tests, so an object that is out of range or not displayed
    // keeps pace with the rest of the row.
    if (effect_logic_runs()) char_move(wk);
    if (obr_no_disp_check() || !range_x_check3(wk, kMargin)) return;
    // Fills in the screen position and queues the sprite directly, where the other props leave
    // both to a disp_pos_trans_entry function.
    wk->position_x = static_cast<s16>(xy_pos(wk->xyz[0]) + 1);
    wk->position_y = xy_pos(wk->xyz[1]);
    sort_push_request4(wk);
}
