/*
 * Turns one side's button word into its choices. Sel_PL_Sub moves the cursor over the face grid
 * and picks a character, Sel_Arts_Sub turns the plates and takes an art, and both do nothing once
 * that choice is made. Deley_Shot_Sub prepares the grid's word, holding some buttons back so that
 * a three-button colour can be gathered. Held directions go through two repeat helpers that share
 * the Auto_ fields.
 */
#include <initializer_list>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/sound/sound_se.h"

namespace {
constexpr u16 kUp = 0x1, kDown = 0x2, kLeft = 0x4, kRight = 0x8;
constexpr u16 kAttacks = 0xFF0;
// The three-button combination, the buttons held back to gather it, and
// the ones that pick at once.
constexpr u16 kCombination = 0x250, kAtOnce = 0x20 | 0x100 | 0x400;
constexpr s8 kGatherFrames = 3;
constexpr u16 kStart = 0x4000;
constexpr s8 kMoveWait = 5;
constexpr u16 kForcedPress = 0x10;
// A ring walk that meets no permitted face stops after this many steps.
constexpr s16 kRingSteps = kGridRows * kGridColumns;

u16 newPresses(s16 side) { return static_cast<u16>(PLsw[side][0] & ~PLsw[side][1]); }

// There is no range test: the steps below must keep x within 0 to 7 and y within 0 to 2.
bool permitted(s8 x, s8 y) {
    const s8 c = ID_of_Face[y][x];
    return c >= 0 && permission_player[Present_Mode].ok[c] != 0;
}

// One step of a walk on the grid; false where the move goes nowhere.
bool stepRight(s8& x, s8& y) {
    // Right and left run down the columns as one ring of 19 cells. Column 7 holds a single face
    // outside that ring, so only up and down leave it.
    if (x == 7) return false;
    ++y;
    // After x 6, y 1 the cell at y 2 is empty, and so is the top of column 0, so the ring closes
    // at x 0, y 1.
    if (x == 6 && y == 2) {
        x = 0;
        y = 1;
    } else if (y == 3) {
        y = 0;
        ++x;
    }
    return true;
}

// The exact reverse of stepRight: x 1, y 0 goes back to x 0, y 2, and x 0, y 1 wraps to x 6, y 1.
bool stepLeft(s8& x, s8& y) {
    if (x == 7) return false;
    --y;
    if (x == 1 && y < 0) {
        x = 0;
        y = 2;
    } else if (x == 0 && y < 1) {
        x = 6;
        y = 1;
    } else if (y < 0) {
        y = 2;
        --x;
    }
    return true;
}

// Stays in its row and wraps at that row's own ends: 0 to 7 in row 1, 0 to 5 in row 2, 1 to 6 in
// row 0.
bool stepUp(s8& x, s8& y) {
    ++x;
    if (y == 1 && x == 8) x = 0;
    if (y == 2 && x == 6) x = 0;
    if (y == 0 && x == 7) x = 1;
    return true;
}

bool stepDown(s8& x, s8& y) {
    --x;
    if (y == 1 && x == -1) x = 7;
    if (y == 2 && x == -1) x = 5;
    if (y == 0 && x == 0) x = 6;
    return true;
}

// Walks in the direction until a permitted face; true when the cursor
// moved. A walk that meets none in a whole ring leaves the cursor.
bool moveCursor(s16 side, u16 dir) {
    bool (*step)(s8&, s8&) = dir == kRight ? stepRight : dir == kLeft ? stepLeft : dir == kUp ? stepUp : stepDown;
    s8 x = Cursor_X[side], y = Cursor_Y[side];
    // x and y are copies, so the cursor stays put unless a permitted face turns up. A ring has at
    // most 19 cells against 24 steps, so a walk can come back to its own cell, which counts as a
    // move if permitted.
    for (s16 n = 0; n < kRingSteps; ++n) {
        if (!step(x, y)) return false;
        if (!permitted(x, y)) continue;
        Cursor_X[side] = x;
        Cursor_Y[side] = y;
        return true;
    }
    return false;
}

void moveWithSound(s16 side, u16 dir) {
    if (!moveCursor(side, dir)) return;
    Cursor_Move[side] = 1;
    Sound_SE(static_cast<s16>(96 + side));
}

// The grid's hold repeat, in frames without a new press.
void Auto_Repeat_Sub(s16 side) {
    // The press itself has already moved the cursor. The first call here only arms the timer; with
    // 26, 9 and 7 the repeats follow after 26 frames, 9 more, then every 7.
    const u16 held = Disposal_Of_Diagonal(PLsw[side][0]);
    if (Auto_No[side] == 0) {
        if (held == 0) return;
        Auto_No[side] = 1;
        Auto_Cursor[side] = static_cast<s8>(held);
        Auto_Timer[side] = static_cast<s8>(Repeat_Time_Data[0]);
        Auto_Index[side] = 1;
        return;
    }
    // A changed direction also ends the repeat, so the new one is armed on the next call with the
    // full first wait.
    if (held == 0 || held != static_cast<u16>(Auto_Cursor[side])) {
        Auto_No[side] = 0;
        return;
    }
    if (--Auto_Timer[side] != 0) return;
    Auto_Timer[side] = static_cast<s8>(Repeat_Time_Data[Auto_Index[side]]);
    if (Auto_Index[side] < 2) ++Auto_Index[side];
    moveWithSound(side, held);
}

// The plates' hold repeat: up or down while held, every frame.
u16 Auto_Repeat_Sub_Wife(s16 side) {
    // Returns the direction instead of moving, because Sel_Arts_Sub adds it to its word. With
    // waits of 1 the first call arms and each later one reports.
    const u16 held = Disposal_Of_Diagonal(PLsw[side][0]) & (kUp | kDown);
    if (Auto_No[side] == 0) {
        if (held == 0) return 0;
        Auto_No[side] = 1;
        Auto_Cursor[side] = static_cast<s8>(held);
        Auto_Timer[side] = static_cast<s8>(Repeat_Time_Data_Wife[0]);
        Auto_Index[side] = 1;
        return 0;
    }
    if (held == 0 || held != static_cast<u16>(Auto_Cursor[side])) {
        Auto_No[side] = 0;
        return 0;
    }
    if (--Auto_Timer[side] != 0) return 0;
    Auto_Timer[side] = static_cast<s8>(Repeat_Time_Data_Wife[Auto_Index[side]]);
    if (Auto_Index[side] < 2) ++Auto_Index[side];
    return held;
}

// My_char has to be stored before Setup_PL_Color, which compares it with the other side's. Picking
// the same character as last time keeps its last art.
void pick(s16 side, u16 sw) {
    Sel_PL_Complete[side] = 1;
    const s8 c = Face_Under_Cursor(side);
    My_char[side] = static_cast<u8>(c);
    if (c != static_cast<s8>(Last_My_char2[side])) {
        Last_Super_Arts[side] = 0;
        Super_Arts[side] = 0;
        Arts_Y[side] = 0;
        Introduce_Boss[side][0] = 0;
    }
    Last_My_char2[side] = static_cast<u8>(c);
    Order_Command(1, 2, 8, 1);
    if (Select_Status != 3) Order_Command(2, 1, 4, 10);
    Select_Announce(side);
    Setup_PL_Color(side, sw);
    Correct_Control_Time(side);
    Front_Log("pick %d %d colour %d", side, c, Player_Color[side]);
}

// The colour table: by word, the colour, its clash colour, and the same
// with start held.
struct ColourRow {
    u16 word;
    s8 colour, clash, extra, extra_clash;
};
constexpr ColourRow kColours[] = {
    {0x10, 0, 3, 7, 10}, {0x20, 1, 4, 8, 11}, {0x40, 2, 5, 9, 12}, {0x100, 3, 0, 10, 7}, {0x200, 4, 1, 11, 8},
};
constexpr ColourRow kComboColour = {kCombination, 6, 0, 12, 9};
constexpr ColourRow kOtherColour = {0, 5, 2, 12, 9};
}  // namespace

// Reduces a diagonal to one direction: up-right 0x9 gives up, down-left 0x6 gives down, while
// up-left 0x5 gives left and down-right 0xA gives right.
u16 Disposal_Of_Diagonal(u16 sw) {
    const u16 dir = sw & 0xF;
    if (dir == kUp || dir == (kUp | kRight)) return kUp;
    if (dir == kDown || dir == (kDown | kLeft)) return kDown;
    return dir & (kLeft | kRight);
}

// A lone 0x10 is returned three calls after its press. If 0x40 and 0x200 arrive in the meantime,
// the sum 0x250 is returned at once. Directions pass through on every call, so the cursor still
// moves during the wait.
u16 Deley_Shot_Sub(s16 pl_id) {
    const s16 side = pl_id & 1;
    const u16 e = newPresses(side);
    const u16 d = Disposal_Of_Diagonal(e);
    const u16 a = e & kAttacks;
    if (Deley_Shot_No[side] == 0) {
        if (a == 0) return d;
        if (a == kCombination) return d | kCombination;
        if (a & kAtOnce) return a | d;
        // Only buttons of the combination: wait for the others.
        Color7[side] = a;
        Deley_Shot_No[side] = 1;
        Deley_Shot_Timer[side] = kGatherFrames;
        return d;
    }
    Color7[side] |= a;
    if (--Deley_Shot_Timer[side] == 0 || Color7[side] == kCombination) {
        Deley_Shot_No[side] = 0;
        return static_cast<u16>(d | Color7[side]);
    }
    return d;
}

// The move comes before the pick, so a word with both a direction and an attack picks the face
// moved to.
void Sel_PL_Sub(s16 pl_id, u16 sw) {
    const s16 side = pl_id & 1;
    if (Sel_PL_Complete[side] != 0) return;
    Cursor_Move[side] = 0;
    if (Time_Over) sw = kForcedPress;
    if (sw == 0 && Demo_Flag) Auto_Repeat_Sub(side);
    if (--Cursor_Timer[side] <= 0) {
        // Idle, the timer goes from 1 to 0 on each call and a direction is taken at once. After a
        // move it starts from 5, so the next four calls ignore directions and the fifth takes one.
        Cursor_Timer[side] = 1;
        for (u16 dir : {kRight, kLeft, kUp, kDown}) {
            if ((sw & dir) == 0) continue;
            // A move that goes nowhere still starts the wait.
            Cursor_Timer[side] = kMoveWait;
            moveWithSound(side, dir);
            break;
        }
    }
    if (sw & kAttacks) pick(side, sw);
}

void Sel_Arts_Sub(s16 pl_id, u16 sw) {
    const s16 side = pl_id & 1;
    if (Sel_Arts_Complete[side] != 0) return;
    // A word that arrives while the plates are still turning is dropped, not stored.
    if (Moving_Plate[side] || Moving_Plate_Counter[side]) return;
    for (u8 d : Plate_Disposal_No[side])
        if (d) return;
    if (Time_Over) sw = kForcedPress;
    if ((sw & (kUp | kDown)) == 0 && Demo_Flag) sw |= Auto_Repeat_Sub_Wife(side);
    if (sw & kDown) {
        Sound_SE(static_cast<s16>(96 + side));
        Moving_Plate[side] = 2;
        Moving_Plate_Counter[side] = 3;
        OK_Priority[side] = 0;
        // Arts_Y is the art itself, going round 0, 1, 2, 0; the attack test below therefore takes
        // the art just turned to.
        Arts_Y[side] = static_cast<s16>(Arts_Y[side] == 2 ? 0 : Arts_Y[side] + 1);
    }
    if (sw & kUp) {
        Sound_SE(static_cast<s16>(96 + side));
        Moving_Plate[side] = 1;
        Moving_Plate_Counter[side] = 3;
        OK_Priority[side] = 0;
        Arts_Y[side] = static_cast<s16>(Arts_Y[side] == 0 ? 2 : Arts_Y[side] - 1);
    }
    if ((sw & kAttacks) == 0) return;
    Stop_Cursor[side] = 1;
    Sel_Arts_Complete[side] = 1;
    Super_Arts[side] = Last_Super_Arts[side] = static_cast<s8>(Arts_Y[side]);
    Select_Announce(side);
    Select_Arts_Taken(side);
    Front_Log("art %d %d", side, Super_Arts[side]);
}

// The side that picks second gives way. If side 0 has colour 0 and side 1 picks the same character
// with 0x10, side 1 gets 3; with start held the pair is 7 and 10. Words without a row of their
// own, such as 0x30, use kOtherColour.
void Setup_PL_Color(s16 pl_id, u16 sw) {
    const s16 side = pl_id & 1, other = side ^ 1;
    const bool clashes = plw[other].wu.operator_ && Sel_PL_Complete[other] != 0 && My_char[other] == My_char[side];
    const auto take = [&](s8 colour, s8 clash) {
        Player_Color[side] = clashes && Player_Color[other] == colour ? clash : colour;
    };
    // Character 0 uses only colours 0 and 1, each being the other's clash colour.
    if (My_char[side] == 0) {
        if (sw == 0x10 || sw == 0x20 || sw == 0x40)
            take(0, 1);
        else
            take(1, 0);
        return;
    }
    const bool start = ((side == 0 ? p1sw_0 : p2sw_0) & kStart) != 0;
    const ColourRow* row = &kOtherColour;
    for (const ColourRow& r : kColours)
        if (r.word == sw) row = &r;
    // With start held the row stays kOtherColour, whose start colours 12 and 9 are the same as
    // those of kComboColour.
    if (sw == kCombination && !start) row = &kComboColour;
    if (start)
        take(row->extra, row->extra_clash);
    else
        take(row->colour, row->clash);
}
