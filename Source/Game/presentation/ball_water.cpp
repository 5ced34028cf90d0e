/*
 * Tells where a bouncing ball meets water, by testing one bit of a mask in the ball game and
 * answering from the stage number alone on stage 10.
 */
#include "Source/Game/presentation/ball_water.h"

#include <algorithm>

#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_work.h"

const u16 cbm_table[8][5] = {
    {0x3FFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00}, {0x1FFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00},
    {0x0FFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFE00}, {0x01FF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFC00},
    {0x0003, 0xFFFF, 0xFFFF, 0xFFFF, 0xF800}, {0x0001, 0xFFFF, 0xFFFF, 0xFFFF, 0xF000},
    {0x0000, 0x000F, 0xFFFF, 0xFFFF, 0x8000}, {0x0000, 0x0000, 0x0FFF, 0xFFFE, 0x0000},
};

namespace {
constexpr s8 kWaterStage = 10;
constexpr s16 kBallGame = 21;
// The mask's words reach x 719, but only x below 689 is looked up.
constexpr s32 kLeft = 400, kRight = 689, kLow = -24, kHigh = -8;
}  // namespace

s16 check_ball_mizushtavel(s16 x, s16 y) {
    if (bg_w.stage == kWaterStage) return 2;
    if (Bonus_Game_Flag != kBallGame) return 0;
    const s32 h = y - 6;
    if (x < kLeft || x >= kRight || h < kLow || h >= kHigh) return 0;
    // Bits count from the most significant end: x 408 and y -18 give h -24, so k 0, r 0 and b 2,
    // and bit 13 of 0x3FFF is set.
    const s32 k = std::min((x - kLeft) >> 6, 4);
    const s32 r = std::min((h - kLow) >> 1, 7);
    const s32 b = std::min(((x - kLeft) & 63) >> 2, 15);
    return (cbm_table[r][k] >> (15 - b)) & 1;
}
