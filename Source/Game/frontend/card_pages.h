#pragma once
// What the memory-card pages share (the replay load, the rule sets' save
// and load, the replay save): the title and dark window, the black hold
// that opens the card screen, the fade-in with the first card position,
// the return from a finished screen, and the search for a card position.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// The page title `kind` in `slot` sliding in, and the dark window of
// `owner`; `n` is not read.
void Setup_Replay_Sub(s16 n, s16 slot, s16 kind, s16 owner);
// Step 0's common part of a card page: the cursor position 0, layer 1 at
// x 512, the title and window, the flashing value and the help's table.
void Card_Page_Open(s16 title_slot, s16 title, s16 owner);
// The black hold; the frame it ends the card screen (`kind`, `mode`) opens.
void Card_Page_Hold(_TASK* task, s32 kind, s32 mode);
// The fade-in; on completion step 3 with the first card position found
// from `start`.
void Card_Page_Fade_In(_TASK* task, s8 start);
// Card_Page_Fade_In from the position already held; `n` is not read.
void Setup_Save_Replay_2nd(_TASK* task, s16 n);
// Back from a finished card screen to the page that opened this one: the
// mode menu from page 6, else the system-direction menu. Always 0; `id`
// is not read.
s32 Load_Replay_MC_Sub(_TASK* task, s16 id);
// The first available card position from `pos` (-1 counts as 0): `pos`
// or its pair, else pair by pair towards `dir` (8 on, 4 back) up to four
// times. Past either end it wraps by 8 while IO_Result is 0, else gives
// Menu_Cursor_X[1] back. -1 when none is available. Positions 0 and 1
// follow the card ports' connections; 2 to 7 are never available.
s8 Setup_Final_Cursor_Pos(s8 pos, s16 dir);
// Pages 19 and 20: a rule set saved to or loaded from the card, then back
// to the system-direction menu.
void Save_Direction(_TASK* task);
void Load_Direction(_TASK* task);
