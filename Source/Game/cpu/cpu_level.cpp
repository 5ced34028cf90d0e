/*
 * Counts how many thresholds Control_Time has passed to get the computer opponent's level, then
 * uses that level to look up delays, a throw-answer chance, and watch and wait times. The table
 * lookups at the end share one path: a threshold count, the overrides of cpu_adjusted_level, the
 * difficulty shift and clamp of emLevelRemake, then a table index, usually with a random draw for
 * the column. The large speed tables are built at compile time from a few given rows. Lv is shared
 * state that the lookups leave behind, except for Select_Reflection_Time.
 */
#include "Source/Game/cpu/cpu_level.h"

#include <array>
#include <initializer_list>

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"

// Only entry 0 is read here: it is added to the eighteen-threshold count before the overrides and
// the clamp.
u8 CC_Value[2];

// A higher row among 0 to 7 has lower thresholds, so the same clock gives a higher level: at 700,
// row 0 counts 6 and row 6 counts 14. Thresholds must rise along a row, because counting stops at
// the first one not exceeded.
const u16 Level_18_Data[9][17] = {
    {421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991, 1036, 1081, 1126, 1171},
    {331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991, 1036, 1081},
    {241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991},
    {196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946},
    {151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901},
    {106, 151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856},
    {61, 106, 151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811},
    // Ends in 0: a clock above 721 counts all seventeen thresholds.
    {16, 61, 106, 151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 0},
    {241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991},
};

const u16 Level_10_Data[9] = {561, 621, 681, 741, 801, 861, 921, 981, 1041};

// At a clock of 700 from entry 0 the count is 3 (561, 621, 681); at exactly 681 it is 2. A start
// below 0 or above 8 gives 0.
s16 Setup_Lv10(s16 xx) {
    s16 i = 0;
    // Callers pass 0; a later start only shortens the count.
    while (xx >= 0 && xx + i < 9 && Control_Time > Level_10_Data[xx + i]) ++i;
    return i;
}

const u16 Level_04_Data[3] = {631, 751, 871};
const u16 Level_08_Data[3][7] = {
    {541, 601, 661, 721, 781, 841, 901},
    {571, 631, 691, 751, 811, 871, 931},
    {571, 631, 691, 751, 811, 871, 931},
};

namespace {

s16 count_over(const u16* thresholds, s16 n) {
    s16 i = 0;
    while (i < n && Control_Time > thresholds[i]) ++i;
    return i;
}

// Where the given rows of a block are, with levels between two of them
// drawn on the straight line between, entry by entry, rounded down.
template <typename T>
using Row = std::array<T, 32>;

// Expands value and count pairs into 32 entries, so a value's count is its weight out of 32 in a
// uniform draw. The counts should add up to 32: a shorter list leaves zeros at the end, and a
// longer one fails to compile in a constant.
template <typename T>
constexpr Row<T> runs(std::initializer_list<std::array<s32, 2>> value_count) {
    Row<T> row{};
    size_t i = 0;
    for (const auto& [value, count] : value_count) {
        for (s32 k = 0; k < count; ++k) row[i++] = static_cast<T>(value);
    }
    return row;
}

struct Given {
    s32 level;
    Row<s8> row;
};
using Block = std::array<Row<s8>, 20>;

// The given levels must ascend, starting at 0 and ending at 19, or the uncovered levels stay all
// zero. On the first entry the span is 0, but the inner loop is then empty, so nothing is divided
// by it.
constexpr Block interpolate(std::initializer_list<Given> given) {
    Block block{};
    Given prev = *given.begin();
    for (const Given& g : given) {
        block[g.level] = g.row;
        const s32 span = g.level - prev.level;
        for (s32 l = prev.level + 1; l < g.level; ++l) {
            for (size_t r = 0; r < 32; ++r) {
                // Every entry is 0 or more, so the division rounds down.
                const s32 a = prev.row[r], b = g.row[r];
                // Entry 0 of kComboShared goes from 4 at level 0 to 2 at level 5, so level 1 gets
                // (4 * 5 - 2 * 1) / 5 = 18 / 5 = 3.
                block[l][r] = static_cast<s8>((a * span + (b - a) * (l - prev.level)) / span);
            }
        }
        prev = g;
    }
    return block;
}

constexpr Row<s8> kAllOnes = runs<s8>({{1, 32}});
constexpr Row<s8> kAllZeros = runs<s8>({{0, 32}});

constexpr Block kComboShared = interpolate({
    {0, runs<s8>({{4, 2}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 4}, {12, 2}})},
    {5, runs<s8>({{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}})},
    {10, runs<s8>({{1, 10}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 2}})},
    {15, runs<s8>({{1, 20}, {2, 6}, {3, 4}, {4, 2}})},
    {19, runs<s8>({{1, 29}, {2, 1}, {3, 1}, {4, 1}})},
});
constexpr Block kCombo0 = interpolate({
    {0, runs<s8>({{1, 8}, {2, 8}, {4, 8}, {6, 8}})},
    {10, runs<s8>({{1, 20}, {2, 8}, {4, 4}})},
    {15, kAllOnes},
    {19, kAllOnes},
});
// The boss and the challenger read it too.
constexpr Block kCombo17 = interpolate({
    {0, runs<s8>({{1, 24}, {2, 6}, {4, 2}})},
    {8, kAllOnes},
    {19, kAllOnes},
});

constexpr Block combo14() {
    Block block = kComboShared;
    for (s32 l = 0; l < 20; ++l) {
        // Level 4 keeps the shared row, whose entries reach 9, while the other levels are capped
        // at 4.
        if (l == 4) continue;
        for (s8& v : block[l]) v = v > 4 ? 4 : v;
    }
    // Capping alone would leave 3 in the first two entries of level 1; this row has it in the
    // first only.
    block[1] = runs<s8>({{3, 1}, {4, 31}});
    return block;
}

constexpr Block kReflectionShared = interpolate({
    {0, runs<s8>({{0, 5}, {7, 4}, {10, 6}, {11, 3}, {12, 10}, {13, 1}, {16, 1}, {17, 1}, {18, 1}})},
    {5, runs<s8>({{0, 5}, {3, 4}, {5, 3}, {7, 7}, {10, 6}, {11, 3}, {12, 2}, {13, 1}, {14, 1}})},
    {10, runs<s8>({{0, 13}, {3, 2}, {5, 7}, {7, 7}, {10, 2}, {14, 1}})},
    {15, runs<s8>({{0, 20}, {3, 3}, {5, 6}, {7, 2}, {13, 1}})},
    {19, runs<s8>({{0, 28}, {3, 2}, {5, 1}, {7, 1}})},
});
constexpr Block kReflection17 = interpolate({
    {0, runs<s8>({{0, 20}, {1, 1}, {3, 3}, {5, 3}, {7, 4}, {9, 1}})},
    {10, runs<s8>({{0, 28}, {1, 1}, {3, 2}, {7, 1}})},
    {17, kAllZeros},
    {19, kAllZeros},
});

// The shared rows capped by a ceiling falling from 13 at level 0 to 7 at
// level 19, whose row is its own.
constexpr Block reflection0() {
    Block block = kReflectionShared;
    for (s32 l = 0; l < 20; ++l) {
        // Integer division steps the ceiling down: level 10 gives (247 - 60) / 19 = 9.
        const s8 cap = static_cast<s8>((13 * 19 - 6 * l) / 19);
        for (s8& v : block[l]) v = v > cap ? cap : v;
    }
    block[19] = runs<s8>({{0, 31}, {7, 1}});
    return block;
}

// The array is wrapped in a struct because a function cannot return a bare array; the public names
// are references to v.
struct SpeedTable {
    s8 v[20][20][32];
};

// A character without a block of its own gets a copy of the shared one, so every character index
// from 0 to 19 is filled.
constexpr SpeedTable by_character(const Block& shared, std::initializer_list<std::pair<s32, Block>> own) {
    SpeedTable t{};
    for (s32 pl = 0; pl < 20; ++pl) {
        const Block* b = &shared;
        for (const auto& [who, block] : own) {
            if (who == pl) b = &block;
        }
        for (s32 l = 0; l < 20; ++l)
            for (s32 r = 0; r < 32; ++r) t.v[pl][l][r] = (*b)[l][r];
    }
    return t;
}

constexpr SpeedTable kCombo = by_character(kComboShared, {{0, kCombo0}, {14, combo14()}, {17, kCombo17}});
constexpr SpeedTable kReflection = by_character(kReflectionShared, {{0, reflection0()}, {17, kReflection17}});

constexpr Row<u8> look(s32 a, s32 b, s32 c, s32 d, s32 e) { return runs<u8>({{a, 8}, {b, 8}, {c, 8}, {d, 4}, {e, 4}}); }

struct LookTable {
    u8 v[8][32];
};

constexpr LookTable make_look() {
    // Rows 0 to 6 put the longest times first and shrink as the level rises; row 7 runs the other
    // way, from 10 up to 60.
    const Row<u8> rows[8] = {
        look(130, 110, 90, 80, 60), look(120, 100, 80, 70, 50), look(110, 90, 70, 60, 40),
        look(100, 80, 60, 50, 30),  look(90, 70, 50, 40, 20),   look(80, 60, 40, 30, 10),
        look(70, 50, 30, 10, 10),   runs<u8>({{10, 8}, {20, 5}, {30, 7}, {40, 6}, {50, 5}, {60, 1}}),
    };
    LookTable t{};
    for (s32 l = 0; l < 8; ++l)
        for (s32 r = 0; r < 32; ++r) t.v[l][r] = rows[l][r];
    return t;
}

constexpr LookTable kLook = make_look();

// Percent of the level range by difficulty; parries in a row by difficulty.
constexpr s32 RemakeLevelForDifficulty[8] = {-30, -10, 0, 0, 0, 0, 20, 60};
constexpr s32 RapidBlockingTimes[8] = {2, 2, 3, 3, 3, 4, 6, 10};

}  // namespace

s32 cpu_difficulty() {
    const u8 d = save_w[Present_Mode].Difficulty;
    return d > 7 ? 7 : d;
}

// Here xx is a starting entry, so the highest count is 3 - xx; in the next two functions it picks
// a row. An index out of range gives level 0.
s16 Setup_Lv04(s16 xx) { return xx >= 0 && xx < 3 ? count_over(&Level_04_Data[xx], static_cast<s16>(3 - xx)) : 0; }
s16 Setup_Lv08(s16 xx) { return xx >= 0 && xx < 3 ? count_over(Level_08_Data[xx], 7) : 0; }
s16 Setup_Lv18(s16 xx) { return xx >= 0 && xx < 9 ? count_over(Level_18_Data[xx], 17) : 0; }

s8 Weak_PL;

bool cpu_weak_side(WORK* wk) { return Demo_Flag == 0 && Weak_PL == (wk->id & 1); }

// The weak side is tested last, so its low value wins over the top one.
s32 cpu_adjusted_level(WORK* wk, s32 level, s32 top, s32 weak) {
    if (Break_Into_CPU == 2) level = top;
    if (cpu_weak_side(wk)) level = weak;
    return level;
}

// The shift is a percentage of max - exd, truncated toward zero. With max 20 and exd 2, difficulty
// 0 takes off 5 and difficulty 7 adds 10, so level 12 becomes 22 and is clamped to 19. With max 4
// and exd 0, difficulties 1 and 6 change nothing. The clamp keeps the result a valid row index.
s32 emLevelRemake(s32 now, s32 max, s32 exd) {
    now += (max - exd) * RemakeLevelForDifficulty[cpu_difficulty()] / 100;
    if (now < 0) return 0;
    return now >= max ? max - 1 : now;
}

s32 emGetMaxBlocking() { return RapidBlockingTimes[cpu_difficulty()]; }


const s8 (&Combo_Speed_Unit_Data)[20][20][32] = kCombo.v;
const s8 (&Reflection_Speed_Unit_Data)[20][20][32] = kReflection.v;
const u8 VS_Catch_Data[8] = {2, 4, 6, 10, 16, 24, 26, 29};
const u8 (&LOOK_POSITION_Data)[8][32] = kLook.v;
const u8 Wait_Time_Data[4][8] = {
    {30, 30, 40, 40, 40, 40, 50, 50},
    {20, 30, 30, 30, 40, 40, 40, 50},
    {10, 20, 20, 30, 30, 30, 40, 40},
    {5, 5, 10, 10, 10, 20, 30, 40},
};

// Lv ends up holding the level after the remake, unlike in the eight-step and four-step lookups.
// The threshold row is fixed at 8, so difficulty acts only through emLevelRemake.
s8 Select_Combo_Speed(WORK* wk) {
    const s16 r = random_32_com();
    Lv = static_cast<s8>(cpu_adjusted_level(wk, Setup_Lv18(8) + CC_Value[0], 19, 2));
    Lv = static_cast<s8>(emLevelRemake(Lv, 20, 2));
    const s16 pl = Break_Into_CPU == 1 || Break_Into_CPU == 2 ? 17 : cpu_character(wk);
    return Combo_Speed_Unit_Data[pl][Lv][r];
}

// Difficulty counts twice here: it picks the threshold row and then shifts the level. A character
// number of 20 or more reads the table as character 0.
s8 Select_Reflection_Time(WORK* wk) {
    const s16 r = random_32_com();
    // Its level is its own: Lv stays as it was.
    s32 level = cpu_adjusted_level(wk, Setup_Lv18(static_cast<s16>(cpu_difficulty())) + CC_Value[0], 19, 2);
    level = emLevelRemake(level, 20, 2);
    const u8 own = My_char[wk->id & 1];
    const s16 pl = Break_Into_CPU == 1 || Break_Into_CPU == 2 ? 17 : own < 20 ? own : 0;
    return Reflection_Speed_Unit_Data[pl][level][r];
}

namespace {

// Lv as the chance, watch and wait times count it, before the remake.
s32 eight_step_level(WORK* wk) {
    Lv = static_cast<s8>(cpu_adjusted_level(wk, Setup_Lv08(0), 7, 2));
    return emLevelRemake(Lv, 8, 0);
}

}  // namespace

u8 Setup_VS_Catch_Data(WORK* wk) { return VS_Catch_Data[eight_step_level(wk)]; }

s16 Setup_LP_Data(WORK* wk) {
    const s32 level = eight_step_level(wk);
    return LOOK_POSITION_Data[level][random_32_com()];
}

s16 Setup_WT_Data(WORK* wk) {
    Lv = static_cast<s8>(cpu_adjusted_level(wk, Setup_Lv04(0), 3, 2));
    const s32 level = emLevelRemake(Lv, 4, 0);
    // The mask folds the draw onto the eight columns of the row.
    return Wait_Time_Data[level][random_16_com() & 7];
}
