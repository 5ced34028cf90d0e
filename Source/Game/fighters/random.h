#pragma once
// The random streams: fixed tables read through wrapping indices, so that a
// replay restores every choice of a fight from the indices alone.
#include <array>

#include "UlmSDK/common/types.h"

extern s16 Random_ix16;
extern s16 Random_ix32;
extern s16 Random_ix16_ex;
extern s16 Random_ix32_ex;
extern s16 Random_ix16_com;
extern s16 Random_ix32_com;
extern s16 Random_ix16_ex_com;
extern s16 Random_ix32_ex_com;
extern s16 Random_ix16_bg;

// Each value of the 16 and 32 tables occurs four times; the ex tables are permutations.
extern const std::array<s16, 64> random_tbl_16;
extern const std::array<s16, 128> random_tbl_32;
extern const std::array<s16, 16> random_tbl_16_ex;
extern const std::array<s16, 32> random_tbl_32_ex;
// The same tables with their groups of sixteen in reverse order.
extern const std::array<s16, 64> random_tbl_16_com;
extern const std::array<s16, 128> random_tbl_32_com;
extern const std::array<s16, 16> random_tbl_16_ex_com;
extern const std::array<s16, 32> random_tbl_32_ex_com;
extern const std::array<s16, 64> random_tbl_16_bg;

// Advance the stream's index, then read the table there.
s16 random_16();
s16 random_32();
s16 random_16_ex();
s16 random_32_ex();
s16 random_16_bg();

// The computer's streams: the base streams in normal play, their own tables
// while a replay is recorded or played back (Play_Mode non-zero).
s16 random_16_com();
s16 random_32_com();
s16 random_16_ex_com();
s16 random_32_ex_com();
