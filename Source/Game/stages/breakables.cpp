/*
 * Runs the stage objects that break when hit (effect 25) and the pieces attached to them (effect
 * 26). A record of words is copied into a work at spawn; from then on routine_no[0] is the work's
 * life stage and routine_no[1] the sub-state of its kind's handler. Pieces do not get a message
 * when their object breaks: they watch for its sub-state to reach 2. The hit counters tell a newly
 * made object or piece that it was broken earlier, so that it starts gone or in its broken look.
 * Debris is thrown through effect_27_init.
 */
#include "Source/Game/stages/breakables.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/debris.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

// Background 15's object: kind 9, still, throwing out debris group 0, no piece.
constexpr s16 eff25_data_0000[kObjectRecordWords] = {0, 2, 300, 160, 32, 71, 6, 0, 0, 0, 6, 6, 66, 9, 0, -1};
// The one piece type's placeholder, never spawned.
constexpr s16 piece26_0000[] = {0};

constexpr s16 kNum26[kPieceTypes] = {1};
constexpr const s16* kData26[kPieceTypes] = {piece26_0000};
constexpr s32 kSize26[kPieceTypes] = {static_cast<s32>(sizeof piece26_0000 / sizeof(s16))};

// The hit checks have box rows for types 0..3.
constexpr s16 kBoxTypes = 4;

// A type counts only if its array really holds the number of records it claims. The placeholder
// claims one record but has a single word, so it fails and its type is treated as having no
// pieces.
constexpr bool piece_type_known(s16 t) {
    return t >= 0 && t < kPieceTypes && kNum26[t] > 0 && kNum26[t] * kPieceRecordWords <= kSize26[t];
}
// A negative group means no debris; 0 is a real group.
constexpr bool group_or_none(s16 g) { return g < 0 || debris_group_known(g); }

// Evaluated at build time, so a record with a bad kind, box type or debris group stops the build.
// Types without whole records are passed over.
constexpr bool piece_records_known() {
    for (s16 t = 0; t < kPieceTypes; ++t) {
        if (!piece_type_known(t)) continue;
        for (s16 i = 0; i < kNum26[t]; ++i) {
            const s16* r = kData26[t] + i * kPieceRecordWords;
            if (r[kPieceKind] < 0 || r[kPieceKind] >= kPieceKinds) return false;
            if (r[kPieceType] < 0 || r[kPieceType] >= kBoxTypes) return false;
            if (!group_or_none(r[kPieceDebris])) return false;
            // Here 0 also means none, in line with ownDebris, which throws only groups above 0.
            if (r[kPieceOwnDebris] > 0 && !debris_group_known(r[kPieceOwnDebris])) return false;
        }
    }
    return true;
}

// The built-in records name kinds, piece types and debris groups that
// have entries; each object's type (its record's index) has a box row.
constexpr bool object_record_known(const s16* r) {
    return r[kObjKind] >= 0 && r[kObjKind] < kObjectKinds && group_or_none(r[kObjDebris]) &&
           (r[kObjPieceType] < 0 || piece_type_known(r[kObjPieceType]));
}
static_assert(object_record_known(eff25_data_0000));
// An object's type is its record index and also picks its box row, so there may be no more records
// than rows.
static_assert(kObjectRecords <= kBoxTypes);
static_assert(piece_records_known());


// Guards the char_add lookup in both spawn functions.
bool backgroundKnown() { return bg_w.bg_index >= 0 && bg_w.bg_index < kPropBackgrounds; }

// Non-zero means that something of this type has already been broken; a type beyond the counters
// reads as intact.
s16 counter(u8 type) { return type < kPropKinds ? eff_hit_flag[type] : 0; }

void idle(WORK* wk) {
    // In these works hit_stop holds the record's idle word: 0 leaves the intact look on its first
    // frame.
    if (wk->hit_stop) char_move(wk);
}
void start(WORK* wk, s16 animation) { set_char_move_init(wk, 0, animation); }
bool hit(WORK* wk) { return eff_hit_check(wk, wk->old_rno[4]) != 0; }

// ---- The objects. Sub-state 0 is the first frame, 1 intact.

// A broken object of these kinds is never shown.
void firstFrameGone(WORK* wk) {
    // Stage 4 skips the stages that clear disp_flag, which was not set here, and leads straight to
    // the release of the work.
    if (counter(wk->type))
        wk->routine_no[0] = 4;
    else
        eff25_char_set(wk);
}
// These show their broken look instead.
void firstFrameBroken(WORK* wk) {
    if (!counter(wk->type)) {
        eff25_char_set(wk);
        return;
    }
    wk->disp_flag = 1;
    // In the handlers that use this, sub-state 4 falls to the default case, which keeps playing
    // the broken look.
    wk->routine_no[1] = 4;
    start(wk, wk->old_rno[7]);
}

// Intact: on a hit the debris and, for the kinds that play one, the break.
void intact(WORK* wk, bool breakAnimation) {
    if (!hit(wk)) {
        idle(wk);
        return;
    }
    piece_set(wk);
    if (breakAnimation) start(wk, wk->old_rno[1]);
    // From 2 on the pieces see this object as broken, through objectBroken. Kinds without a break
    // animation need this step as well.
    wk->routine_no[1] = 2;
}

bool breakPlayedToMark(WORK* wk) {
    char_move(wk);
    // Any non-zero cg_type ends an object's break, whereas the pieces wait for exactly 1.
    return wk->cg_type != 0;
}

// Sub-states run 0, 1, 2, 3, and then the life stage moves to 1. effect_25_move hides the object
// on the next call and releases it on the fifth; routine_no[1] stays at 3 meanwhile, so the pieces
// can still see the break.
void eff25_00(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: firstFrameGone(wk); return;
        case 1: intact(wk, true); return;
        case 2:
            if (breakPlayedToMark(wk)) wk->routine_no[1] = 3;
            return;
        default: ++wk->routine_no[0]; return;
    }
}

// Rests on the break's last frame.
void eff25_02(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: firstFrameBroken(wk); return;
        case 1: intact(wk, true); return;
        case 2:
            if (breakPlayedToMark(wk)) wk->routine_no[1] = 3;
            return;
        // Without a char_move call the animation stands still on the frame it reached.
        case 3: return;
        default: char_move(wk); return;
    }
}

// Vanishes on the frame after the hit.
void eff25_04(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: firstFrameGone(wk); return;
        case 1: intact(wk, false); return;
        default: ++wk->routine_no[0]; return;
    }
}

// Shows the first frame of the after-break animation for good.
void eff25_06(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0: firstFrameBroken(wk); return;
        case 1: intact(wk, true); return;
        case 2:
            if (!breakPlayedToMark(wk)) return;
            start(wk, wk->old_rno[3]);
            wk->routine_no[1] = 3;
            return;
        case 3: return;
        default: char_move(wk); return;
    }
}

using Handler = void (*)(WORK*);
// Two neighbouring kinds share a handler and differ in the low bit, which piece_set reads: odd
// kinds throw debris. Kind 9, for instance, runs eff25_04 and throws its group.
constexpr Handler eff25_jp_tbl[kObjectKinds] = {eff25_00, eff25_00, eff25_02, eff25_02, eff25_04,
                                                eff25_04, eff25_06, eff25_06, eff25_04, eff25_04};

// ---- The pieces. A gone object reads as the pool's cleared work.

const WORK* object(WORK* wk) { return effect_owner(wk); }
bool objectBroken(WORK* wk) {
    const WORK* o = object(wk);
    // Without an owner the piece stays intact.
    return o && o->routine_no[1] >= 2;
}
s16 objectCounter(WORK* wk) {
    const WORK* o = object(wk);
    // Without an owner the counter of type 0 is read.
    return counter(o ? o->type : 0);
}
s16 ownCounter(const WORK* wk) { return counter(wk->type); }

// Stage 2 makes effect_26_move hide the piece first and release it two calls later; 99 in gone
// releases it on the next call.
void vanish(WORK* wk) { wk->routine_no[0] = 2; }
void gone(WORK* wk) { wk->routine_no[0] = 99; }
bool playedToType1(WORK* wk) {
    char_move(wk);
    return wk->cg_type == 1;
}
void ownDebris(WORK* wk) {
    // Only odd kinds throw debris, the same rule as in piece_set.
    if ((wk->old_rno[2] & 1) && wk->old_rno[5] > 0) effect_27_init(wk, wk->old_rno[5]);
}

// Intact until the object breaks, then the break animation.
void followBreak(WORK* wk, s16 next) {
    // The idle animation is advanced first, so it still moves on in the frame where the break is
    // noticed. `next` is the sub-state that plays the break.
    idle(wk);
    if (!objectBroken(wk)) return;
    wk->routine_no[1] = next;
    piece_set(wk);
    start(wk, wk->old_rno[1]);
}

// This kind has no break animation: it throws its debris and starts to vanish in the same frame.
void eff26_00(WORK* wk) {
    if (!objectBroken(wk)) {
        idle(wk);
        return;
    }
    vanish(wk);
    piece_set(wk);
}

void eff26_01(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            wk->routine_no[1] = 1;
            // A set counter on the first frame means that the object was broken before this piece
            // appeared, so the piece is removed unseen. Otherwise it starts to watch the object in
            // the same frame.
            if (objectCounter(wk)) {
                gone(wk);
                return;
            }
            [[fallthrough]];
        case 1: followBreak(wk, 2); return;
        default:
            if (playedToType1(wk)) vanish(wk);
            return;
    }
}

void eff26_02(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            wk->routine_no[1] = 1;
            if (objectCounter(wk)) {
                // Sub-state 3 is reached from here with the broken look and from sub-state 2 with
                // the played break; either animation simply runs on.
                wk->routine_no[1] = 3;
                wk->disp_flag = 1;
                start(wk, wk->old_rno[7]);
                return;
            }
            [[fallthrough]];
        case 1: followBreak(wk, 2); return;
        case 2:
            if (playedToType1(wk)) wk->routine_no[1] = 3;
            return;
        default: char_move(wk); return;
    }
}

// After the break it can be broken on its own, then it vanishes.
void eff26_03(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            wk->routine_no[1] = 1;
            if (!objectCounter(wk)) {
                followBreak(wk, 2);
                return;
            }
            // The object was already broken, so the break animation is started but not played
            // through, and the piece can be hit from this frame on.
            wk->routine_no[1] = 3;
            start(wk, wk->old_rno[1]);
            break;
        case 1: followBreak(wk, 2); return;
        case 2:
            if (playedToType1(wk)) wk->routine_no[1] = 3;
            return;
        case 3: break;
        default:
            // Sub-state 4 does not call char_move, so the piece holds its frame until it is hit.
            if (!hit(wk)) return;
            ownDebris(wk);
            vanish(wk);
            return;
    }
    // Sub-state 3, continuing with 4.
    wk->routine_no[1] = 4;
    // This counter is for the piece's own type: if it is set, the piece was also broken on its own
    // before and does not come back.
    if (ownCounter(wk)) {
        gone(wk);
        return;
    }
    wk->disp_flag = 1;
    if (!hit(wk)) return;
    ownDebris(wk);
    vanish(wk);
}

// Breaks with its object, can then be hit on its own: the after-hit
// animation plays to its type-1 frame and it vanishes.
void eff26_04(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            // This kind waits in sub-state 0 instead of 1, so the object's counter is looked at
            // again in each frame until the break. Once the break is seen the order is 1, 2, 3,
            // and 4 after a hit of its own.
            if (!objectCounter(wk)) {
                idle(wk);
                if (!objectBroken(wk)) return;
                wk->routine_no[1] = 1;
                piece_set(wk);
                start(wk, wk->old_rno[1]);
                return;
            }
            wk->routine_no[1] = 2;
            [[fallthrough]];
        case 2:
            wk->routine_no[1] = 3;
            if (ownCounter(wk)) {
                gone(wk);
                return;
            }
            [[fallthrough]];
        case 3:
            // Hit or not, it plays on as sub-state 4 does.
            if (hit(wk)) {
                // The fall-through plays the new animation in the same frame as the hit.
                wk->routine_no[1] = 4;
                ownDebris(wk);
                start(wk, wk->old_rno[3]);
            }
            [[fallthrough]];
        case 4:
            if (playedToType1(wk)) vanish(wk);
            return;
        default:  // 1: the break
            if (playedToType1(wk)) wk->routine_no[1] = 2;
            return;
    }
}

// As kind 6, but a piece broken on its own plays its after-hit animation
// to its type-1 frame and rests there; one already broken shows its broken look.
void eff26_05(WORK* wk) {
    // Seen from the start, a piece goes 0, 1, 2, 3, 4, then 5 on its own hit and 6 at rest. If the
    // object was broken earlier it enters at 3, and if its own counter is set too it goes to 7,
    // the broken look.
    switch (wk->routine_no[1]) {
        case 0:
            wk->routine_no[1] = 1;
            if (!objectCounter(wk)) {
                followBreak(wk, 2);
                return;
            }
            wk->routine_no[1] = 3;
            start(wk, wk->old_rno[1]);
            [[fallthrough]];
        case 3:
            wk->routine_no[1] = 4;
            wk->disp_flag = 1;
            if (ownCounter(wk)) {
                wk->routine_no[1] = 7;
                start(wk, wk->old_rno[7]);
                return;
            }
            [[fallthrough]];
        case 4:
            // As in kind 6, the piece holds its frame here until it is hit.
            if (!hit(wk)) return;
            wk->routine_no[1] = 5;
            ownDebris(wk);
            start(wk, wk->old_rno[3]);
            return;
        case 1: followBreak(wk, 2); return;
        case 2:
            if (playedToType1(wk)) wk->routine_no[1] = 3;
            return;
        case 5:
            if (playedToType1(wk)) wk->routine_no[1] = 6;
            return;
        case 6: return;
        default: char_move(wk); return;
    }
}

// Indexed by kind / 2, so kinds 6 and 7 both use eff26_03; the low bit decides on debris.
constexpr Handler eff26_jp_tbl[kPieceKinds / 2] = {eff26_00, eff26_01, eff26_02, eff26_03, eff26_04, eff26_05};

void forcedOff(WORK* wk) {
    // 99 falls to the default case of both move functions, which releases the work on the next
    // call if it is not forced off again.
    wk->routine_no[0] = 99;
    wk->disp_flag = 0;
}

}  // namespace

const s16* const scr_obj_data25[kObjectRecords] = {eff25_data_0000};
const s16 eff26_num[kPieceTypes] = {kNum26[0]};
const s16* const scr_obj_data26[kPieceTypes] = {kData26[0]};
const s32 eff26_size[kPieceTypes] = {kSize26[0]};

// Returns -1 for a number without a record. The number itself becomes the type, which selects the
// hit counter.
s32 effect_25_init(s8 num) {
    if (num < 0 || num >= kObjectRecords) return -1;
    return effect_25_spawn(static_cast<u8>(num), scr_obj_data25[num]);
}

s32 effect_25_spawn(u8 type, const s16* r) {
    if (!backgroundKnown()) return -1;
    WORK* wk = stage_prop_work(25);
    if (!wk) return -1;
    wk->type = type;
    wk->dead_f = r[kObjDeadF];
    wk->my_family = r[kObjFamily];
    wk->my_col_code = r[kObjColour];
    xy_set_pos(wk->xyz[0], r[kObjX]);
    xy_set_pos(wk->xyz[1], r[kObjY]);
    wk->position_z = wk->my_priority = r[kObjPriority];
    wk->char_index = r[kObjAnimation];
    wk->hit_stop = r[kObjIdle];
    wk->sync_suzi = r[kObjSyncSuzi];
    // old_rno carries the record's words to the handlers: 0 the debris group, 1 the break, 3 the
    // after-break and 7 the broken animation, 2 the kind, 4 the hit mode. Pieces add their own
    // debris group in 5.
    wk->old_rno[0] = r[kObjDebris];
    wk->old_rno[1] = r[kObjBreakAnimation];
    wk->old_rno[7] = r[kObjBrokenAnimation];
    wk->old_rno[3] = r[kObjAfterAnimation];
    wk->old_rno[2] = r[kObjKind];
    wk->old_rno[4] = r[kObjHitMode];
    // The result is not looked at: if the pool runs out of works for the pieces, the object still
    // appears.
    if (r[kObjPieceType] >= 0) effect_26_init(wk, r[kObjPieceType]);
    wk->char_table[0] = *char_add[bg_w.bg_index];
    suzi_offset_set(wk);
    return 0;
}

s32 effect_26_init(WORK* owner, s16 type26) {
    if (type26 < 0 || type26 >= kPieceTypes) return 0;
    // An unknown type, or one without whole records, returns 0: having no pieces is not a failure.
    const s16 n = eff26_num[type26];
    // The placeholder holds no whole record.
    if (n <= 0 || n * kPieceRecordWords > eff26_size[type26]) return 0;
    return effect_26_spawn(owner, scr_obj_data26[type26], n);
}

s32 effect_26_spawn(WORK* owner, const s16* records, s16 n) {
    if (n <= 0) return 0;
    if (!backgroundKnown()) return -1;
    for (s16 i = 0; i < n; ++i) {
        WORK* wk = stage_prop_work(26);
        // Running out of works returns -1, but the pieces made so far stay and remain bound to
        // their object.
        if (!wk) return -1;
        const s16* r = records + i * kPieceRecordWords;
        bind_effect_owner(wk, owner);
        wk->dead_f = r[kPieceDeadF];
        wk->type = static_cast<u8>(r[kPieceType]);
        wk->my_family = r[kPieceFamily];
        wk->my_col_code = r[kPieceColour];
        xy_set_pos(wk->xyz[0], r[kPieceX]);
        xy_set_pos(wk->xyz[1], r[kPieceY]);
        wk->position_z = r[kPiecePriority];
        wk->char_index = r[kPieceAnimation];
        wk->hit_stop = r[kPieceIdle];
        wk->sync_suzi = r[kPieceSyncSuzi];
        wk->old_rno[0] = r[kPieceDebris];
        wk->old_rno[1] = r[kPieceBreakAnimation];
        wk->old_rno[2] = r[kPieceKind];
        wk->old_rno[3] = r[kPieceAfterAnimation];
        wk->old_rno[7] = r[kPieceBrokenAnimation];
        wk->old_rno[4] = r[kPieceHitMode];
        wk->old_rno[5] = r[kPieceOwnDebris];
        wk->char_table[0] = *char_add[bg_w.bg_index];
        suzi_offset_set(wk);
    }
    return 0;
}

void eff25_char_set(WORK* wk) {
    // Moves sub-state 0 to 1, so the handler's next call finds the object intact.
    ++wk->routine_no[1];
    wk->disp_flag = 1;
    start(wk, wk->char_index);
}

void piece_set(WORK* wk) {
    // Needs an odd kind and a group of 0 or more; a negative group throws nothing.
    if ((wk->old_rno[2] & 1) && wk->old_rno[0] >= 0) effect_27_init(wk, wk->old_rno[0]);
}

// It tests hits under a full-screen scene too; only its drawing stops.
void effect_25_move(WORK* wk) {
    if (compel_dead_check(wk)) {
        forcedOff(wk);
        return;
    }
    switch (wk->routine_no[0]) {
        case 0: {
            const s16 kind = wk->old_rno[2];
            // While effect logic is held, or for a kind outside the table, the handler is skipped
            // but the object is still entered for drawing.
            if (effect_logic_runs() && kind >= 0 && kind < kObjectKinds) eff25_jp_tbl[kind](wk);
            disp_pos_trans_entry_rs(wk);
            return;
        }
        case 1:
        case 2:
        case 3:
            wk->disp_flag = 0;
            ++wk->routine_no[0];
            return;
        case 4: ++wk->routine_no[0]; return;
        default: push_effect_work(wk); return;
    }
}

void effect_26_move(WORK* wk) {
    // Unlike the object, a piece does nothing at all under a full-screen scene; even the forced
    // removal waits until the scene is over.
    if (obr_no_disp_check()) return;
    if (compel_dead_check(wk)) {
        forcedOff(wk);
        return;
    }
    switch (wk->routine_no[0]) {
        case 0:
            // The first call only shows the intact look; the kind's handler starts with the next
            // call, at sub-state 0.
            wk->routine_no[0] = 1;
            wk->routine_no[1] = 0;
            wk->disp_flag = 1;
            start(wk, wk->char_index);
            return;
        case 1: {
            const s16 kind = wk->old_rno[2];
            if (effect_logic_runs() && kind >= 0 && kind < kPieceKinds) eff26_jp_tbl[kind / 2](wk);
            disp_pos_trans_entry_rs(wk);
            return;
        }
        case 2:
            wk->disp_flag = 0;
            ++wk->routine_no[0];
            return;
        case 3: ++wk->routine_no[0]; return;
        default: push_effect_work(wk); return;
    }
}
