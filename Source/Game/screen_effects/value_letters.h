#pragma once
// The menu value letters: button-configuration labels and assignments (23),
// screen-adjust values (63), option values from the working copy (64) and
// the music-test line (A8). 23, 63 and 64 lay their value out again on every
// WAIT step, so the shown value follows the setting while they rest.
#include "UlmSDK/common/types.h"

struct WORK;

extern const char* const Letter_Data_23[4][12];
extern const char* const Letter_Data_63[3][21];
extern const char* const Letter_Data_64[16][16];
// By soundtrack set: the two help lines, then the 67 track titles.
constexpr s16 kTrackTitles = 67;
extern const char* const* const Letter_Data_A8[2];
extern const s16 Slide_Pos_Data_23[22][2];
extern const s16 Slide_Pos_Data_63[5][2];
extern const s16 Slide_Pos_Data_64[18][2];
extern const s16 Pos_Data_A8[4][2];

// Each returns 0, or -1 when no work was taken (a full pool, or an argument
// outside its table, which is logged).
s32 effect_23_init(s16 id, s16 dir_old, s16 sync_bg, s16 master_player, s16 letter_type,
                   s16 cursor_index, s16 char_offset, s16 pos_index, s16 type);
s32 effect_63_init(s16 dir_old, s16 sync_bg, s16 master_player, s16 letter_type, s16 cursor_index);
s32 effect_64_init(s16 dir_old, s16 sync_bg, s16 master_player, s16 letter_type, s16 cursor_index,
                   s16 char_offset, s16 pos_index, s16 convert_id, s16 convert_id2);
s32 effect_A8_init(s16 id, s16 dir_old, s16 sync_bg, s16 master_player, s16 cursor_index,
                   s16 char_ix, s16 pos_index);
void effect_23_move(WORK* wk);
void effect_63_move(WORK* wk);
void effect_64_move(WORK* wk);
void effect_A8_move(WORK* wk);
