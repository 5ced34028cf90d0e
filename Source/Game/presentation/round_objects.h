#pragma once
// The presentation's state that the round manager, the fighters and the
// presentation's objects share: the special challenger's and poses' flags, the
// centre message's request, the judges still to raise, the messages' half
// fade; and the object still to be written (the tally label). The written
// objects have headers of their own.
// The scene commands (effect_58_init) are the screen effects' own.
#include "Source/Game/screen_effects/eff58.h"
#include "UlmSDK/common/types.h"

struct WORK;

// The special challenger's entrance flag; the win poses' flags.
extern u8 Appear_Kv;
extern u8 win_pause_go;
// Cleared at each round start; set during a special knockout finish.
extern u8 Pause_Hit_Marks;
// The centre message: its request (cleared when shown) and kind.
extern s8 request_message;
extern s8 message_index;
// The judges still to raise their panels: 0 while they wait; the round
// manager sets the count when they may raise, each judge lowers it by one
// when it has shown its panel, and the manager waits for 0. The manager
// sets -1 when the round's win messages are over: the judged round's
// poses and character 6's companion wait for that.
extern s8 Event_Judge_Gals;
// The message objects' half fade.
extern s8 Fade_Half_Flag;

