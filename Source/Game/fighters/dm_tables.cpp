/*
 * Builds the larger damage tables at compile time from short rules and exposes them through the
 * array references the header declares; the small tables are written out cell by cell. Each
 * builder starts from a zeroed struct, so a cell that no rule writes reads 0, and a later rule
 * replaces an earlier one. The accessors at the end bring values into range before they index: a
 * code, kind or animation outside its table gives zeros, while levels and stun groups are clamped.
 */
#include "Source/Game/fighters/dm_tables.h"

#include <initializer_list>

namespace {

using Row = PLW_ATTACK_SELECT;

// A C++ function cannot return a bare array, so the struct carries it out of the builder by value.
// Codes that no rule sets (0, 14, 15, 45 to 63 and 71 to 87) stay {0, 0, 0}, the same row
// dm_reaction_row gives for a code out of range.
struct ReactionTable {
    Row v[kReactionCodes] = {};
};

constexpr void put(ReactionTable& t, s16 code, s16 state, s16 anim, s16 data = 0) { t.v[code] = {state, anim, data}; }
// Codes from `first` on, one animation each.
constexpr void run(ReactionTable& t, s16 first, s16 state, std::initializer_list<s16> anims) {
    // The code goes up by one per animation and data stays 0: run(t, 32, 12, {8, 12, ...}) gives
    // code 32 animation 8 and code 33 animation 12, both in state 12.
    for (s16 a : anims) put(t, first++, state, a);
}

constexpr ReactionTable makeReactions() {
    ReactionTable t;
    run(t, 1, 1, {64});
    put(t, 2, 2, 64, 15);
    put(t, 3, 3, 64, 16);
    // Here the state equals the code and the animation starts at 0, so code 6 gives state 6 with
    // animation 2. States 4 to 7 are the ones process_damage can turn into normal states 31 to 34.
    for (s16 c = 4; c <= 7; ++c) put(t, c, c, static_cast<s16>(c - 4));
    put(t, 8, 8, 4, 17);
    put(t, 9, 9, 5, 17);
    put(t, 10, 10, 6, 18);
    put(t, 11, 11, 7);
    put(t, 12, 2, 71, 19);
    put(t, 13, 3, 72, 20);
    put(t, 16, 0, 67);
    run(t, 17, 24, {68, 69});
    // All these codes share damage state 25, which dm_25000 ends by a countdown and not by the
    // animation's frame type.
    for (s16 c = 19; c <= 31; ++c) put(t, c, 25, 70);
    run(t, 32, 12, {8, 12, 16, 20, 24, 28, 32});
    put(t, 39, 14, 36);
    put(t, 40, 21, 40);
    run(t, 41, 12, {44, 92, 82, 74});
    put(t, 64, 13, 48);
    put(t, 65, 15, 52);
    put(t, 66, 22, 56);
    run(t, 67, 13, {48, 86, 78});
    put(t, 70, 27, 60);
    put(t, 88, 17, 0);
    put(t, 89, 16, 1);
    run(t, 90, 18, {2, 8, 3});
    run(t, 93, 19, {4, 5});
    run(t, 95, 18, {6, 7});
    put(t, 97, 20, 9);
    put(t, 98, 23, 10);
    put(t, 99, 26, 11);
    run(t, 100, 18, {12, 13, 14, 8, 15, 19, 16, 17});
    put(t, 108, 28, 18);
    put(t, 109, 29, 8, 18);
    put(t, 110, 29, 9, 20);
    put(t, 111, 30, 4, 32);
    run(t, 112, 18, {33, 34});
    put(t, 114, 31, 17);
    return t;
}

constexpr ReactionTable kReactions = makeReactions();

struct DdTable {
    s16 v[kReactionCodes][4] = {};
};

constexpr void all(DdTable& t, s16 code, s16 to) {
    for (s16& e : t.v[code]) e = to;
}
constexpr void levels(DdTable& t, s16 code, s16 l0, s16 l1, s16 l2, s16 l3) {
    t.v[code][0] = l0;
    t.v[code][1] = l1;
    t.v[code][2] = l2;
    t.v[code][3] = l3;
}

constexpr DdTable makeDd() {
    DdTable t;
    // A code mapped to itself keeps its own reaction at each level.
    for (s16 c : {16, 17, 18, 70}) all(t, c, c);
    for (s16 c = 91; c <= 114; ++c) all(t, c, c);
    all(t, 19, 91);
    all(t, 88, 91);
    all(t, 89, 101);
    all(t, 90, 102);
    // Ground hits 32-41: a light blow leaves the fighter on its feet.
    constexpr s16 upper[10] = {100, 100, 0, 0, 36, 91, 96, 39, 40, 91};
    // Level 0 gives 17 and levels 1 to 3 share the entry of `upper`: code 36 reads upper[4], so
    // its row becomes {17, 36, 36, 36}.
    for (s16 c = 32; c <= 41; ++c) levels(t, c, 17, upper[c - 32], upper[c - 32], upper[c - 32]);
    // Codes 34 and 35 tell level 1 from levels 2 and 3, which `upper` cannot express; its zeros
    // there are placeholders. These two calls must stay after the loop, or the loop would write
    // the zeros over them.
    levels(t, 34, 17, 100, 94, 94);
    levels(t, 35, 17, 100, 95, 95);
    for (s16 c : {42, 67}) all(t, c, 103);
    for (s16 c : {43, 68}) all(t, c, 104);
    for (s16 c : {44, 69}) all(t, c, 105);
    levels(t, 64, 18, 91, 91, 91);
    levels(t, 65, 18, 65, 65, 65);
    levels(t, 66, 18, 66, 66, 66);
    return t;
}

constexpr DdTable kDd = makeDd();

struct StunTable {
    s16 v[9][4][16] = {};
};

constexpr StunTable makeStun() {
    constexpr s16 tiers[9][4] = {{150, 130, 110, 90},  {210, 190, 170, 150}, {180, 160, 140, 120},
                                 {240, 200, 160, 120}, {240, 200, 160, 120}, {270, 230, 190, 150},
                                 {240, 200, 160, 120}, {270, 230, 190, 150}, {240, 200, 160, 120}};
    // How often each tier appears in a row of 16, by strength.
    constexpr s16 counts[4][4] = {{2, 3, 5, 6}, {4, 4, 4, 4}, {6, 5, 3, 2}, {6, 5, 3, 2}};
    StunTable t;
    for (int g = 0; g < 9; ++g)
        for (int s = 0; s < 4; ++s) {
            // `at` runs on across the four tiers, so each row of `counts` must add up to 16 to
            // fill the row exactly. Group 0 at strength 0 becomes two 150s, three 130s, five 110s
            // and six 90s; at strength 2 the counts turn to 6, 5, 3, 2 and the long stuns become
            // the common ones.
            int at = 0;
            for (int k = 0; k < 4; ++k)
                for (int n = 0; n < counts[s][k]; ++n) t.v[g][s][at++] = tiers[g][k];
        }
    return t;
}

constexpr StunTable kStun = makeStun();

struct DsdTable {
    u8 v[64][8] = {};
};

// Seven weight columns share the value; the eighth stays 0.
constexpr DsdTable makeDsd(const u8 (&first)[64]) {
    DsdTable t;
    for (int i = 0; i < 64; ++i)
        for (int w = 0; w < 7; ++w) t.v[i][w] = first[i];
    return t;
}

// Each value names a row of kSteps, so it must stay within 0 to 63. Row 0 holds no pushes.
constexpr u8 kHitRows[64] = {1,  2,  3,  4, 5, 6, 6,  6,  9,  10, 11, 12, 13, 36, 14, 0,  1,  2,  3,  4,  5, 6,
                             6,  6,  9,  10, 11, 12, 13, 36, 7, 37, 1,  2,  3,  4,  5,  6,  6,  6,  9,  10, 11,
                             12, 13, 36, 8,  38, 63, 59, 1,  6, 61, 62, 58, 1,  53, 54, 28, 29, 32, 33, 34, 35};
// Differs from kHitRows in entries 14, 31, 50, 51 and 55 to 59. Entry 31, for example, picks row
// 37 for a hit but the empty row 0 for a guard.
constexpr u8 kGuardRows[64] = {1,  2,  3,  4,  5,  6,  6,  6,  9,  10, 11, 12, 13, 36, 12, 0,
                               1,  2,  3,  4,  5,  6,  6,  6,  9,  10, 11, 12, 13, 36, 7,  0,
                               1,  2,  3,  4,  5,  6,  6,  6,  9,  10, 11, 12, 13, 36, 8,  38,
                               63, 59, 16, 59, 61, 62, 58, 50, 55, 56, 30, 31, 32, 33, 34, 35};
constexpr DsdTable kHitDsd = makeDsd(kHitRows);
constexpr DsdTable kGuardDsd = makeDsd(kGuardRows);

struct StepTable {
    s8 v[64][32] = {};
};

// A row has room for 32 pushes; what the list does not fill stays 0.
constexpr void steps(StepTable& t, int row, std::initializer_list<s8> e) {
    int i = 0;
    for (s8 d : e) t.v[row][i++] = d;
}

constexpr StepTable makeSteps() {
    StepTable t;
    steps(t, 1, {3, 5, 6, 7, 6, 4, 1});
    steps(t, 2, {4, 7, 8, 9, 8, 6, 3, 2, 1});
    steps(t, 3, {4, 7, 9, 10, 11, 8, 6, 4, 1});
    steps(t, 4, {4, 7, 9, 10, 12, 9, 6, 5, 4, 3, 2, 1});
    steps(t, 5, {5, 8, 10, 11, 13, 10, 7, 6, 5, 4, 3, 2});
    steps(t, 6, {3, 4, 6, 7, 4, 3, 1});
    steps(t, 7, {3, 3, 4, 6, 8, 7, 4, 2, 1});
    steps(t, 8, {6, 9, 11, 12, 14, 11, 8, 7, 6, 5, 4, 3});
    steps(t, 9, {5, 7, 11, 6, 5, 4, 2});
    steps(t, 10, {7, 10, 15, 8, 5, 5, 4, 4, 2});
    steps(t, 11, {9, 12, 17, 9, 8, 7, 7, 6, 5, 4, 4, 2});
    steps(t, 12, {10, 14, 18, 12, 9, 8, 7, 6, 5, 5, 4, 2});
    steps(t, 13, {12, 11, 10, 10, 9, 9, 7, 6, 6, 5, 4, 3, 3, 2, 2, 1});
    steps(t, 14, {1, 1, 1});
    steps(t, 16, {12, 8, 6, 4, 3, 2, 1});
    steps(t, 28, {4, 6, 7, 8, 7, 4, 2, 1, 1});
    steps(t, 29, {4, 7, 8, 9, 8, 6, 3, 2, 1});
    steps(t, 30, {14, 10, 8, 6, 4, 2, 1, 1});
    steps(t, 31, {16, 12, 10, 8, 4, 3, 2, 1});
    steps(t, 32, {2, 4, 5, 6, 6, 5, 3, 1});
    steps(t, 33, {3, 5, 6, 7, 7, 6, 6, 4, 3, 1});
    steps(t, 34, {2, 3, 3, 3, 3, 3, 2, 1});
    steps(t, 35, {2, 2, 2, 2, 2});
    steps(t, 36, {9, 7, 6, 5, 4, 2, 1});
    // Negative entries push against the direction the positive rows use. Rows 61 and 62 start the
    // same way.
    steps(t, 37, {-26, -18, -12});
    steps(t, 38, {18, 14, 12, 10, 4, 3, 2, 1});
    steps(t, 50, {12, 11, 11, 10, 10, 9, 8, 7, 7, 6, 5, 4, 3, 2, 2, 1});
    steps(t, 53, {4, 6, 8, 9, 10, 7, 5, 4, 3, 2, 1, 1});
    steps(t, 54, {4, 7, 9, 10, 12, 9, 6, 5, 4, 3, 2, 1});
    steps(t, 55, {17, 13, 10, 8, 5, 4, 3, 2, 2, 1, 1});
    steps(t, 56, {19, 15, 11, 9, 8, 5, 4, 3, 3, 2, 1});
    // Three zeros come before the last push here, so a single zero entry does not prove that a row
    // is over.
    steps(t, 59, {21, 17, 12, 11, 11, 10, 10, 9, 9, 8, 7, 6, 5, 4, 2, 1, 0, 0, 0, 1});
    steps(t, 61, {-11, -7, -4, -3, -2, -2, -1, -1, 1});
    steps(t, 62, {-14, -9, -7, -6, -5, -4, -3, -3, -2, -1});
    steps(t, 63, {4, 3, 2, 1});
    return t;
}

constexpr StepTable kSteps = makeSteps();

struct AddYTable {
    s16 v[37][4] = {};
};

constexpr AddYTable makeAddY() {
    AddYTable t;
    for (int a : {1, 2, 3, 6, 8, 11, 12, 13, 14})
        for (s16& e : t.v[a]) e = 4;
    for (int a : {4, 5, 7, 9, 10, 15, 16})
        for (s16& e : t.v[a]) e = 2;
    for (s16& e : t.v[17]) e = 6;
    // Row 19 is the one row that depends on the level: 4, 6, 8, 8. Rows 0, 18 and 20 to 36 keep 0.
    t.v[19][0] = 4;
    t.v[19][1] = 6;
    t.v[19][2] = t.v[19][3] = 8;
    return t;
}

constexpr AddYTable kAddY = makeAddY();

struct TamaTable {
    s8 v[240] = {};
};

constexpr TamaTable makeTama() {
    TamaTable t;
    // Fill first, then override: a kind counts one hit unless the next loop lists it.
    for (s8& e : t.v) e = 1;
    for (int k : {36, 37, 38, 39, 159}) t.v[k] = 3;
    return t;
}

constexpr TamaTable kTama = makeTama();

constexpr PLW_ATTACK_SELECT kNoReaction{};

}  // namespace

// These references bind to constexpr objects, so they are usable before any dynamic initializer
// runs and cost no copy. The tables they name must be defined above them.
const PLW_ATTACK_SELECT (&dm_reaction_table)[kReactionCodes] = kReactions.v;
const s8 (&_dm_step_data)[64][32] = kSteps.v;
const s16 (&_buttobi_add_y_table)[37][4] = kAddY.v;
const s8 (&tama_select)[240] = kTama.v;
const s16 (&dd_convert)[kReactionCodes][4] = kDd.v;
const s16 (&kizetsu_timer_table)[9][4][16] = kStun.v;
const u8 (&_select_hit_dsd)[64][8] = kHitDsd.v;
const u8 (&_select_grd_dsd)[64][8] = kGuardDsd.v;

// A const array at namespace scope is private to its source file unless it was declared extern
// before, so these definitions rely on the declarations in dm_tables.h.
const s16 _guard_pause_table[2][4] = {{8, 11, 14, 16}, {12, 15, 18, 20}};
const s16 _damage_pause_table[4][4] = {{8, 12, 16, 32}, {8, 13, 18, 32}, {8, 11, 14, 18}, {4, 6, 8, 10}};
const s16 hok_table[8] = {1, 2, 3, 3, 4, 4, 5, 5};
const s16 dm17_to_nm23_change[20] = {35, 35, 35, 35, 35, 35, 35, 35, 35, 35,
                                     35, 35, 35, 35, 35, 35, 35, 35, 35, 35};

const s16 _buttobi_time_table[35][4] = {
    {22, 26, 30, 34}, {8, 10, 12, 14},  {10, 12, 14, 16}, {24, 28, 32, 36}, {12, 16, 20, 24}, {18, 22, 26, 30},
    {28, 32, 36, 40}, {28, 32, 36, 40}, {24, 28, 32, 36}, {12, 16, 20, 24}, {8, 12, 16, 20},  {12, 14, 16, 18},
    {24, 28, 32, 36}, {10, 12, 14, 16}, {14, 16, 18, 20}, {24, 28, 32, 36}, {24, 28, 32, 36}, {48, 56, 64, 72},
    {16, 18, 20, 22}, {24, 28, 32, 36}, {2, 4, 6, 8},     {2, 4, 6, 8},     {18, 20, 22, 24}, {18, 20, 22, 24},
    {20, 22, 24, 26}, {30, 32, 34, 36}, {6, 8, 10, 12},   {12, 14, 16, 18}, {14, 16, 18, 20}, {2, 4, 6, 8},
    {8, 10, 12, 14},  {8, 10, 12, 14},  {32, 34, 36, 38}, {12, 14, 16, 18}, {28, 30, 32, 34}};
const s16 sky_dm_zuru_ix[8] = {1, 2, 3, 5, 7, 10, 15, 15};
// One row per level of 16 steps; the empty braces make the last row all zeros.
const s16 sky_dm_zuru_table[4][16] = {
    {0, 161, 121, 91, 61, 41, 21, 11, 7, 3, 1, 1, 1, 1, 1, 1},
    {0, 241, 201, 161, 121, 81, 41, 21, 9, 3, 1, 1, 1, 1, 1, 1},
    {0, 321, 281, 241, 201, 171, 141, 111, 81, 61, 41, 21, 11, 7, 5, 3},
    {}};
const s16 oki_select_table2[4] = {13, 12, 12, 13};
const s16 dir32_guard_air[32] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                                 4, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 1, 1, 1, 0, 0};
const s16 ris_data_table[4][4] = {{0, 19, 23, 27}, {0, 15, 18, 21}, {0, 12, 14, 16}, {0, 8, 10, 18}};

const PLW_ATTACK_SELECT& dm_reaction_row(s16 code) {
    // kNoReaction has static storage, so the returned reference stays valid after the call.
    return code >= 0 && code < kReactionCodes ? dm_reaction_table[code] : kNoReaction;
}

s16 dm_level(s16 level) { return level < 0 ? 0 : level > 3 ? 3 : level; }

s16 dd_convert_code(s16 code, s16 level) {
    return code >= 0 && code < kReactionCodes ? dd_convert[code][dm_level(level)] : 0;
}

s16 tama_select_count(s16 kind) { return kind >= 0 && kind < 240 ? tama_select[kind] : 0; }

s16 kizetsu_time(u8 kow, s16 draw) {
    // kow splits into a group (kow / 8, held to 8) and a strength from 0 to 3 (the low three bits
    // halved); draw wraps at 16. With kow 13 and draw 23 that is group 1, strength 2, column 7:
    // the first six columns hold 210, the next five 190, so the result is 190.
    const int group = kow / 8 > 8 ? 8 : kow / 8;
    return kizetsu_timer_table[group][(kow & 7) / 2][draw & 15];
}

s16 buttobi_time(s16 char_ix, s16 level) {
    // The level is clamped but the animation is not: animation 2 at level 5 reads level 3 and
    // gives 16, while animation 35 gives 0.
    return char_ix >= 0 && char_ix < 35 ? _buttobi_time_table[char_ix][dm_level(level)] : 0;
}

s16 buttobi_add_y(s16 char_ix, s16 level) {
    // This table has two rows more than the flight times, so animations 35 and 36 are in range
    // here although buttobi_time answers 0 for them.
    return char_ix >= 0 && char_ix < 37 ? _buttobi_add_y_table[char_ix][dm_level(level)] : 0;
}
