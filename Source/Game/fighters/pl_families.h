#pragma once
// The damage and throw families of a fighter's states. Until the throws
// exist a throw is let go at once.
#include "Source/Game/fighters/dm_motion.h"
#include "Source/Game/fighters/pl_damage.h"
#include "UlmSDK/common/types.h"

struct WORK;

void Player_catch(WORK* wk);
void Player_caught(WORK* wk);
// Takes a throw's pending damage over; throws deal none yet.
void subtract_cu_vital(WORK* wk);
