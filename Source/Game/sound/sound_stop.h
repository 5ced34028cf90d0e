#pragma once
// Effect-voice stops and the menus' decide sound.
#include "UlmSDK/common/types.h"

// Every sound effect and echo stops (the music plays on); nothing is sent
// while the driver link is down.
void spu_all_off();
void SE_All_Off();
// The decide, cancel and refusal sound of the menus.
void SE_selected();
