#pragma once
// Services the game-flow scenes and the front end share.
#include "UlmSDK/common/types.h"

// The menu task is running; in training, only while its steps are 7 and 7.
s32 Check_Menu_Task();
