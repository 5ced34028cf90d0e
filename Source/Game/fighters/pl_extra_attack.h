#pragma once
// The characters' own attack states 16-33: one dispatcher per character.
// The special moves do not exist yet: a state plays its row's animation of
// table 5 and the animation ends the move.
#include "UlmSDK/common/types.h"

struct WORK;

using ExtraAttack = void (*)(WORK*);
extern const ExtraAttack plxx_extra_attack_table[20];
