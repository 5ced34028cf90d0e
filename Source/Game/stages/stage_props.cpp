/*
 * Spawns stage props from record lists and draws them, and provides the two building steps, taking
 * a work and placing it, that other props use too. The init calls choose a list by background or
 * by number and hand it to spawn, which fills one work per record. The move calls share shown,
 * which starts the animation on the first frame and later tells them whether to draw; they differ
 * in whether they animate and in the drawing call.
 */
#include "Source/Game/stages/stage_props.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"

namespace {

constexpr s16 kPropList = 4;
constexpr s16 kStagePropWork = 16;
constexpr s16 kPropSlot = 7;

// Extra settings of a few records.
enum Extra : u8 { kNone, kZoomed, kWideRange, kZoomedShifted };

WORK* take(s16 effect, const s16* r, s16 index, s16 background) {
    WORK* wk = stage_prop_work(effect);
    if (!wk) return nullptr;
    wk->type = static_cast<u8>(index);
    wk->dead_f = r[kPropDeadF];
    place_stage_prop(wk, r[kPropFamily], r[kPropColour], r[kPropX], r[kPropY], r[kPropPriority], r[kPropAnimation]);
    wk->sync_suzi = r[kPropSyncSuzi];
    wk->char_table[0] = *char_add[background];
    return wk;
}

void zoomed(WORK* wk) {
    wk->my_mr_flag = 1;
    wk->my_mr.x = wk->my_mr.y = 127;
}

// The background index is checked by the callers.
s32 spawn(s16 effect, s16 n, const s16* records, bool offset, Extra (*extra)(s16 index)) {
    // An empty list counts as success, and its record pointer is not read.
    if (n <= 0) return 0;
    const s16 background = bg_w.bg_index;
    for (s16 i = 0; i < n; ++i) {
        // Records are eight words long, so index 2 starts at word 16.
        WORK* wk = take(effect, records + i * kPropRecordWords, i, background);
        // The props spawned so far stay; the caller learns only that the list was cut short.
        if (!wk) return -1;
        switch (extra ? extra(i) : kNone) {
            case kZoomed: zoomed(wk); break;
            // The right bound of the range test widens to 225 pixels.
            case kWideRange: wk->hit_stop = -77; break;
            case kZoomedShifted:
                zoomed(wk);
                xy_set_pos(wk->xyz[0], static_cast<s16>(xy_pos(wk->xyz[0]) - 4));
                xy_set_pos(wk->xyz[1], static_cast<s16>(xy_pos(wk->xyz[1]) + 2));
                break;
            default: break;
        }
        // Comes last, when the position, with any shift, and sync_suzi are already set.
        if (offset) suzi_offset_set(wk);
    }
    return 0;
}

bool background_ok() { return bg_w.bg_index >= 0 && bg_w.bg_index < kPropBackgrounds; }

// Step 0 starts the record's animation; from the next frame each kind
// draws (and maybe animates) every frame. Nothing moves under a full-screen scene.
template <bool Animate>
bool shown(WORK* wk) {
    // Tested before step 0, so a prop spawned under a full-screen scene starts its animation only
    // once the scene is over.
    if (obr_no_disp_check()) return false;
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->char_index);
        return false;
    }
    // A pause holds only the animation; the answer is still true, so the prop stays drawn.
    if (Animate && !EXE_flag && !Game_pause) char_move(wk);
    return true;
}

}  // namespace

WORK* stage_prop_work(s16 effect) {
    const s16 slot = pull_effect_work(kPropList);
    // Callers must test for null before they write to the work.
    if (slot < 0) return nullptr;
    WORK* wk = effect_work(slot);
    wk->be_flag = 1;
    wk->id = effect;
    wk->work_id = kStagePropWork;
    wk->cgromtype = 1;
    wk->rl_flag = 0;
    wk->my_col_mode = 0x4200;
    wk->my_mts = kPropSlot;
    wk->my_trans_mode = get_my_trans_mode(kPropSlot);
    return wk;
}

void place_stage_prop(WORK* wk, s16 family, s16 colour, s16 x, s16 y, s16 priority, s16 animation) {
    wk->my_family = family;
    wk->my_col_code = colour;
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
    wk->position_z = wk->my_priority = priority;
    // Only stored here; no animation starts before the prop's first move.
    wk->char_index = animation;
}

s32 effect_05_init() {
    // Having no background means nothing to spawn and answers 0, whereas the calls that take a
    // list number answer -1.
    if (!background_ok()) return 0;
    return spawn(5, scr_obj_num[bg_w.bg_index], scr_obj_data[bg_w.bg_index], true, nullptr);
}

s32 effect_06_init() {
    if (!background_ok()) return 0;
    return spawn(6, scr_obj_num6[bg_w.bg_index], scr_obj_data6[bg_w.bg_index], true, nullptr);
}

s32 effect_12_init(s16 list) {
    if (list < 0 || list >= kProp12Lists || !background_ok()) return -1;
    Extra (*extra)(s16) = nullptr;
    // Only record 2 of list 3 gets an extra setting. The lambda captures nothing, so it converts
    // to the plain function pointer that spawn takes.
    if (list == 3) extra = [](s16 i) { return i == 2 ? kZoomed : kNone; };
    return spawn(12, scr_obj_num12[list], scr_obj_data12[list], false, extra);
}

s32 effect_44_init(s16 list) {
    if (list < 0 || list >= kProp44Lists || !background_ok()) return -1;
    Extra (*extra)(s16) = nullptr;
    if (list == 2) extra = [](s16) { return kWideRange; };
    // Record 2 is zoomed and moved 4 left and 2 up; as this effect passes offset as true,
    // suzi_offset_set then works on the shifted position.
    if (list == 6) extra = [](s16 i) { return i == 2 ? kZoomedShifted : kNone; };
    return spawn(44, scr_obj_num44[list], scr_obj_data44[list], true, extra);
}

void effect_05_move(WORK* wk) {
    if (shown<false>(wk)) disp_pos_trans_entry_s(wk);
}
void effect_06_move(WORK* wk) {
    if (shown<false>(wk)) disp_pos_trans_entry_rs(wk);
}
void effect_12_move(WORK* wk) {
    if (shown<true>(wk)) disp_pos_trans_entry(wk);
}
void effect_44_move(WORK* wk) {
    if (shown<true>(wk)) disp_pos_trans_entry_rs(wk);
}
