#include "Source/Game/presentation/round_objects.h"

#include "Source/Game/flow/Manage.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/stages/bg_center.h"

u8 Appear_Kv;
u8 win_pause_go;
u8 Pause_Hit_Marks;
s8 request_message;
s8 message_index;
s8 Event_Judge_Gals;
s8 Fade_Half_Flag;

void effect_76_init(s16) {}
void effect_58_init(s16, s16, s16) {}

void bbbs_com_initialize() { bbbs_com_reset(); }
s16 makeup_bonus_game_level(s16) { return 0; }
void effect_J2_init(s16) {}
