#include "Source/Game/flow/Game.h"

u16 Game_timer;
