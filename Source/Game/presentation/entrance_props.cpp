/*
 * Spawns and steps the short-lived props of a fighter's entrance, and supplies the helpers they
 * share with the vehicles. An init function takes a work through take and fills in its place,
 * colours and often its speeds; the matching move function steps it once per call. routine_no[0]
 * holds the main step, later entries the sub-steps, and old_rno the timers and remembered places.
 * Where effect_logic_runs gates the movement, drawing still goes on, so a paused prop stays in
 * view. A finished prop is hidden first and freed on a later call. Several props take their cues
 * from the owner's steps, cmwk or animation frame.
 */
#include "Source/Game/presentation/entrance_props.h"

#include <cstdlib>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/cal_math.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

// The 511 and 56 hold the work's place just until its first step, where eff86_0000 moves it
// between the two fighters.
const s16 eff86_data_tbl00[7] = {0, 2, 8224, 511, 56, 10, 18};
const s16* const eff86_adrs_tbl[kEff86Types] = {eff86_data_tbl00};
// In pixels: 3 a frame along x, gaining 1/128 a frame, and nothing along y at first, losing 3/32 a
// frame. The x pair is negated for side 0.
const s32 effc8_data_tbl[4] = {3 << 16, 512, 0, -6144};
// Both waits count from the same start. Row 0, with 30 and 90, begins to move on the 31st step,
// when the second count stands at 59, and starts to leave 60 steps later.
const s16 effm7_data_tbl[kLookAlikes][7] = {
    {48, -8, -1, 0, 18, 30, 90},   {64, 2, 1, 0, 17, 16, 98},     {-32, -8, -1, 1, 18, 4, 92},
    {-64, 2, 1, 1, 17, 24, 96},    {-112, -8, -1, 1, 18, 8, 102}, {-224, 2, 1, 1, 17, 10, 106},
};

namespace entrance {

namespace {
constexpr s16 kSlot = 14;
}

// The side is copied from the owner here, so that side_of works on the prop itself later. With a
// null owner neither link nor side is written, and the caller has to set them before anything
// reads them, as the vehicles' parts do.
WORK* take(s16 number, u32* table, WORK* owner) {
    WORK* wk = take_effect_work(number);
    if (!wk) return nullptr;
    wk->cgromtype = 1;
    wk->my_mts = kSlot;
    wk->my_trans_mode = get_my_trans_mode(kSlot);
    wk->sync_suzi = 0;
    wk->char_table[0] = table;
    if (owner) {
        EFF_WORK& e = *reinterpret_cast<EFF_WORK*>(wk);
        e.my_master = owner;
        e.master_id = side_of(owner);
    }
    return wk;
}

s16 centre() { return get_center_position(); }
s16 half_view() { return bg_w.pos_offset; }

// A work_id of 1 marks a fighter, whose id gives the side. Other works are read as EFF_WORK, so a
// work of another layout must not be passed in. The mask keeps the answer at 0 or 1, fit to index
// per-side arrays.
s16 side_of(const WORK* wk) {
    const s16 s = wk->work_id == 1 ? wk->id : reinterpret_cast<const EFF_WORK*>(wk)->master_id;
    return static_cast<s16>(s & 1);
}

WORK* fighter_of(s16 side) { return &plw[side & 1].wu; }

void place(WORK* wk, s16 x, s16 y) {
    xy_set_pos(wk->xyz[0], x);
    xy_set_pos(wk->xyz[1], y);
}
void at_priority(WORK* wk, s16 z) { wk->position_z = wk->my_priority = z; }

void stage_colours(WORK* wk, s16 code) {
    wk->my_col_mode = 0x4200;
    wk->my_family = 2;
    wk->my_col_code = code;
}

bool ended(const WORK* wk) { return wk->cg_type > 254; }

s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

void draw(WORK* wk) {
    if (obr_no_disp_check()) return;
    suzi_sync_pos_set(wk);
    sort_push_request(wk);
}

void draw4(WORK* wk) {
    if (obr_no_disp_check()) return;
    suzi_sync_pos_set(wk);
    sort_push_request4(wk);
}

// The work stays allocated after this, so `next` must be a step from which the move function goes
// on to free it.
void hide(WORK* wk, s16 next) {
    wk->disp_flag = 0;
    wk->routine_no[0] = next;
}

// The work is back in the pool after this, so callers return at once and leave wk alone.
void free_work(WORK* wk) {
    wk->disp_flag = 0;
    all_cgps_put_back();
    push_effect_work(wk);
}

// With `last` at 4, an object hidden into step 4 moves to 5 on the next call and is freed on the
// one after. Below `last` the caller carries on with its own steps.
bool wind_down(WORK* wk, s16 last) {
    if (wk->routine_no[0] < last) return false;
    if (wk->routine_no[0] == last) ++wk->routine_no[0];
    else free_work(wk);
    return true;
}

bool wind_down_99(WORK* wk) {
    if (wk->routine_no[0] <= 1) return false;
    if (wk->routine_no[0] == 99) wk->routine_no[0] = 100;
    else free_work(wk);
    return true;
}

}  // namespace entrance

using namespace entrance;

namespace {

constexpr s16 kCreature = 46, kBurst = 86, kWatcher = 97, kCopy = 128, kCompanion = 221, kLookAlike = 227;
constexpr s32 kPixel = 1 << 16;

WORK* ownerOf(WORK* wk) { return reinterpret_cast<EFF_WORK*>(wk)->my_master; }

// The a entries are speeds and the d entries what is added to them, in 16.16, with index 0 for x
// and 1 for y.
void setSpeeds(WORK* wk, s32 ax, s32 dx, s32 ay, s32 dy) {
    wk->mvxy.a[0].sp = ax;
    wk->mvxy.d[0].sp = dx;
    wk->mvxy.a[1].sp = ay;
    wk->mvxy.d[1].sp = dy;
}

// Colour mode and family as the owner's, the code `add` past its own.
void ownerColours(WORK* wk, const WORK* owner, s16 add) {
    wk->my_col_mode = owner->my_col_mode;
    wk->my_family = owner->my_family;
    wk->my_col_code = static_cast<s16>(owner->my_col_code + add);
}

// --- 46: old_rno[0] the floor ---

void creatureSteps(WORK* wk) {
    // The owner counts as near within 48 pixels across and 80 up or down: at x 400 against 448 it
    // does, against 449 it does not.
    const WORK* owner = ownerOf(wk);
    switch (wk->routine_no[1]) {
        case 0:
            char_move(wk);
            if (std::abs(X(wk) - X(owner)) < 49 && std::abs(Y(wk) - Y(owner)) < 81) {
                set_char_move_init(wk, 0, (random_16() & 1) ? 44 : 45);
                wk->routine_no[1] = 1;
            }
            return;
        case 1:
            char_move(wk);
            // The animation times the bolt: its first frame with a non-zero cg_type ends this
            // sub-step.
            if (wk->cg_type != 0) wk->routine_no[1] = 2;
            return;
        default:
            char_move(wk);
            add_x_sub(wk);
            // The rise starts at 3 pixels a frame and loses 3/8 a frame, so it tops out after
            // about 8 frames. Once the height is under the floor kept at spawn, y is left alone
            // and the creature goes on along the ground.
            if (Y(wk) >= wk->old_rno[0]) add_y_sub(wk);
            if (!range_x_check3(wk, 64)) {
                hide(wk, 2);
            }
            return;
    }
}

// --- 86: type byte the row ---

using BurstStep = void (*)(WORK*);

void eff86_0000(WORK* wk) {
    switch (wk->routine_no[2]) {
        case 0: {
            wk->disp_flag = 1;
            // The midpoint is taken once and not followed afterwards. Fighters at x 400 and 600
            // and heights 0 and 40 put the burst at x 500 and height 112.
            const WORK& a = plw[0].wu;
            const WORK& b = plw[1].wu;
            place(wk, static_cast<s16>((a.position_x + b.position_x) >> 1),
                  static_cast<s16>(((a.position_y + b.position_y) >> 1) + 92));
            set_char_move_init(wk, 0, wk->char_index);
            wk->routine_no[2] = 1;
            return;
        }
        default:
            char_move(wk);
            if (ended(wk)) {
                hide(wk, static_cast<s16>(wk->routine_no[0] + 1));
            }
            return;
    }
}

// Indexed by the first number of a row. effect_86_move checks that number against kEff86Types, so
// a row naming a sub-routine at or past that count would run no step and not be shown by one.
constexpr BurstStep eff86_jp_tbl[kEff86Types] = {&eff86_0000};

// --- M1: old_rno[0] the walk's frames, old_rno[1] the exit x ---

// True while it still walks (drawn by the walk itself).
bool companionSteps(WORK* wk) {
    WORK* owner = ownerOf(wk);
    switch (wk->routine_no[1]) {
        case 0:
            char_move(wk);
            if (owner->cmwk[0] != 0) {
                set_char_move_init(wk, 0, 13);
                wk->routine_no[1] = 1;
            }
            return false;
        case 1:
            char_move(wk);
            if (!ended(wk)) return false;
            // The owner gets its answer in the same step that turns the companion round and sets
            // up its walk.
            owner->cmwk[0] = 2;
            set_char_move_init2(wk, 0, 0, 3, 0);
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
            // The timer and the speed share the 60, so that the walk ends at the exit x. The test
            // in the next sub-step lets 60 moves through and hides the companion on the 61st pass.
            wk->old_rno[0] = 60;
            cal_initial_speed(wk, 60, wk->old_rno[1], Y(wk));
            wk->routine_no[1] = 2;
            return false;
        case 2:
            if (--wk->old_rno[0] >= 0) {
                char_move(wk);
                add_x_sub(wk);
                draw(wk);
                return true;
            }
            wk->routine_no[1] = 3;
            hide(wk, 99);
            return false;
        default:
            return false;
    }
}

// --- M7: old_rno[0] and [1] the waits, old_rno[2] the row's dx ---

void lookAlikeSteps(WORK* wk) {
    // routine_no[0] has to stay 0 until the look-alike is done, since effect_M7_move frees the
    // work on any other value.
    switch (wk->routine_no[1]) {
        case 0: {
            const WORK* opponent = fighter_of(static_cast<s16>(side_of(wk) ^ 1));
            wk->disp_flag = 1;
            // The table's facing and dx are meant for an opponent with rl_flag clear, and both are
            // mirrored when it is set. With dx 48 and the opponent at 600, the look-alike stands
            // at 648, or at 552 when mirrored.
            wk->rl_flag = static_cast<s8>(wk->rl_flag ^ opponent->rl_flag);
            const s16 dx = wk->old_rno[2];
            xy_set_pos(wk->xyz[0], static_cast<s16>(opponent->rl_flag ? X(opponent) - dx : X(opponent) + dx));
            set_char_move_init(wk, 0, 0);
            wk->routine_no[1] = 1;
            return;
        }
        case 1:
            // The pose is held without char_move until the first wait runs out, while the second
            // runs alongside.
            --wk->old_rno[0];
            --wk->old_rno[1];
            if (wk->old_rno[0] < 0) wk->routine_no[1] = 2;
            return;
        case 2:
            char_move(wk);
            if (--wk->old_rno[1] < 0) {
                // Animation 108 is looked up in table 1, the effects' table set at spawn, not in
                // the fighter's table 0.
                set_char_move_init(wk, 1, 108);
                wk->routine_no[1] = 3;
            }
            return;
        case 3:
            char_move(wk);
            // The animation cues the flight. Type 1 starts a rise of 7.5 pixels a frame that loses
            // 3/8 a frame and is spent after 20; type 2 replaces it with a dash of 8 pixels a
            // frame, to the right when rl_flag is set.
            if (wk->cg_type == 1) {
                setSpeeds(wk, 0, 0, 7 * kPixel + kPixel / 2, -3 * kPixel / 8);
                wk->routine_no[1] = 4;
            }
            return;
        case 4:
            add_y_sub(wk);
            char_move(wk);
            if (wk->cg_type == 2) {
                setSpeeds(wk, wk->rl_flag ? 8 * kPixel : -8 * kPixel, 0, -kPixel / 2, kPixel / 4);
                wk->routine_no[1] = 5;
            }
            return;
        case 5:
            add_x_sub(wk);
            add_y_sub(wk);
            if (!range_x_check3(wk, 208)) {
                hide(wk, 99);
                wk->routine_no[1] = 6;
            }
            return;
        default:
            return;
    }
}

}  // namespace

// Side 1 starts 112 pixels right of the camera centre and will bolt right, side 0 the mirror of
// that. The speeds are stored now but not used until creatureSteps reaches its last sub-step.
s32 effect_46_init(WORK* owner) {
    WORK* wk = take(kCreature, _etc2_char_table, owner);
    if (!wk) return -1;
    ownerColours(wk, owner, 6);
    wk->rl_flag = owner->rl_flag;
    const bool right = side_of(owner) == 1;
    xy_set_pos(wk->xyz[0], static_cast<s16>(centre() + (right ? 112 : -112)));
    setSpeeds(wk, right ? 5 * kPixel : -5 * kPixel, right ? kPixel / 2 : -kPixel / 2, 3 * kPixel,
              -3 * kPixel / 8);
    xy_set_pos(wk->xyz[1], static_cast<s16>(Y(owner) - 12));
    // Read back after the y is set, since creatureSteps takes this height as the floor.
    wk->old_rno[0] = Y(wk);
    wk->my_priority = static_cast<s16>(owner->my_priority - 12);
    wk->position_z = static_cast<s16>(wk->my_priority - 12);
    wk->char_index = 43;
    return 0;
}

void effect_46_move(WORK* wk) {
    switch (wk->routine_no[0]) {
        case 0:
            wk->disp_flag = 1;
            setup_shadow_of_the_Effy(wk);
            set_char_move_init(wk, 0, 43);
            wk->routine_no[0] = 1;
            return;
        case 1:
            if (effect_logic_runs()) creatureSteps(wk);
            draw(wk);
            return;
        default:
            free_work(wk);
            return;
    }
}

s32 effect_86_init(s16 type) {
    if (type < 0 || type >= kEff86Types) {
        flLogOut("data error: effect 86 type %d is outside 0-%d\n", type, kEff86Types - 1);
        return -1;
    }
    WORK* wk = take(kBurst, _etc_char_table, nullptr);
    if (!wk) return -1;
    const s16* row = eff86_adrs_tbl[type];
    wk->type = static_cast<u8>(type);
    wk->rl_flag = 0;
    wk->routine_no[1] = row[0];
    stage_colours(wk, row[2]);
    // Has to follow stage_colours, which writes a family of its own.
    wk->my_family = row[1];
    place(wk, row[3], row[4]);
    at_priority(wk, row[5]);
    wk->char_index = row[6];
    return 0;
}

void effect_86_move(WORK* wk) {
    // Step 0 lasts for the burst's whole life, with its progress in routine_no[2]; leaving it
    // means the animation has ended.
    if (wk->routine_no[0] != 0) {
        free_work(wk);
        return;
    }
    const s16 sub = wk->routine_no[1];
    if (effect_logic_runs() && sub >= 0 && sub < kEff86Types) eff86_jp_tbl[sub](wk);
    disp_pos_trans_entry(wk);
}

s32 effect_97_init(WORK* owner) {
    WORK* wk = take(kWatcher, _etc_char_table, owner);
    if (!wk) return -1;
    stage_colours(wk, owner->my_col_code);
    at_priority(wk, owner->my_priority);
    xy_set_pos(wk->xyz[1], 40);
    shadow_on(wk, 0, 40, 71, 20);
    const bool right = side_of(owner) == 1;
    wk->rl_flag = right ? 0 : 1;
    xy_set_pos(wk->xyz[0], static_cast<s16>(X(owner) + (right ? -108 : 108)));
    return 0;
}

// old_rno[0]: the frames of the wait, then of the leap.
void effect_97_move(WORK* wk) {
    if (wind_down(wk, 4)) return;
    const WORK* owner = ownerOf(wk);
    const bool runs = effect_logic_runs();
    switch (wk->routine_no[0]) {
        case 0:
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, 44);
            wk->routine_no[0] = 1;
            // Falls through so that the owner's cue is tested from the first call on.
            [[fallthrough]];
        case 1:
            if (runs) {
                char_move(wk);
                // The cue is read straight from the owner's step numbers, so renumbering those
                // steps would leave the prop waiting in place.
                if (owner->routine_no[2] == 1 && owner->routine_no[3] == 0) {
                    wk->old_rno[0] = 16;
                    wk->routine_no[0] = 2;
                }
            }
            break;
        case 2:
            if (runs && --wk->old_rno[0] <= 0) {
                const bool right = side_of(wk) == 1;
                wk->routine_no[0] = 3;
                wk->rl_flag = static_cast<s8>(wk->rl_flag ^ 1);
                set_char_move_init(wk, 0, 45);
                wk->old_rno[0] = 16;
                // Side 1 leaps left and side 0 right at 10.5 pixels a frame, and the x
                // acceleration has the same sign, so the leap speeds up. With the timer at 16 it
                // makes 15 moves and is hidden on the 16th pass.
                setSpeeds(wk, right ? -21 * kPixel / 2 : 21 * kPixel / 2, right ? -kPixel / 16 : kPixel / 16,
                          29 * kPixel / 2, -3 * kPixel / 8);
            }
            break;
        case 3:
            if (runs) {
                if (--wk->old_rno[0] > 0) {
                    add_x_sub(wk);
                    add_y_sub(wk);
                } else {
                    hide(wk, 4);
                }
            }
            break;
    }
    draw4(wk);
}

s32 effect_C8_init(WORK* owner) {
    WORK* wk = take(kCopy, _etc_char_table, owner);
    if (!wk) return -1;
    stage_colours(wk, owner->my_col_code);
    wk->rl_flag = owner->rl_flag;
    at_priority(wk, 20);
    // Whole pixels with a zero fraction. Going through u16 and u32 keeps a negative number out of
    // the shift: -3 becomes 0xFFFD, then 0xFFFD0000, which is -3 in 16.16.
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(X(owner))) << 16);
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(Y(owner))) << 16);
    wk->position_x = X(owner);
    wk->position_y = Y(owner);
    return 0;
}

void effect_C8_move(WORK* wk) {
    if (wind_down(wk, 4)) return;
    const WORK* owner = ownerOf(wk);
    switch (wk->routine_no[0]) {
        case 0:
            wk->disp_flag = 1;
            set_char_move_init(wk, 0, 12);
            wk->routine_no[0] = 1;
            return;
        case 1: {
            const s16 step = owner->routine_no[3];
            if (step == 3) {
                wk->routine_no[0] = 2;
            } else if ((step == 0 || step == 2) && owner->cg_ix != wk->cg_ix && owner->cgd_type > 0) {
                // The frame after the owner's; past the prop's own frames it
                // holds the frame it shows.
                const s32 record = owner->cg_ix / owner->cgd_type + 2;
                // With the owner at cg_ix 24 and cgd_type 8, record is 24 / 8 + 2 = 5, and it is
                // used if animation 12 has at least 5 records. The test on cgd_type above also
                // keeps a zero out of the division.
                if (record >= 1 && static_cast<u32>(record) <= anim_records(wk, 0, 12)) {
                    set_char_move_init2(wk, 0, 12, static_cast<s16>(record), 0);
                    // Stored after the init so that the comparison above stays false until the
                    // owner's frame changes; without it the animation could be set again on each
                    // call.
                    wk->cg_ix = owner->cg_ix;
                }
            }
            break;
        }
        case 2: {
            // One call sets up the throw: 61 pixels outward by side, height 137, then the speeds
            // from the table. From step 3 on the prop no longer looks at its owner's frames.
            const bool right = side_of(wk) == 1;
            wk->routine_no[0] = 3;
            set_char_move_init(wk, 0, 13);
            xy_set_pos(wk->xyz[0], static_cast<s16>(X(wk) + (right ? 61 : -61)));
            setSpeeds(wk, right ? effc8_data_tbl[0] : -effc8_data_tbl[0], right ? effc8_data_tbl[1] : -effc8_data_tbl[1],
                      effc8_data_tbl[2], effc8_data_tbl[3]);
            xy_set_pos(wk->xyz[1], 137);
            break;
        }
        case 3:
            if (effect_logic_runs()) {
                add_x_sub(wk);
                add_y_sub(wk);
                char_move(wk);
                if (wk->cg_type != 0) hide(wk, 4);
            }
            break;
    }
    pl_eff_trans_entry(wk);
}

// The companion stands 64 pixels behind the owner's facing, and its exit lies past the view's edge
// on that same side. With rl_flag set, centre 512 and half view 192, the exit is 512 - 192 - 32 =
// 288. It is fixed at spawn, so a camera that moves later does not shift it.
s32 effect_M1_init(WORK* owner) {
    WORK* wk = take(kCompanion, _etc3_char_table, owner);
    if (!wk) return -1;
    ownerColours(wk, owner, 1);
    wk->rl_flag = owner->rl_flag;
    const bool facesRight = owner->rl_flag != 0;
    place(wk, static_cast<s16>(X(owner) + (facesRight ? -64 : 64)), static_cast<s16>(Y(owner) - 2));
    at_priority(wk, static_cast<s16>(owner->my_priority - 12));
    wk->old_rno[1] = static_cast<s16>(facesRight ? centre() - half_view() - 32 : centre() + half_view() + 32);
    return 0;
}

void effect_M1_move(WORK* wk) {
    if (wind_down_99(wk)) return;
    switch (wk->routine_no[0]) {
        case 0:
            wk->disp_flag = 1;
            shadow_on(wk, 0, 0, 71, 16);
            set_char_move_init(wk, 0, 12);
            wk->routine_no[0] = 1;
            return;
        case 1:
            // The walk off draws itself, once a frame.
            if (effect_logic_runs() && companionSteps(wk)) return;
            pl_eff_trans_entry(wk);
            return;
    }
}

s32 effect_M7_init(WORK* owner) {
    const WORK* opponent = fighter_of(static_cast<s16>(side_of(owner) ^ 1));
    for (const auto& row : effm7_data_tbl) {
        WORK* wk = take(kLookAlike, owner->char_table[0], owner);
        if (!wk) return -1;
        wk->disp_flag = 0;
        stage_colours(wk, side_of(owner) == 1 ? 8 : 0);
        wk->char_table[1] = _etc_char_table;
        // The charset goes with the fighter's table passed to take, and the slot and transfer mode
        // below replace those take set for slot 14.
        wk->charset_summary = owner->charset_summary;
        wk->charset_id = owner->charset_id;
        wk->my_mts = owner->my_mts;
        wk->my_trans_mode = owner->my_trans_mode;
        // This x is provisional: the first sub-step works it out again from old_rno[2] and the
        // opponent's place, and the work is hidden until then.
        xy_set_pos(wk->xyz[0], row[0]);
        wk->old_rno[2] = row[0];
        // Copied with its fraction before the offset, which is added to the work's own y.
        wk->xyz[1].cal = opponent->xyz[1].cal;
        xy_set_pos(wk->xyz[1], static_cast<s16>(Y(wk) + row[1]));
        at_priority(wk, static_cast<s16>(opponent->my_priority + row[2]));
        wk->rl_flag = static_cast<s8>(row[3]);
        wk->old_rno[0] = row[5];
        wk->old_rno[1] = row[6];
        wk->char_index = 0;
        // Has to follow at_priority, because position_z goes into the call.
        shadow_on(wk, 6, 0, static_cast<s16>(wk->position_z + 5), row[4]);
    }
    return 0;
}

void effect_M7_move(WORK* wk) {
    if (wk->routine_no[0] != 0) {
        free_work(wk);
        return;
    }
    if (effect_logic_runs()) lookAlikeSteps(wk);
    pl_eff_trans_entry(wk);
}
