#pragma once
// The steps the pose routines share.
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/plw.h"
#include "UlmSDK/common/types.h"

namespace poses {

constexpr s32 kPixel = 0x10000;
// The jumping match-end poses: speed x 2, speed y 8, gravity 0.375.
constexpr s32 kHopX = 2 * kPixel, kHopY = 8 * kPixel, kHopGravity = -24576;
constexpr u16 kSpecialFinish = 0x800;

inline s16& step(WORK* wk) { return wk->routine_no[3]; }
inline s16& sub() { return win_rno[1]; }
inline PLW& side_of(const WORK* wk) { return plw[wk->id & 1]; }
inline WORK& rival(const WORK* wk) { return plw[(wk->id & 1) ^ 1].wu; }
inline s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }
inline s16 height(const WORK* wk) { return xy_pos(wk->xyz[1]); }
// The character's row of a per-character table; a number outside them
// reads row 0.
inline s16 character(const WORK* wk) {
    const s16 c = side_of(wk).player_number;
    return c >= 0 && c < 20 ? c : 0;
}

// Starts animation `ix` of table `koc` at record `record`. A set without it
// keeps the fighter's animation and ends the pose at once, so the round
// still ends.
void start(WORK* wk, s16 koc, s16 ix, s16 record = 0);
inline void play(WORK* wk, s16 n) { start(wk, 9, n); }

// Step 0 of most victories: step 1, the variant record cleared; true on it.
bool begin(WORK* wk);
// Steps 1 and 9 animate.
void animate_1_9(WORK* wk);
// The round still open for the winner `side`: `plus` 1 as most routines
// judge it, 0 for character 12's stricter test.
bool round_open(s16 side, s16 plus = 1);
// The screen's (or in a bonus game the bonus stage's) edges.
void field_limits(WORK* wk);

// Speeds and accelerations in 16.16; horizontal ones towards the facing,
// moved in world terms by add_x_sub.
void speed_x(WORK* wk, s32 speed, s32 accel = 0);
void speed_y(WORK* wk, s32 speed, s32 accel);

}  // namespace poses
