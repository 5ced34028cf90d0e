#pragma once
// The damage and throw families of a fighter's states; nothing enters
// them yet, so they do nothing.
#include "UlmSDK/common/types.h"

struct WORK;

void Player_damage(WORK* wk);
void Player_catch(WORK* wk);
void Player_caught(WORK* wk);
// 1 when a knocked-out fighter collapses; nobody is knocked out yet.
s32 setup_kuzureochi(WORK* wk);
