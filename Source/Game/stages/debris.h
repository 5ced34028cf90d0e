#pragma once
// The debris a breaking stage object throws out: a group of fragments,
// each placed from its owner and flying, bouncing, playing or lying by its
// own record's kind.
#include "UlmSDK/common/types.h"

struct WORK;

// A fragment record: family, colour code, x and y offsets from the owner,
// priority, animation, idle flag (hit_stop), sync_suzi, kind, p1, p2, then
// speed x, acceleration x, speed y, acceleration y, each an integer part
// and an unsigned 16-bit fraction.
constexpr s32 kFragmentRecordWords = 19;
enum FragmentField : s32 {
    kFragFamily,
    kFragColour,
    kFragX,
    kFragY,
    kFragPriority,
    kFragAnimation,
    kFragIdle,
    kFragSyncSuzi,
    kFragKind,
    kFragP1,
    kFragP2,
    kFragSpeedX,
    kFragAccelX = kFragSpeedX + 2,
    kFragSpeedY = kFragAccelX + 2,
    kFragAccelY = kFragSpeedY + 2,
};
constexpr s16 kFragmentKinds = 11;

// Fragments per group and the group's records; a group past them has
// no entry and throws out nothing.
constexpr s32 kDebrisGroups = 2;
extern const s16 scr_obj_num27[kDebrisGroups];
extern const s16* const scr_obj_data27[kDebrisGroups];
// Whether group `type` has an entry: the callers' built-in records are
// checked against it when the program is built.
constexpr bool debris_group_known(s16 type) { return type >= 0 && type < kDebrisGroups; }

// Throws out every fragment of group `type` with `owner` as their owner:
// 0 (also for a group without fragments or entry), or -1 as soon as the
// pool is full (those thrown stay) or when there is no background.
s32 effect_27_init(WORK* owner, s16 type);
// The same from `n` records of the caller's own.
s32 effect_27_spawn(WORK* owner, s16 type, const s16* records, s16 n);

void effect_27_move(WORK* wk);
// The fragment vanishes once its owner's sub-state is not the one it saw
// in its first frame, or the owner is gone.
void dead_check27(WORK* wk);
// The bounce: y's integer part to p1, accelerations halved, speeds
// reloaded halved from the fragment's own record.
void set_second_hop(WORK* wk);
