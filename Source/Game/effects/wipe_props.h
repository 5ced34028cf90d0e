#pragma once
// Fighter props that drop to the floor and lie there past the round's end
// until the next screen-switch wipe has run, on run list 3: the fluttering
// prop cast off by a fighter, swaying down in timed segments (D0), and the
// prop thrown in an arc to land in front of its spawner, or at the
// opponent when the opponent stands farther ahead (D1). Neither reads the
// round's end flags or the pause: a wipe alone ends them.
#include "UlmSDK/common/types.h"

struct WORK;

// The fluttering prop's segments: {x speed, x acceleration, y speed, y
// acceleration} (16.16; the x pair mirrored for a prop facing right) and
// each segment's frames. A segment number past the last keeps the last.
constexpr s16 kFlutterSegments = 9;
extern const s32 effd0_data_tbl[kFlutterSegments][4];
extern const s16 effd0_conter[kFlutterSegments];

// 0, or -1 when the pool is full.
s32 effect_D0_init(WORK* fighter);
s32 effect_D1_init(WORK* spawner);

// The next segment of the fluttering prop: its frames and speeds.
void d0_speed_set(WORK* wk, s16 segment);
// The dropped prop's arc: 44 frames to its landing point.
void fall_data_set(WORK* wk);

void effect_D0_move(WORK* wk);
void effect_D1_move(WORK* wk);
