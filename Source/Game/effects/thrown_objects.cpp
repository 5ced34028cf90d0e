/*
 * Runs four kinds of small effect object, each as an init and a move function. An init takes a
 * work from the pool and copies what it needs from the owner; the matching move is then called
 * again and again and advances the step in routine_no[0] until it reaches the step that frees the
 * work. Frame counters sit in old_rno and speeds in mvxy, so a step depends on values that the
 * init or an earlier step left there. Animation and motion are gated by effect_logic_runs, while
 * drawing goes on without it. The sprite copy has no such steps: it reads its owner afresh on each
 * call.
 */
#include "Source/Game/effects/thrown_objects.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"


namespace {

// Pixels to 16.16: fix(-0.25) is -16384 and fix(0.03125) is 2048.
constexpr s32 fix(double pixels) { return static_cast<s32>(pixels * 65536.0); }

constexpr s16 kCompanion = 34, kPieces = 47, kDebris = 73, kCopy = 150;
constexpr s16 kEffectSlot = 14;
constexpr s16 kStageWithOtherAct = 6;
constexpr s16 kActOnStage6 = 4, kAct = 8, kWalk = 0;
constexpr s16 kWalkFrames = 60;
constexpr s16 kPieceAnimation = 67;
constexpr s16 kDebrisAnimation = 2;
constexpr s16 kDebrisHeight = 64, kDebrisPriority = 80;
constexpr s32 kDebrisFall = fix(-0.25), kBounceSpeed = fix(3.0);
constexpr s16 kBounceHeight = 64, kGoneHeight = 56;
constexpr s16 kEnd = 99;

// Returned by reference, so that assigning to step(wk) changes the work itself.
s16& step(WORK* wk) { return wk->routine_no[0]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }


// A 16.16 coordinate `d` whole pixels on from `v`.
WORK_XY shifted(const WORK_XY& v, s16 d) {
    // The offset passes through u16 and the sum is unsigned, so a negative offset wraps round
    // instead of overflowing: -12 becomes 0xFFF40000, which takes off 12 pixels and keeps the
    // fraction.
    return {static_cast<s32>(static_cast<u32>(v.cal) + (static_cast<u32>(static_cast<u16>(d)) << 16))};
}

// The transfer mode depends on the slot, so the two are set together.
void effectSlot(WORK* wk, s16 slot) {
    wk->my_mts = slot;
    wk->my_trans_mode = get_my_trans_mode(slot);
}

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

void drawOnStage(WORK* wk) {
    suzi_sync_pos_set(wk);
    sort_push_request(wk);
}

}  // namespace

const ThrownPiece eff47_data_tbl[4] = {{16, 144, 50}, {-68, 122, 50}, {24, 48, 30}, {-37, 70, 30}};
// Piece 0 starts at 4.0 sideways and loses 0.0625 a frame, so after its 50 frames it still moves
// at 0.875 and never turns back. Upwards it starts at 3.0 and loses 0.25 a frame, so it rises for
// about 12 frames and then falls.
const s32 eff47_sp_tbl[4][4] = {{fix(4.0), fix(-0.0625), fix(3.0), fix(-0.25)},
                                {fix(-2.0), fix(0.03125), fix(3.0), fix(-0.25)},
                                {fix(1.0), 0, fix(2.0), fix(-0.25)},
                                {fix(-5.0), fix(0.0625), fix(4.0), fix(-0.25)}};
const s32 eff73_sp_tbl[4][2] = {{fix(2.5), fix(-0.03125)}, {fix(1.0), fix(2.0)}, {fix(-0.25), 0}, {fix(-1.0), fix(2.5)}};
const s16 eff73_vanish_tbl[8] = {60, 24, 38, 14, 22, 28, 18, 40};
// Each piece number stands here twice, so the eight draws share the survivor evenly among the
// four.
const s16 eff73_survive_tbl[8] = {0, 1, 2, 3, 3, 2, 1, 0};

// ---------------------------------------------------------------------------
// The companion

s32 effect_34_init(WORK* owner) {
    WORK* wk = take_effect_work(kCompanion);
    if (!wk) return -1;
    EFF_WORK& e = eff(wk);
    bind_effect_owner(wk, owner);
    e.master_id = owner->id;
    wk->cgromtype = 1;
    wk->my_col_mode = owner->my_col_mode;
    wk->my_col_code = static_cast<s16>(owner->my_col_code + 1);
    wk->my_family = owner->my_family;
    wk->rl_flag = owner->rl_flag;
    wk->xyz[0] = shifted(owner->xyz[0], owner->rl_flag ? -48 : 48);
    wk->xyz[1] = shifted(owner->xyz[1], -12);
    // Two depths, each 12 lower than the one before: an owner at priority 40 gives my_priority 28
    // and position_z 16.
    wk->my_priority = static_cast<s16>(owner->my_priority - 12);
    wk->position_z = static_cast<s16>(wk->my_priority - 12);
    wk->char_table[0] = _etc3_char_table;
    wk->sync_suzi = 0;
    wk->char_index = bg_w.stage == kStageWithOtherAct ? kActOnStage6 : kAct;
    // Off the screen on the side the owner turns its back to.
    const s16 away = static_cast<s16>(bg_w.pos_offset + kCompanionWalkMargin);
    const s16 centre = bg_w.bgw[1].wxy[0].disp.pos;
    // The end point of the walk is fixed here from the camera at the start and waits in old_rno[1]
    // until the first move. With pos_offset 192 and the centre at 512 it is 288 for a set rl_flag
    // and 736 otherwise.
    wk->old_rno[1] = static_cast<s16>(owner->rl_flag ? centre - away : centre + away);
    suzi_offset_set(wk);
    effectSlot(wk, kEffectSlot);
    return 0;
}

// Step 0 sets up, 1 and 2 play the act up to its two marks, 3 walks off, 4 lets one call pass
// hidden, and the step after that frees the work.
void effect_34_move(WORK* wk) {
    switch (step(wk)) {
    case 0:
        step(wk) = 1;
        wk->disp_flag = 1;
        shadow_on(wk, 0, -10, 71, 16);
        set_char_move_init(wk, 0, wk->char_index);
        wk->old_rno[0] = kWalkFrames;
        // The speed is worked out now though the walk starts only in step 3. That holds because
        // nothing here moves the companion in between; its own y as the target keeps the walk
        // level.
        cal_initial_speed(wk, kWalkFrames, wk->old_rno[1], Y(wk));
        return;
    case 1:
        // High above the floor the act waits where it stands.
        if (effect_logic_runs() && bg_w.bgw[1].xy[1].disp.pos < kCompanionHoldHeight) {
            char_move(wk);
            if (wk->cg_type == 1) {
                // The script's mark is cleared once it is taken, and step 2 then waits for the
                // next mark, 255.
                wk->cg_type = 0;
                // The signal goes out only while the owner still exists; the act carries on either
                // way.
                if (WORK* up = effect_owner(wk)) up->cmwk[1] = 9;
                step(wk) = 2;
            }
        }
        break;
    case 2:
        if (effect_logic_runs()) {
            char_move(wk);
            if (wk->cg_type == 255) {
                step(wk) = 3;
                // The companion turns round before the walk animation starts.
                wk->rl_flag ^= 1;
                set_char_move_init(wk, 0, kWalk);
            }
        }
        break;
    case 3:
        if (effect_logic_runs()) {
            // The counter is tested before it is lowered: from 60, sixty calls walk and the 61st
            // hides the companion without drawing it.
            if (wk->old_rno[0]-- == 0) {
                step(wk) = 4;
                wk->disp_flag = 0;
                return;
            }
            char_move(wk);
            add_x_sub(wk);
        }
        break;
    case 4:
        step(wk) = 5;
        return;
    default:
        push_effect_work(wk);
        return;
    }
    drawOnStage(wk);
}

// ---------------------------------------------------------------------------
// The thrown pieces

s32 effect_47_init(WORK* owner) {
    // The pieces keep no link to the owner. Position, colours, family and depth are copied here,
    // and the move function never looks back at it.
    for (s16 i = 0; i < 4; ++i) {
        WORK* wk = take_effect_work(kPieces);
        if (!wk) return -1;
        const ThrownPiece& d = eff47_data_tbl[i];
        wk->cgromtype = 1;
        wk->rl_flag = 0;
        wk->char_table[0] = _etc_char_table;
        wk->type = static_cast<u8>(i);
        // Pieces 0 to 3 play animations 67 to 70.
        wk->char_index = static_cast<s16>(kPieceAnimation + i);
        wk->my_col_mode = owner->my_col_mode;
        wk->my_col_code = owner->my_col_code;
        wk->my_family = owner->my_family;
        wk->my_priority = wk->position_z = static_cast<s16>(owner->my_priority - 2);
        wk->xyz[0] = shifted(owner->xyz[0], d.dx);
        wk->xyz[1] = shifted(owner->xyz[1], d.dy);
        wk->old_rno[0] = d.frames;
        wk->mvxy.a[0].sp = eff47_sp_tbl[i][0];
        wk->mvxy.d[0].sp = eff47_sp_tbl[i][1];
        wk->mvxy.a[1].sp = eff47_sp_tbl[i][2];
        wk->mvxy.d[1].sp = eff47_sp_tbl[i][3];
        effectSlot(wk, kEffectSlot);
    }
    return 0;
}

void effect_47_move(WORK* wk) {
    switch (step(wk)) {
    case 0:
        step(wk) = 1;
        wk->disp_flag = 1;
        wk->kage_flag = 0;
        set_char_move_init(wk, 0, wk->char_index);
        return;
    case 1:
        if (effect_logic_runs()) {
            // The counter is lowered before the test, so a value of 50 gives exactly 50 moves and
            // the 51st call hides the piece.
            if (--wk->old_rno[0] >= 0) {
                char_move(wk);
                move(wk);
            } else {
                wk->disp_flag = 0;
                step(wk) = 2;
            }
        }
        // Refreshed even while the logic is stopped, so a halted piece is still drawn where it
        // hangs.
        wk->position_x = X(wk);
        wk->position_y = Y(wk);
        sort_push_request(wk);
        return;
    case 2:
        step(wk) = 3;
        return;
    default:
        push_effect_work(wk);
        return;
    }
}

// ---------------------------------------------------------------------------
// The debris

s32 effect_73_init(WORK* owner) {
    // Drawn once for all four pieces, outside the loop, so that no more than one of them is marked
    // as the survivor.
    const s16 s = static_cast<s16>(random_16() & 7);
    for (s16 i = 0; i < 4; ++i) {
        WORK* wk = take_effect_work(kDebris);
        if (!wk) return -1;
        eff(wk).my_master = owner;
        wk->cgromtype = 1;
        wk->rl_flag = 0;
        wk->type = static_cast<u8>(i);
        wk->my_col_mode = 0x4200;
        wk->my_col_code = kDebrisColour;
        wk->dead_f = 1;
        wk->my_family = 2;
        wk->sync_suzi = 0;
        wk->char_table[0] = _hkg_char_table;
        wk->xyz[0] = owner->xyz[0];
        wk->xyz[1] = shifted(owner->xyz[1], kDebrisHeight);
        wk->my_priority = wk->position_z = kDebrisPriority;
        wk->mvxy.a[0].sp = eff73_sp_tbl[i][0];
        wk->mvxy.a[1].sp = eff73_sp_tbl[i][1];
        wk->mvxy.d[1].sp = kDebrisFall;
        wk->old_rno[1] = i == eff73_survive_tbl[s] ? 1 : 0;
        // Each piece draws its own time. For the survivor it is the time before its height is
        // first tested for the bounce.
        wk->old_rno[0] = eff73_vanish_tbl[random_16() & 7];
        suzi_offset_set(wk);
        effectSlot(wk, kDebrisSlot);
    }
    return 0;
}

void effect_73_move(WORK* wk) {
    // Frozen, it does nothing at all, not even end.
    if (obr_no_disp_check()) return;
    // A forced end sets the end step before the switch, so the work is freed in this same call.
    if (compel_dead_check(wk)) {
        wk->disp_flag = 0;
        step(wk) = kEnd;
    }
    const bool runs = effect_logic_runs();
    switch (step(wk)) {
    case 0:
        step(wk) = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, kDebrisAnimation);
        break;
    case 1:
        if (!runs) break;
        char_move(wk);
        move(wk);
        // The piece moves before the counter is tested, so a time of 14 gives 15 moves. A piece
        // that vanishes is hidden now and freed on the next call.
        if (--wk->old_rno[0] < 0) {
            if (wk->old_rno[1]) {
                step(wk) = 2;
            } else {
                step(wk) = kEnd;
                wk->disp_flag = 0;
            }
        }
        break;
    case 2:
        if (!runs) break;
        char_move(wk);
        move(wk);
        if (Y(wk) < kBounceHeight) {
            step(wk) = 3;
            // The sideways speed is taken from the table again and its acceleration cleared, so
            // the piece drifts evenly after the bounce. The mask keeps the index within the four
            // rows.
            wk->mvxy.a[0].sp = eff73_sp_tbl[wk->type & 3][0];
            wk->mvxy.d[0].sp = 0;
            // Upwards at 3.0 with 0.25 lost a frame, the piece climbs for about 12 frames before
            // it falls towards kGoneHeight, 8 pixels below the bounce line.
            wk->mvxy.a[1].sp = kBounceSpeed;
            wk->mvxy.d[1].sp = kDebrisFall;
        }
        break;
    case 3:
        if (!runs) break;
        char_move(wk);
        move(wk);
        if (Y(wk) < kGoneHeight) {
            step(wk) = kEnd;
            wk->disp_flag = 0;
        }
        break;
    default:
        push_effect_work(wk);
        return;
    }
    disp_pos_trans_entry_r(wk);
}

// ---------------------------------------------------------------------------
// The sprite copy

s32 effect_F0_init(WORK* owner) {
    WORK* wk = take_effect_work(kCopy);
    if (!wk) return -1;
    EFF_WORK& e = eff(wk);
    bind_effect_owner(wk, owner);
    wk->my_family = owner->my_family;
    e.master_work_id = owner->work_id;
    e.master_id = owner->id;
    wk->cgromtype = owner->cgromtype;
    effectSlot(wk, kEffectSlot);
    wk->disp_flag = 0;
    // Remembers the owner's now_koc at the start; the copy lives only as long as that value stays
    // the same.
    wk->dir_old = owner->now_koc;
    // Run at once, so that the copy has its sprite and position and is queued in the call that
    // makes it.
    effect_F0_move(wk);
    return 0;
}

void effect_F0_move(WORK* wk) {
    WORK* up = effect_owner(wk);
    if (step(wk) != 0 || wk->dead_f == 1 || !up || up->now_koc != wk->dir_old) {
        wk->disp_flag = 0;
        push_effect_work(wk);
        return;
    }
    // Outside the range the copy is hidden but kept: 7003 shows it, 7006 hides it, and it comes
    // back if the owner returns to the range.
    wk->disp_flag = up->cg_number >= kCopyFirstSprite && up->cg_number <= kCopyLastSprite ? 1 : 0;
    wk->cg_number = up->cg_number;
    wk->position_x = up->position_x;
    wk->position_y = up->position_y;
    wk->position_z = static_cast<s16>(up->position_z - 1);
    wk->rl_flag = up->rl_flag;
    wk->my_col_code = up->my_col_code;
    sort_push_request(wk);
}
