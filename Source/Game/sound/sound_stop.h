#pragma once
// Effect-voice stops and the menus' decide sound.
#include "UlmSDK/common/types.h"

// Every sound effect stops (the music plays on).
void spu_all_off();
// The decide, cancel and refusal sound of the menus.
void SE_selected();
