#include "Source/Game/frontend/name_input.h"

s32 Name_Input(s16) { return 1; }
