#pragma once
// The fight presentation's objects and state that the round manager
// starts and waits on: entrances, round call, messages, victory marks,
// tally lines and the special challenger's entrance.
#include "UlmSDK/common/types.h"

struct WORK;

// Fighters whose entrance has finished.
extern s16 Appear_end;
// The special challenger's entrance flag; the win poses' flags.
extern u8 Appear_Kv;
extern u8 win_pause_go;
// Cleared at each round start; set during a special knockout finish.
extern u8 Pause_Hit_Marks;
// The centre message: its request (cleared when shown) and kind.
extern s8 request_message;
extern s8 message_index;
// The judges' display counts it back to 0.
extern u8 Event_Judge_Gals;
// The message objects' half fade.
extern s8 Fade_Half_Flag;

// Clears the entrance state before a round.
void appear_work_clear();
// The message server of a round; 0, or -1 when the pool is full. Until the
// messages and judges are drawn it ends each request at once and clears
// Event_Judge_Gals; it ends with Suicide[0].
s16 effect_84_init();
void effect_84_move(WORK* wk);
// The round call, which sets Next_Step when the fight may begin.
void effect_B2_init();
// A victory mark showing win_type[side][slot].
void effect_92_init(s16 side, s16 slot);
// A tally value line at widget slot `slot`; it acts on its slot's Order
// command and clears its Order_Dir when the action is done.
// The line is in place at once; it ends with Suicide[2].
void effect_G0_init(s16 slot, s16 delay, u32 value, s16 line);
void effect_G0_move(WORK* wk);
// A tally label.
void effect_76_init(s16 slot);
// The special challenger's entrance.
void effect_81_init(s16 timer);
// A scene command: kind 6 requests sound `param` after `delay` frames,
// kind 10 shows the product logo.
void effect_58_init(s16 kind, s16 delay, s16 param);
// The bonus stages' objects: the step record, the computer's level, the
// start and result objects (they set Next_Step when done; 0, or -1 when
// the pool is full) and the difficulty letters.
void bbbs_com_initialize();
s16 makeup_bonus_game_level(s16 side);
// The notices report `timer` frames on and end; the scenery kinds 0-4
// take no work.
s16 effect_35_init(s16 timer, s16 kind);
void effect_35_move(WORK* wk);
void effect_J2_init(s16 level);
