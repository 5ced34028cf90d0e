#include "Source/Game/cpu/cpu_term.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/flow/game_globals.h"

const s16 Correct_VS_Air_Data[20] = {0, 32, 0, 0, 0, 32, 32, 0, 32, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0};

namespace {

s16 vertical_speed(const WORK* wk) { return wk->mvxy.a[1].h(); }

// Only a within range takes the extra condition and the widening; the
// sum is cut to 15 bits as the limit itself is.
s32 in_range(s16 value, s16 Range, bool within_also, s16 widen) {
    if (Range == -1) return 1;
    if (!(Range & 0x8000)) return value >= Range ? 1 : 0;
    const s16 limit = static_cast<s16>((Range + widen) & 0x7FFF);
    return value <= limit && within_also ? 1 : 0;
}

}  // namespace

s32 Check_Term_Sub(WORK*, s16 Distance, s16 Range) { return in_range(Distance, Range, true, 0); }

s32 Check_Term_Sub_Y(WORK* wk, s16 Distance, s16 Range) {
    return in_range(Distance, Range, vertical_speed(wk->target_adrs) <= 0, 0);
}

s32 Check_Com_Add_Y(WORK* wk, s16 Pos_Y, s16 Range) { return in_range(Pos_Y, Range, vertical_speed(wk) < 0, 0); }

s32 Check_Term_Sub_Air(WORK*, s16 Distance, s16 Range) {
    return in_range(Distance, Range, true, Correct_Unit_PL());
}

s16 Correct_Unit_PL() {
    // The human side's character, whichever side asks.
    const u8 pl = My_char[Player_id & 1];
    return pl < 20 ? Correct_VS_Air_Data[pl] : 0;
}

// The waiting step is not built yet: a script reaching it ends.
void EM_Term(WORK* wk, s16, s16, s16, s16, u16) { End_Pattern(wk); }

// The projectile answers are not built yet: a script reaching one ends.
void SHELL_Term(WORK* wk, s16, s16, s16, u16) { End_Pattern(wk); }

s32 Check_Exit_Guard(WORK* wk, s16 Option) {
    if (wk->routine_no[1] == 1) return 1;
    if (Option) return Attack_Flag[wk->id & 1];
    return wk->target_adrs->routine_no[1] == 4 ? 1 : 0;
}
