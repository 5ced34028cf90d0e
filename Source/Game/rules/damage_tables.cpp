/*
 * Builds most of the damage, stun, combo and score tables at compile time and binds them to the
 * array references the header declares. Each builder fills a struct that wraps an array, because a
 * function cannot return a bare array. kRows holds pointers into kKoa and the three power curves
 * instead of copies, so those must be defined above it and keep static storage.
 */
#include "Source/Game/rules/damage_tables.h"

namespace {

struct Powers {
    u16 v[256];
};
constexpr Powers makePowers() {
    Powers t{};
    // Entry 199 is 995, and the flat 999 starts at entry 200.
    for (int i = 0; i < 256; ++i) t.v[i] = static_cast<u16>(i < 200 ? 5 * i : 999);
    // Must follow the loop, which has just written 900 here.
    t.v[180] = 800;
    return t;
}
constexpr Powers kPowers = makePowers();

// Character 0's, 1's, 2's and 6's rows; every other character has the common one.
constexpr u8 kPiyoCommon[16] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 24, 25, 29, 31};
constexpr u8 kPiyoOwn[4][16] = {
    {0, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32},
    {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 24, 27, 29, 31},
    {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 28, 32, 36, 40, 50},
    {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 24, 28, 30, 40},
};
struct Piyo {
    u8 v[20][16];
};
constexpr Piyo makePiyo() {
    Piyo t{};
    for (int c = 0; c < 20; ++c) {
        // Characters 0 to 2 use the own row of their number and character 6 uses own row 3; -1
        // selects the common row.
        const int own = c < 3 ? c : c == 6 ? 3 : -1;
        for (int k = 0; k < 16; ++k) t.v[c][k] = own < 0 ? kPiyoCommon[k] : kPiyoOwn[own][k];
    }
    return t;
}
constexpr Piyo kPiyo = makePiyo();

struct Weights {
    s16 w[36];
};
// Group 0 by strength, groups 1 to 7 one weight each, group 8 its light hit only.
constexpr Weights weights(const s16 (&g0)[4], const s16 (&rest)[7]) {
    Weights t{};
    for (int s = 0; s < 4; ++s) t.w[s] = g0[s];
    // Group g fills cells 4g to 4g + 3 with one value, so rest[2] lands in w[12] to w[15].
    for (int g = 1; g < 8; ++g)
        for (int s = 0; s < 4; ++s) t.w[g * 4 + s] = rest[g - 1];
    // w[33] to w[35] keep the zero of the initialiser.
    t.w[32] = 256;
    return t;
}
constexpr Weights kKoa[11] = {
    weights({1536, 256, 256, 256}, {1024, 256, 768, 512, 768, 1024, 1280}),
    weights({256, 1280, 256, 256}, {1024, 256, 768, 512, 768, 1024, 1280}),
    weights({256, 256, 1024, 1536}, {1024, 256, 768, 512, 768, 1024, 1280}),
    weights({256, 512, 768, 768}, {256, 512, 768, 512, 768, 1024, 1280}),
    weights({256, 512, 768, 768}, {1024, 1024, 1280, 512, 768, 1024, 1280}),
    weights({256, 512, 768, 768}, {1024, 512, 256, 512, 768, 1024, 1280}),
    weights({0, 256, 512, 512}, {1024, 768, 1280, 256, 512, 1024, 1280}),
    weights({0, 256, 512, 512}, {1024, 768, 1280, 512, 256, 1024, 1280}),
    weights({0, 256, 512, 512}, {1024, 768, 1280, 512, 768, 256, 1280}),
    weights({0, 256, 512, 512}, {1024, 768, 1280, 512, 768, 1024, 256}),
    weights({0, 256, 512, 512}, {1024, 768, 1280, 256, 512, 1024, 1280}),
};

// Entry 0 is 32/32, full damage. At entry 16 the three curves have fallen to 16/32, 10/32 and
// 5/32.
constexpr u16 power_down_32_ooo_08[32] = {32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                                          16, 15, 14, 14, 13, 13, 12, 12, 11, 11, 10, 10, 9,  9,  8,  8};
constexpr u16 power_down_32_Oo__08[32] = {32, 30, 28, 26, 24, 22, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11,
                                          10, 10, 9,  9,  8,  8,  7,  7,  7,  6,  6,  6,  5,  5,  5,  5};
constexpr u16 power_down_32_O___01[32] = {32, 31, 30, 28, 26, 24, 21, 18, 15, 13, 11, 10, 9, 8, 7, 6,
                                          5,  4,  3,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1, 1, 1, 1};

struct Rows {
    const s16* koa[33];
    const u16* pow[33];
    const u16* sa3[33];
};
// Weight tables: entries 0 and 1 one each, 2-3 one, then one for every
// four entries, 32 the last; the light attacks (entries below 16) scale
// more gently than the heavier kinds.
constexpr Rows makeRows() {
    Rows t{};
    for (int e = 0; e < 33; ++e) {
        // Entries 4-7 take row 3, 8-11 row 4, and so on up to 28-31 with row 9; entry 32 has row
        // 10 to itself.
        t.koa[e] = kKoa[e < 2 ? e : e < 4 ? 2 : e < 32 ? 2 + e / 4 : 10].w;
        t.pow[e] = e < 16 ? power_down_32_ooo_08 : power_down_32_Oo__08;
        t.sa3[e] = power_down_32_O___01;
    }
    return t;
}
constexpr Rows kRows = makeRows();

struct ScoreIndex {
    s16 v[17][2];
};
constexpr ScoreIndex makeScoreIndex() {
    ScoreIndex t{};
    for (int i = 0; i < 17; ++i) {
        // Thresholds run from 61 to 1021. Damage 60 stops at row 0 (index 1) and 61 at row 1
        // (index 2).
        t.v[i][0] = static_cast<s16>(61 + 60 * i);
        t.v[i][1] = static_cast<s16>(i + 1);
    }
    return t;
}
constexpr ScoreIndex kScoreIndex = makeScoreIndex();

}  // namespace

const u16 (&Power_Data)[256] = kPowers.v;
const s8 Pow_Control_Data_1[8] = {90, 95, 98, 100, 103, 106, 109, 112};
const u8 (&_add_piyo_gauge)[20][16] = kPiyo.v;
const s16* const (&_exchange_koa)[33] = kRows.koa;
const u16* const (&_exchange_pow)[33] = kRows.pow;
const u16* const (&_exchange_pow_pl03_sa3)[33] = kRows.sa3;
const s16 (&rsix_r_table)[17][2] = kScoreIndex.v;
// Not in rising order: index 18 falls back to 3500. rsix_r_table yields indices 1 to 17, so the
// last three entries are not reached through it.
const s32 Score_Data[21] = {0,    100,  200,  300,  400,  500,  1000, 1500, 2000,  2500, 3000,
                            4000, 5000, 6000, 7000, 8000, 9000, 10000, 3500, 12000, 14000};
