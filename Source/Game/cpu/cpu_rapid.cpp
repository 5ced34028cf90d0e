/*
 * Mashes the buttons during a move. Check_Rapid draws the kind of mash and stores the condition
 * that ends it, and Rapid_Sub, called once a frame, tests that condition and then presses by
 * timer. The four Rapid_No slots hold the kind, its phase, the end condition and the end phase.
 * The presses are timed with Timer_00 and Timer_01, which the modes also use.
 */
#include "Source/Game/cpu/cpu_rapid.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"

// Rows are levels and columns a draw of 0 to 7. An entry of 0 means no mash, 1 steady presses and
// 2 a burst first: level 4 gives them in 3, 2 and 3 draws of 8.
const s8 Rapid_SA_Data[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 2, 2}, {0, 0, 0, 0, 0, 2, 2, 2},
    {0, 0, 0, 2, 2, 2, 1, 1}, {0, 2, 2, 2, 2, 2, 1, 1}, {2, 2, 2, 2, 1, 1, 1, 1}, {2, 2, 1, 1, 1, 1, 1, 1},
};

namespace {

// Every button bit of the word.
constexpr s16 kAllButtons = 0xFF0;

// Replaces the whole word, so a direction set earlier in the frame is dropped.
void press(s16 id) { Lever_Buff[id] = static_cast<u16>(Rapid_Index[id]); }

// Counts down to the next press, then waits Timer_01 frames for the one after.
void steady(s16 id) {
    if (--Timer_00[id] != 0) return;
    press(id);
    // With Timer_01 at 2 a press goes out every second frame, which leaves a released frame
    // between presses.
    Timer_00[id] = Timer_01[id];
}

}  // namespace

void Check_Rapid(WORK* wk, u16 Tech_Number) {
    const s16 id = wk->id & 1;
    if ((Tech_Number & 0xF00) == 0) {
        Rapid_No[id][0] = 0;
        return;
    }
    Lv = static_cast<s8>(Setup_Lv08(0));
    if (Break_Into_CPU == 2) Lv = 7;
    Lv = static_cast<s8>(emLevelRemake(Lv, 8, 0));
    Rapid_No[id][0] = Rapid_SA_Data[Lv][random_32_com() & 7];
    Rapid_No[id][1] = 0;
    // Kind 2's end phase starts again here too.
    Setup_Rapid_End_Term(wk, Tech_Number);
    Rapid_Index[id] = kAllButtons;
}

void Setup_Rapid_End_Term(WORK* wk, u16 Tech_Number) {
    const s16 id = wk->id & 1;
    // Bits 8 to 11 carry the end condition, so 0x412 gives 4.
    Rapid_No[id][2] = static_cast<s8>((Tech_Number & 0xF00) >> 8);
    Rapid_No[id][3] = Rapid_No[id][2] == 4 ? Setup_Rapid_Time() : 0;
}

s8 Setup_Rapid_Time() { return 60; }

s32 Rapid_Sub(WORK* wk) {
    const s16 id = wk->id & 1;
    // The end is tested first, so no press goes out on the frame that ends the mash.
    if (Check_Rapid_End(wk) == 1) return 1;
    s8& phase = Rapid_No[id][1];
    switch (Rapid_No[id][0]) {
    case 0:
        return 0;
    case 2:
        // Three presses a frame apart, 24 frames' rest, then steady.
        switch (phase) {
        // Counting this frame as 1, the presses fall on frames 2, 4 and 6, the rest covers 7 to
        // 30, and steady presses follow on 31, 33 and so on.
        case 0:
            phase = 1;
            Timer_00[id] = 1;
            Timer_01[id] = 3;
            return 0;
        case 1:
            if (--Timer_00[id] != 0) return 0;
            press(id);
            Timer_00[id] = 2;
            // Timer_01 counts the presses left here, then the rest, and last serves as the steady
            // interval.
            if (--Timer_01[id] == 0) {
                phase = 2;
                Timer_01[id] = 24;
            }
            return 0;
        case 2:
            if (--Timer_01[id] == 0) {
                phase = 3;
                Timer_00[id] = 1;
                Timer_01[id] = 2;
            }
            return 0;
        default:
            steady(id);
            return 0;
        }
    default:
        if (phase == 0) {
            phase = 1;
            Timer_00[id] = 1;
            Timer_01[id] = 2;
        } else {
            steady(id);
        }
        return 0;
    }
}

s32 Check_Rapid_End(WORK* wk) {
    const s16 id = wk->id & 1;
    s8& end_phase = Rapid_No[id][3];
    bool met = false;
    switch (Rapid_No[id][2]) {
    case 1:
        met = wk->mvxy.a[1].h() < 0;
        break;
    case 2: {
        const bool caution = reinterpret_cast<PLW*>(wk)->caution_flag != 0;
        // Two phases are needed because the flag is also 0 before it first rises. Only a fall
        // after a rise ends the mash.
        if (end_phase == 0) {
            if (caution) end_phase = 1;
        } else if (end_phase == 1) {
            met = !caution;
        }
        break;
    }
    case 4:
        // It starts at 60, which neither phase reads: kept, the mash then
        // lasts as long as the move.
        if (end_phase == 0) {
            if (wk->cg_ja.atix) end_phase = 1;
        } else if (end_phase == 1) {
            met = --end_phase == 0;
        }
        break;
    default:
        break;
    }
    if (!met) return 0;
    // Kind 0 keeps Rapid_Sub from pressing until Check_Rapid draws again.
    Rapid_No[id][0] = 0;
    return 1;
}
