#pragma once
// The normal-attack selection: the strongest newly pressed button, the
// posture's table and one of three variants per button by the character's
// condition words (distance, lever, rising or falling, height). Its height
// test is also read by the animation engine and the hit resolution.
#include "UlmSDK/common/types.h"

struct WORK;

// {mask, button} in the order the selection scans them; the last match
// counts.
struct ShotPrio {
    u16 mask;
    s16 button;
};
extern const ShotPrio shot_prio[6];
// Button 0..5 to its bit.
extern const u16 shot_refresh[6];

// Starts a normal attack for the newly pressed buttons; 1 when started.
s32 check_nm_attack(WORK* wk);
// Variant 0, 1 (condition B) or 2 (condition A) of button `kos` for the
// posture kind `sf` (0 standing, 1 crouching, 2-10 the jumps).
s16 waza_select(WORK* wk, s16 kos, s16 sf);
// Non-zero when condition word `cmd` holds with height parameter `cmd_ex`.
s32 decode_wst_data(WORK* wk, u16 cmd, s16 cmd_ex);
// The height test: 0 always holds, above 0 a height of at least cx, below
// 0 a height of at most -cx.
s32 cmd_ex_check(s16 px, s16 cx);
// 1 when falling below height 16: too low for an air action.
s32 hikusugi_check(WORK* wk);
// Button 0..5 of the strongest attack button of `w`, -1 when none.
s16 shot_data_convert(u16 w);
u16 shot_data_refresh(s16 button);
// For the computer: the range value of character pnum's standing normal of
// the strongest button in `kos` (0 without a button).
s16 get_nearing_range(s16 pnum, u16 kos);
