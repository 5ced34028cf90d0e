#pragma once
// Effect-voice stops and the menus' sounds.
#include "UlmSDK/common/types.h"

// Every sound effect and echo stops (the music plays on); nothing is sent
// while the driver link is down.
void spu_all_off();
void SE_All_Off();
// The menus' cursor and their decide, cancel and refusal sound.
void SE_cursor_move();
void SE_selected();
// The cursor of the left/right setting pages, and their decide sound.
void SE_dir_cursor_move();
void SE_dir_selected();
