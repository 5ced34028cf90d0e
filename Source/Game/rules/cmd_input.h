#pragma once
// A fighter's command input: the command work, the recogniser and the
// word a fighter's frame takes. Until the recogniser exists the word is
// kept and no command is recognised.
#include "UlmSDK/common/types.h"

struct WORK;

// Points the fighter at its side's command work.
void cmd_init(WORK* wk);
// Advances the side's command slots with this frame's word.
void waza_check(WORK* wk);
// The same without advancing them (the super-art freeze).
void key_thru(WORK* wk);
// The side's word cut to its 12 bits.
u16 processed_lvbt(u16 word);
