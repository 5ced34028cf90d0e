#pragma once
// The breakable stage objects and the pieces attached to them: an object
// breaks at the first counted touch of a struck fighter, which stays
// counted in its type's prop hit counter until the next fight set-up, so a
// broken object stays broken for the rest of the fight. Breaking may throw
// out debris.
#include "UlmSDK/common/types.h"

struct WORK;

// An object record: dead_f, family, colour code, x, y, priority, intact
// animation, idle flag (hit_stop), sync_suzi, debris group, break
// animation, broken-look animation, after-break animation, kind 0..9,
// hit-test mode, attached-piece type (negative: none).
constexpr s32 kObjectRecordWords = 16;
enum ObjectField : s32 {
    kObjDeadF,
    kObjFamily,
    kObjColour,
    kObjX,
    kObjY,
    kObjPriority,
    kObjAnimation,
    kObjIdle,
    kObjSyncSuzi,
    kObjDebris,
    kObjBreakAnimation,
    kObjBrokenAnimation,
    kObjAfterAnimation,
    kObjKind,
    kObjHitMode,
    kObjPieceType,
};
constexpr s16 kObjectKinds = 10;
constexpr s32 kObjectRecords = 1;
extern const s16* const scr_obj_data25[kObjectRecords];

// A piece record: dead_f, type, family, colour code, x, y, priority,
// intact animation, idle flag, sync_suzi, debris group at the object's
// break, break animation, kind 0..11, after-hit animation, broken-look
// animation, hit-test mode, debris group at its own break (used when > 0).
constexpr s32 kPieceRecordWords = 17;
enum PieceField : s32 {
    kPieceDeadF,
    kPieceType,
    kPieceFamily,
    kPieceColour,
    kPieceX,
    kPieceY,
    kPiecePriority,
    kPieceAnimation,
    kPieceIdle,
    kPieceSyncSuzi,
    kPieceDebris,
    kPieceBreakAnimation,
    kPieceKind,
    kPieceAfterAnimation,
    kPieceBrokenAnimation,
    kPieceHitMode,
    kPieceOwnDebris,
};
constexpr s16 kPieceKinds = 12;
// Pieces per type, their records and the values those hold: a type whose
// values are fewer than its pieces' records (the placeholder) has no entry.
constexpr s32 kPieceTypes = 1;
extern const s16 eff26_num[kPieceTypes];
extern const s16* const scr_obj_data26[kPieceTypes];
extern const s32 eff26_size[kPieceTypes];

// The object of record `num`, its type `num`: 0, or -1 when the pool is
// full, the record is outside the table or there is no background.
s32 effect_25_init(s8 num);
// The same from a record of the caller's own.
s32 effect_25_spawn(u8 type, const s16* record);
// Every piece of `type26` on `owner`: 0 (also for a type without an
// entry), or -1 as soon as the pool is full (those spawned stay).
s32 effect_26_init(WORK* owner, s16 type26);
s32 effect_26_spawn(WORK* owner, const s16* records, s16 n);

void effect_25_move(WORK* wk);
void effect_26_move(WORK* wk);
// The next sub-state, shown, with the intact animation started.
void eff25_char_set(WORK* wk);
// An odd kind throws out its debris group, the work their owner.
void piece_set(WORK* wk);
