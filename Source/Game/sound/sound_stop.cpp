#include "Source/Game/sound/sound_stop.h"

// The effect voices are not there yet: nothing plays, so nothing to stop.
void spu_all_off() {}
void SE_All_Off() {}
void SE_selected() {}
