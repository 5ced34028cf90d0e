#include "Source/Game/effects/eff_kinds.h"

#include "Source/Game/effects/eff_dispatch.h"

namespace {
// The run list of each number, ten to a row; '-' for the numbers no spawner
// creates (no spawner, the empty moves, the dummy numbers, F5).
constexpr char kLists[kEffectNumbers + 1] =
    "0123444444"  // 00-09
    "4443444-44"  // 10-19
    "44444444-4"  // 20-29
    "4444443444"  // 30-39
    "4344444444"  // 40-49
    "4444444444"  // 50-59
    "44444-4444"  // 60-69
    "4444-44444"  // 70-79
    "4444444---"  // 80-89
    "-444443344"  // 90-99
    "4-44-44244"  // A0-A9
    "44334---43"  // B0-B9
    "3411433224"  // C0-C9
    "33-3333346"  // D0-D9
    "4433334334"  // E0-E9
    "4-4---3-24"  // F0-F9
    "4--3333443"  // G0-G9
    "444---4--4"  // H0-H9
    "3--34-4333"  // I0-I9
    "3-4-5-4643"  // J0-J9
    "--11-04655"  // K0-K9
    "3433334464"  // L0-L9
    "4444-3333";  // M0-M8

constexpr s16 workIdOf(s16 n) {
    switch (n) {
    case 0:  // the box display
        return 128;
    case 1:  // a fighter part
        return 32;
    case 2: case 107: case 127: case 158:  // marks 02, A7, C7, F8
        return 64;
    case 135: case 137: case 188:  // D5, D7, I8 play frames with boxes
        return 2;
    // 13 takes the projectile row's; 15, 77, 84, 92, 93, A5, C2, C3 leave 0.
    case 13: case 15: case 77: case 84: case 92: case 93: case 105: case 122: case 123:
        return 0;
    default:  // E7 and E8 among them: 8 is their spawners' when they attack
        return 16;
    }
}
}  // namespace

EffectKind effect_kind(s16 n) {
    if (n < 0 || n >= kEffectNumbers || kLists[n] == '-') return {-1, 0};
    return {static_cast<s8>(kLists[n] - '0'), workIdOf(n)};
}
