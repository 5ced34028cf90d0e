#pragma once
// The normal (neutral) family of a fighter's states. Until its states
// exist the fighter stands: state 0 plays the standing animation and, at
// a round's start, ends the entrance at once.
#include "UlmSDK/common/types.h"

struct WORK;

void Player_normal(WORK* wk);
// The entrance as the normal family ends it: at once.
void appear_player(WORK* wk);
