/*
 * Holds the zero-initialised globals through which the presentation's parts signal each other.
 */
#include "Source/Game/presentation/round_objects.h"

u8 Appear_Kv;
u8 win_pause_go;
u8 Pause_Hit_Marks;
s8 request_message;
s8 message_index;
s8 Event_Judge_Gals;
s8 Fade_Half_Flag;
