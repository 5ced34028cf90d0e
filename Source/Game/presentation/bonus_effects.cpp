/*
 * Draws the tally's text and numbers anew each frame from works that hold a position, a colour and
 * a flash state. Both effects first run flashFrame, which may change the colour or free the work,
 * and then print with the resulting colour. The bits of Suicide[5] control them from outside: one
 * starts the flash, another ends the display.
 */
#include "Source/Game/presentation/bonus_effects.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/resources/sc_sub.h"

u32 Disp_Score_Buff[2];
u8 Disp_Bonus_Contents;

// Five flashes to the other colour; the pairs after the end are never read.
const u8 Rewrite_Color_Data_08[2][13][2] = {
    {{30, 2}, {15, 2}, {30, 2}, {15, 2}, {30, 2}, {15, 2}, {30, 2}, {15, 2}, {30, 2}, {15, 2}, {15, 255}, {15, 255},
     {15, 255}},
    {{26, 2}, {30, 2}, {26, 2}, {30, 2}, {26, 2}, {30, 2}, {26, 2}, {30, 2}, {26, 2}, {30, 2}, {26, 255}, {26, 255},
     {26, 255}},
};

namespace {

constexpr s16 kTextBlock = 8, kNumber = 14;
constexpr s16 kCellLists = 8, kFlashRows = 2;
constexpr u8 kFlashStart = 0x01, kEnd = 0x80;
constexpr u8 kFlashAllowed = 0x03;
constexpr u8 kFlashEnd = 255;
constexpr s16 kSteady = 99;

// Where the displays keep their place, flash row and flash state.
s16& cellX(WORK* wk) { return wk->old_rno[0]; }
s16& cellY(WORK* wk) { return wk->old_rno[1]; }
s16& flashRow(WORK* wk) { return wk->old_rno[2]; }
s16& flashTimer(WORK* wk) { return wk->old_rno[3]; }
s16& flashStep(WORK* wk) { return wk->old_rno[4]; }

WORK* spawn(s16 number, s16 kind, s16 x, s16 y, s16 colour, s16 row) {
    WORK* wk = take_effect_work(number);
    if (!wk) return nullptr;
    wk->type = static_cast<u8>(kind);
    cellX(wk) = x;
    cellY(wk) = y;
    wk->my_col_code = colour;
    flashRow(wk) = row;
    return wk;
}

// One frame of the flash; false when the display has ended and is freed.
bool flashFrame(WORK* wk) {
    // Checked before the state, so the end bit works whether the display is waiting, flashing or
    // steady. A false return means the work is gone and must not be read again.
    if (Suicide[5] & kEnd) {
        push_effect_work(wk);
        return false;
    }
    switch (wk->routine_no[0]) {
    case 0:
        if (!(Suicide[5] & kFlashStart)) break;
        if (PB_Status & kFlashAllowed) {
            wk->routine_no[0] = 1;
            // A timer of 1 makes the first pair take effect on the next frame.
            flashTimer(wk) = 1;
            flashStep(wk) = 0;
        } else {
            // Without a permitting PB_Status bit the flash is given up for good: the steady state
            // does not look at the start bit again.
            wk->routine_no[0] = kSteady;
        }
        break;
    case 1: {
        if (--flashTimer(wk) > 0) break;
        // Every row ends on a 255 pair before its last.
        const s16 step = flashStep(wk);
        const u8* pair = Rewrite_Color_Data_08[flashRow(wk)][step];
        wk->my_col_code = pair[0];
        // A pair with 2 frames holds its colour for two frames, so the ten pairs last 20. The
        // eleventh has 255, which leaves its colour (15 in row 0, 26 in row 1) in place.
        flashTimer(wk) = pair[1];
        flashStep(wk) = static_cast<s16>(step + 1);
        if (pair[1] == kFlashEnd) wk->routine_no[0] = kSteady;
        break;
    }
    default: break;
    }
    return true;
}

}  // namespace

s32 effect_08_init(s16 kind, s16 x, s16 y, s16 colour, s16 row) {
    // Checked before a work is taken, as kind and row later serve as indexes without a further
    // check.
    if (kind < 0 || kind >= kCellLists || row < 0 || row >= kFlashRows) return -1;
    WORK* wk = spawn(kTextBlock, kind, x, y, colour, row);
    if (!wk) return -1;
    effect_08_move(wk);
    return 0;
}

void effect_08_move(WORK* wk) {
    if (!flashFrame(wk)) return;
    sc_ram_to_vram_opc(static_cast<s8>(wk->type), cellX(wk), cellY(wk), static_cast<u8>(wk->my_col_code));
}

s32 effect_14_init(s16 kind, s16 x, s16 y, s16 colour) {
    if (kind < 0 || kind >= kFlashRows) return -1;
    // The kind doubles as the flash row, so the one range check above covers both the value and
    // the row.
    WORK* wk = spawn(kNumber, kind, x, y, colour, kind);
    if (!wk) return -1;
    Disp_Bonus_Contents = 0;
    effect_14_move(wk);
    return 0;
}

void effect_14_move(WORK* wk) {
    if (!flashFrame(wk)) return;
    // The value is read each frame, so a change to the buffer shows without making the number
    // anew.
    Disp_Digit16x24(Disp_Score_Buff[wk->type & 1], static_cast<u16>(cellX(wk)), static_cast<u16>(cellY(wk)),
                    static_cast<u8>(wk->my_col_code));
}
