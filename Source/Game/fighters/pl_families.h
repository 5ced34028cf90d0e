#pragma once
// The damage and throw families of a fighter's states. Until their states
// exist a hit is taken over and a throw let go at once.
#include "UlmSDK/common/types.h"

struct WORK;

void Player_damage(WORK* wk);
void Player_catch(WORK* wk);
void Player_caught(WORK* wk);
// Takes a throw's pending damage over; throws deal none yet.
void subtract_cu_vital(WORK* wk);
// 1 when a knocked-out fighter collapses; nobody is knocked out yet.
s32 setup_kuzureochi(WORK* wk);
