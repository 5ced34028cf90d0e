#pragma once
// Restarting command slots.
#include "UlmSDK/common/types.h"

// A command descriptor: 12 header words, then steps of four words
// {w_type, w_int, count, w_lvr}, ended by the word 28.
constexpr s32 kCommandHeaderWords = 12;
constexpr s32 kCommandStepWords = 4;

// Per character the 56 descriptor addresses of each of the two lists; a
// side reads pl_CMD when its cmd_sel is non-zero. Null until the
// characters' command tables are built.
extern const s16* const* pl_cmd[20];
extern const s16* const* pl_CMD[20];

// Loads the first step of list[slot] into the side's slot record (to run
// from the next frame) and clears the slot's flag.
void waza_compel_init(s16 side, s16 slot, const s16* const* list);
// The same with the side's own list for the character of plw[side]: a
// reader consumed the recognised command.
void waza_flag_clear_only_1(s16 side, s16 slot);
