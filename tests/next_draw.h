#pragma once
// Sets a random stream so that its next draw gives a value: the computer's
// draws in normal play come from the base streams.
#include <gtest/gtest.h>

#include <array>

#include "Source/Game/fighters/random.h"

template <size_t N>
void nextDraw(s16& ix, const std::array<s16, N>& table, s16 value) {
    for (size_t k = 0; k < N; ++k) {
        if (table[k] == value) {
            ix = static_cast<s16>((k + N - 1) % N);  // the stream advances, then reads
            return;
        }
    }
    FAIL() << "no " << value << " in the table";
}
inline void next16(s16 v) { nextDraw(Random_ix16, random_tbl_16, v); }
inline void next32(s16 v) { nextDraw(Random_ix32, random_tbl_32, v); }
inline void next16ex(s16 v) { nextDraw(Random_ix16_ex, random_tbl_16_ex, v); }
inline void next32ex(s16 v) { nextDraw(Random_ix32_ex, random_tbl_32_ex, v); }
