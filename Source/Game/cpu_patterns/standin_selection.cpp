// The selection tables every character shares until the characters' own
// come, built when compiled from the stand-in attack lists and the
// stand-in reaction scripts.
#include <span>

#include "Source/Game/cpu_patterns/cpu_patterns.h"

namespace {

// Close: jab, low kick or guard; middle: walk in, jab, jump in or crouch;
// both also two jabs, a kick within reach or a throw; far and farther:
// mostly walk in; middle and far also the special move, farther the dash,
// far and farther the high jump's kick.
constexpr u16 kClose[] = {4, 5, 2, 3, 7, 8, 9};
constexpr u16 kMiddle[] = {1, 4, 6, 2, 7, 8, 9, 10};
constexpr u16 kFar[] = {1, 6, 1, 0, 10, 12};
constexpr u16 kFarther[] = {1, 1, 6, 0, 11, 12};
constexpr std::span<const u16> kLists[4] = {kClose, kMiddle, kFar, kFarther};

// The stand-in reaction scripts.
constexpr u8 kCounter = 2, kJumpIn = 3, kLying = 4, kDash = 5, kIdle = 6;
constexpr u8 kNone = 255;

// Rows by character, or by super-art row, each alike.
template <size_t Rows, size_t Levels>
struct AttackTable {
    u8 v[Rows][Levels][32];
};
template <size_t Rows>
struct PassiveTable {
    u8 v[20][Rows][4][16];
};

// Below column 8 - level the side stands; the higher the level, the more
// of the draws attack. A super-art row is the class's levels 0 to 3.
template <size_t Rows, size_t Levels>
constexpr AttackTable<Rows, Levels> attack(std::span<const u16> list) {
    AttackTable<Rows, Levels> t{};
    for (size_t row = 0; row < Rows; ++row)
        for (size_t l = 0; l < Levels; ++l)
            for (size_t r = 0; r < 32; ++r) t.v[row][l][r] = static_cast<u8>(r < 8 - l ? 0 : list[r % list.size()]);
    return t;
}

// Lying, dash, jump start and counters are answered in every column (at
// level 0 only in the dramatic half); idling in columns 12 to 15.
constexpr u8 passive_entry(s32 situation, s32 level, s32 column) {
    if (situation == 9 || situation == 10) return column >= 12 ? kIdle : kNone;
    u8 v = kNone;
    switch (situation) {
    case 0: v = kLying; break;
    case 1: v = kDash; break;
    case 3:
    case 4: v = kJumpIn; break;
    case 13:
    case 14:
    case 28: v = kCounter; break;
    default: return kNone;
    }
    return level == 0 && column < 8 ? kNone : v;
}

template <size_t Rows>
constexpr PassiveTable<Rows> passive() {
    PassiveTable<Rows> t{};
    for (s32 pl = 0; pl < 20; ++pl)
        for (s32 s = 0; s < static_cast<s32>(Rows); ++s)
            for (s32 l = 0; l < 4; ++l)
                for (s32 c = 0; c < 16; ++c) t.v[pl][s][l][c] = passive_entry(s, l, c);
    return t;
}

constexpr AttackTable<20, 8> kActive[4] = {attack<20, 8>(kLists[0]), attack<20, 8>(kLists[1]),
                                           attack<20, 8>(kLists[2]), attack<20, 8>(kLists[3])};
constexpr AttackTable<4, 4> kSuper[4] = {attack<4, 4>(kLists[0]), attack<4, 4>(kLists[1]), attack<4, 4>(kLists[2]),
                                         attack<4, 4>(kLists[3])};
constexpr PassiveTable<32> kPassiveAbc = passive<32>();
constexpr PassiveTable<16> kPassiveD = passive<16>();

}  // namespace

const std::span<const u16> Standin_Active_Data[4] = {kLists[0], kLists[1], kLists[2], kLists[3]};

const u8 (&Active_A_Unit_Data)[20][8][32] = kActive[0].v;
const u8 (&Active_B_Unit_Data)[20][8][32] = kActive[1].v;
const u8 (&Active_C_Unit_Data)[20][8][32] = kActive[2].v;
const u8 (&Active_D_Unit_Data)[20][8][32] = kActive[3].v;
const u8 (&SA_Active_A_Unit_Data)[4][4][32] = kSuper[0].v;
const u8 (&SA_Active_B_Unit_Data)[4][4][32] = kSuper[1].v;
const u8 (&SA_Active_C_Unit_Data)[4][4][32] = kSuper[2].v;
const u8 (&SA_Active_D_Unit_Data)[4][4][32] = kSuper[3].v;
// Every character alike: the three close classes share one table.
const u8 (&Passive_A_Unit_Data_04)[20][32][4][16] = kPassiveAbc.v;
const u8 (&Passive_B_Unit_Data_04)[20][32][4][16] = kPassiveAbc.v;
const u8 (&Passive_C_Unit_Data_04)[20][32][4][16] = kPassiveAbc.v;
const u8 (&Passive_D_Unit_Data_04)[20][16][4][16] = kPassiveD.v;
