#pragma once
// The fight presentation's objects and state that the round manager
// starts and waits on: entrances, round call, messages, victory marks,
// tally lines and the special challenger's entrance.
#include "UlmSDK/common/types.h"
#include "Source/Game/presentation/center_messages.h"
#include "Source/Game/presentation/challenger.h"
#include "Source/Game/presentation/round_call.h"
#include "Source/Game/presentation/tally_displays.h"

struct WORK;

// The special challenger's entrance flag; the win poses' flags.
extern u8 Appear_Kv;
extern u8 win_pause_go;
// Cleared at each round start; set during a special knockout finish.
extern u8 Pause_Hit_Marks;
// The centre message: its request (cleared when shown) and kind.
extern s8 request_message;
extern s8 message_index;
// The judges' display counts it back to 0; -1 while no judges' display
// is asked for.
extern s8 Event_Judge_Gals;
// The message objects' half fade.
extern s8 Fade_Half_Flag;

// A tally label.
void effect_76_init(s16 slot);
// A scene command: kind 6 requests sound `param` after `delay` frames,
// kind 10 shows the product logo.
void effect_58_init(s16 kind, s16 delay, s16 param);
// The bonus stages' objects: the step record, the computer's level, the
// start and result objects (they set Next_Step when done; 0, or -1 when
// the pool is full) and the difficulty letters.
void bbbs_com_initialize();
s16 makeup_bonus_game_level(s16 side);
void effect_J2_init(s16 level);
