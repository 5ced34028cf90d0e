#include "Source/Game/sound/sound_se.h"

void Sound_SE(s16) {}
