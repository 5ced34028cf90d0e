#include "Source/Game/frontend/mode_state.h"

s8 Decide_ID;
s8 EM_id;
