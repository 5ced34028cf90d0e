#pragma once
// Setting up and restarting command slots.
#include "UlmSDK/common/types.h"

struct WORK;

// A command descriptor: 12 header words, then steps of four words
// {w_type, w_int, count, w_lvr}, ended by the word 28.
constexpr s32 kCommandHeaderWords = 12;
constexpr s32 kCommandStepWords = 4;

// The side's command list for the character of plw[side] (pl_CMD when
// its cmd_sel is set); null for a character outside the tables.
const s16* const* command_list(s16 side);

// Loads the headers of every slot the fighter's character uses and
// disables the others (and those the start-up check refused).
void waza_compel_all_init(WORK* wk);
// Loads a descriptor's header into the fighter's slot, the parry slots
// with the rule option's lifetime.
void cmd_data_set(WORK* wk, s16 slot, const s16* desc);

// Loads the first step of list[slot] into the side's slot record (to run
// from the next frame) and clears the slot's flag; a disabled slot stays
// disabled and a slot outside 0-55 is left alone.
void waza_compel_init(s16 side, s16 slot, const s16* const* list);
// The same with the side's own list: a reader consumed the recognised
// command.
void waza_flag_clear_only_1(s16 side, s16 slot);
// Every live slot starts its steps over on the next frame; raised flags
// keep counting down.
void waza_compel_all_init2(WORK* wk);
// The dashes (slots 0 and 1) and the high jump (slot 2) start over.
void dash_flag_clear(s16 side);
void hi_jump_flag_clear(s16 side);
