#include "Source/Game/stages/hittable_object.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/stages/debris.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kBackground15 = 15;
constexpr s16 kI4 = 184, kJ6 = 196;
// The object's animations in the background's set: at rest, pressed
// down, lifted (first and second stage); the child's whole and broken.
constexpr s16 kI4Rest = 5, kI4Down = 25, kI4Lift = 24, kI4LiftEnd = 26;
constexpr s16 kJ6Whole = 4, kJ6Broken = 3;
// The debris group the child throws out when it breaks.
constexpr s16 kJ6Debris = 1;
// The object's box rows: at rest (counter 1) and raised (counter 2); the
// child's is row 3.
constexpr u8 kRestBox = 1, kRaisedBox = 2, kChildBox = 3;
// The fighters' body boxes that press the object down and lift it.
constexpr s16 kPressBody = 2, kLiftBody = 0;

enum ObjectStep : s16 { kFirst, kActive, kAtRest };
enum ObjectSub : s16 { kWaiting, kMoving, kFinished = 99 };
enum ChildStep : s16 { kChildFirst, kWaitObject, kBreakable, kBreaking, kBroken };

constexpr u8 kEndFrame = 0xFF;
bool marked(const WORK* wk) { return wk->cg_type != 0; }
bool atEnd(const WORK* wk) { return wk->cg_type == kEndFrame; }

WORK* propWork(s16 id, u8 type, s16 x, s16 y, s16 priority, s16 animation) {
    WORK* wk = stage_prop_work(id);
    if (!wk) return nullptr;
    wk->type = type;
    wk->my_family = 2;
    wk->my_col_code = 8492;
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
    wk->position_z = wk->my_priority = priority;
    wk->char_index = animation;
    wk->char_table[0] = *char_add[kBackground15];
    return wk;
}

void restForGood(WORK* wk) {
    wk->routine_no[1] = kFinished;
    wk->routine_no[0] = kAtRest;
}

}  // namespace

s32 effect_I4_init() {
    WORK* wk = propWork(kI4, kRestBox, 832, 192, 72, kI4Rest);
    if (!wk) return -1;
    effect_J6_init(wk);
    return 0;
}

s32 effect_J6_init(WORK* owner) {
    WORK* wk = propWork(kJ6, kChildBox, 904, 16, 10, kJ6Whole);
    if (!wk) return -1;
    bind_effect_owner(wk, owner);
    return 0;
}

void effect_I4_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    switch (wk->routine_no[0]) {
        case kFirst:
            wk->routine_no[0] = kActive;
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, kI4Rest);
            if (eff_hit_flag[kRestBox]) wk->routine_no[0] = kAtRest;
            return;
        case kActive:
            if (effect_logic_runs()) effect_i4_hit_sub(wk);
            disp_pos_trans_entry_r(wk);
            return;
        case kAtRest: disp_pos_trans_entry_r(wk); return;
        default: push_effect_work(wk); return;
    }
}

// Box 2 is asked first, so a press wins over a lift in the same frame.
void effect_i4_hit_sub(WORK* wk) {
    switch (wk->routine_no[1]) {
        case kWaiting:
            if (eff_hit_check2(wk, 0, kPressBody)) {
                set_char_move_init(wk, 0, kI4Down);
                wk->routine_no[2] = 1;
            } else if (eff_hit_check2(wk, 0, kLiftBody)) {
                set_char_move_init(wk, 0, kI4Lift);
                wk->routine_no[2] = 0;
            } else {
                return;
            }
            wk->routine_no[1] = kMoving;
            wk->routine_no[3] = 0;
            return;
        case kMoving:
            if (wk->routine_no[2])
                effi4_up_to_down(wk);
            else
                effi4_down_to_up(wk);
            return;
        default: return;
    }
}

void effi4_up_to_down(WORK* wk) {
    char_move(wk);
    if (atEnd(wk)) restForGood(wk);
}

// While it rises, a body box 2 on the raised box (its own counter) lifts
// it the rest of the way; without one it falls back and can be moved
// again.
void effi4_down_to_up(WORK* wk) {
    s16& stage = wk->routine_no[3];
    char_move(wk);
    switch (stage) {
        case 0:
            if (!marked(wk)) return;
            wk->type = kRaisedBox;
            if (eff_hit_check2(wk, 0, kPressBody)) {
                stage = 1;
            } else if (atEnd(wk)) {
                eff_hit_flag[kRestBox] = 0;
                wk->routine_no[1] = kWaiting;
                wk->type = kRestBox;
            }
            return;
        case 1:
            if (!marked(wk)) return;
            stage = 2;
            set_char_move_init(wk, 0, kI4LiftEnd);
            return;
        default:
            if (atEnd(wk)) restForGood(wk);
            return;
    }
}

// It never advances its animations: the first frame of whole or broken.
void effect_J6_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    switch (wk->routine_no[0]) {
        case kChildFirst:
            wk->routine_no[0] = kWaitObject;
            wk->disp_flag = 1;
            if (eff_hit_flag[kChildBox]) {
                wk->routine_no[0] = kBroken;
                set_char_move_init(wk, 0, kJ6Broken);
            } else {
                set_char_move_init(wk, 0, kJ6Whole);
            }
            return;
        case kWaitObject: {
            // An object gone from the pool never comes to rest.
            const WORK* object = effect_owner(wk);
            if (object && object->routine_no[0] >= kAtRest) wk->routine_no[0] = kBreakable;
            disp_pos_trans_entry_r(wk);
            return;
        }
        case kBreakable:
            if (effect_logic_runs()) effect_j6_hit_sub(wk);
            disp_pos_trans_entry_r(wk);
            return;
        case kBreaking:
            wk->routine_no[0] = kBroken;
            set_char_move_init(wk, 0, kJ6Broken);
            disp_pos_trans_entry_r(wk);
            return;
        case kBroken: disp_pos_trans_entry_r(wk); return;
        default: push_effect_work(wk); return;
    }
}

void effect_j6_hit_sub(WORK* wk) {
    if (!eff_hit_check(wk, 0)) return;
    wk->routine_no[0] = kBreaking;
    effect_27_init(wk, kJ6Debris);
}
