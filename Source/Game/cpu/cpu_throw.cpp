/*
 * Plays a computer side's part in a throw, both as the one caught (mode 13) and as the one
 * catching (mode 15). Entering either mode zeroes CP_No[id][1] to [3]; the first call of
 * Com_Caught or Com_Catch then only loads Timer_00 and Timer_01, and later calls mash buttons
 * while the throw lasts. When it ends, control passes to Check_Damage or Next_Be_Free.
 */
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_damage.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_parry.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_table_rows.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/fighters/random.h"

namespace {

// Limits by row and level for the draw in Decide_Exit_Catch: a draw below the entry breaks the
// throw. Levels 0 to 3 hold 0 in every row, so they give no break.
constexpr CpuRows<u8, 18> kExitThrow = cpu_rows<u8, 18>(
    {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16},
    {{14, {0, 0, 0, 0, 3, 5, 7, 9, 11, 14, 16, 18, 20, 22, 23, 25, 27, 29}},
     {17, {0, 0, 0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}}});

constexpr u8 kThrowing = 2;
constexpr u8 kThrown = 3;

s16 side(const WORK* wk) { return wk->id & 1; }

void enter_mode(WORK* wk, u8 mode) {
    const s16 id = side(wk);
    CP_No[id][0] = mode;
    // The set-up frame runs only while CP_No[id][1] is 0, so without this reset the timers would
    // keep old values.
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Clear_Com_Flag(wk);
}

// Every button with the stick right and left in turn, every Timer_01
// frames once Timer_00 runs out: the stun mash's presses.
u16 mash(WORK* wk) { return Com_Rapid_Sub(wk, 0xFF0, &CP_No[side(wk)][2]); }

// The mash's set-up frame; the next one presses or waits.
bool setting_up(WORK* wk) {
    const s16 id = side(wk);
    if (CP_No[id][1] != 0) return false;
    CP_No[id][1] = 1;
    CP_No[id][2] = 0;
    return true;
}

}  // namespace

const u8 (&Exit_Throw_Data)[20][18] = kExitThrow.v;

// Frames between presses by level and draw; smaller is faster. Level 0 gives 24 whatever the draw,
// level 7 from 16 down to 10.
const u8 Rapid_Exit_Data[8][8] = {
    {24, 24, 24, 24, 24, 24, 24, 24}, {24, 24, 24, 24, 24, 20, 20, 20}, {24, 24, 24, 20, 20, 20, 16, 16},
    {24, 20, 20, 16, 16, 16, 12, 12}, {24, 20, 16, 16, 12, 12, 12, 12}, {20, 20, 16, 16, 12, 12, 10, 10},
    {16, 16, 16, 12, 12, 12, 10, 10}, {16, 16, 12, 12, 12, 12, 10, 10},
};

const u8 Rapid_Hit_Data[4][8] = {
    {26, 26, 26, 26, 26, 26, 26, 26},
    {26, 26, 26, 26, 26, 10, 10, 10},
    {26, 26, 16, 16, 16, 12, 12, 12},
    {16, 16, 12, 12, 12, 12, 12, 12},
};

void Be_Catch(WORK* wk) { enter_mode(wk, 15); }

s32 Check_Caught(WORK* wk) {
    if (wk->routine_no[1] != kThrown) return 0;
    enter_mode(wk, 13);
    return 1;
}

void Com_Caught(WORK* wk) {
    const s16 id = side(wk);
    if (setting_up(wk)) {
        // This id selects repeated mashing; for others one draw settles whether the side breaks
        // out.
        if (wk->target_adrs->sp_tech_id == 1) {
            // A hold: struggled against after 12 frames.
            const s32 level = emLevelRemake(cpu_adjusted_level(wk, Setup_Lv08(0), 7, 0), 8, 0);
            Timer_00[id] = 12;
            // At level 5 a draw of 4 gives a press every 12 frames.
            Timer_01[id] = Rapid_Exit_Data[level][random_16_com() & 7];
        } else {
            // Broken at the next frame, or, at 0, not before the counter
            // comes round again: 65,536 frames.
            Timer_00[id] = static_cast<s16>(Decide_Exit_Catch(wk));
            Timer_01[id] = 1;
        }
        return;
    }
    if (wk->routine_no[1] == kThrown) {
        Lever_Buff[id] = mash(wk);
        return;
    }
    // No longer thrown: a nonzero routine is handed to the damage check, and 0 frees the side.
    if (wk->routine_no[1] != 0)
        Check_Damage(wk);
    else
        Next_Be_Free(wk);
}

s32 Decide_Exit_Catch(WORK* wk) {
    const s32 level = Setup_Lv18(static_cast<s16>(cpu_difficulty())) + CC_Value[0];
    const s32 r = random_32_com();
    const s16 e = cpu_rank_row(wk);
    // Break_Into_CPU at 2 forces column 17, whatever the difficulty and CC_Value add up to. In a
    // shared row that entry is 16, so draws 0 to 15 break the throw.
    return r < Exit_Throw_Data[e][emLevelRemake(Break_Into_CPU == 2 ? 17 : level, 18, 0)] ? 1 : 0;
}

void Com_Catch(WORK* wk) {
    const s16 id = side(wk);
    if (setting_up(wk)) {
        const s32 level = Break_Into_CPU == 2 ? 3 : Setup_Lv04(0);
        Timer_00[id] = 1;
        Timer_01[id] = Rapid_Hit_Data[emLevelRemake(level, 4, 0)][random_16_com() & 7];
        return;
    }
    // Both fighters must still be in the throw; as soon as either leaves it, the mash stops.
    if (wk->routine_no[1] == kThrowing && wk->target_adrs->routine_no[1] == kThrown)
        Lever_Buff[id] = mash(wk);
    else
        Next_Be_Free(wk);
}
