#pragma once
// The entrance records and the tables that choose one for a fighter.
#include <initializer_list>

#include "UlmSDK/common/types.h"

struct APPEAR_DATA {
    s16 hx;          // the mark's offset from the base layer's origin, mirrored for side 1
    s16 hy;          // starting height
    s16 whx;         // carried, read by nothing
    s8 ixod;         // handed to the opponent's Appear_flag
    s8 rl;           // side 0's facing
    s16 rno;         // the entrance kind
    s16 char_index;  // the kind's animation parameter
};

constexpr int kAppearRecords = 55;
constexpr int kAppearKinds = 42;
constexpr int kAppearCharacters = 20;
constexpr int kAppearStages = 22;

extern const APPEAR_DATA appear_data[kAppearRecords];

namespace appear_rules {

constexpr bool oneOf(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (x == v) return true;
    return false;
}
// BRESKO's vehicle stages.
constexpr bool carStage(int stage) { return oneOf(stage, {4, 7, 9, 12, 13, 16}); }

// The record a fighter that is not the home one plays: the own character's
// default, its exceptions by opponent, then the two rules for every
// character last.
constexpr s8 visitor(int own, int opp, int stage) {
    if (stage == 20) return 28;
    if (stage == 21) return 27;
    const bool first = stage == 0;
    int r = 0;
    switch (own) {
    case 0: r = first ? 19 : 0; break;
    case 1: r = first ? 0 : opp == 6 ? 48 : 22; break;
    case 2: r = first ? 0 : opp == 11 ? 51 : 1; break;
    case 3:
        r = first ? 0 : stage == 3 ? 4 : 20;
        if (opp == 3) r = 23;
        if (opp == 10) r = 24;
        if (opp == 16) r = 38;
        break;
    case 4:
        r = first ? 0 : carStage(stage) ? 6 : 7;
        if (carStage(stage) && opp == 4) r = 52;
        if (carStage(stage) && opp == 16) r = 30;
        break;
    case 5: r = first ? 0 : opp == 18 ? 54 : stage == 5 ? 11 : 17; break;
    case 6:
        r = first ? 0 : oneOf(stage, {1, 4, 5, 6, 8, 11, 13, 17, 18, 19}) ? 26 : 25;
        if (!first && opp == 1) r = 49;
        break;
    case 7: r = opp == 16 ? 29 : first ? 0 : stage == 7 ? 16 : 18; break;
    case 8: r = first ? 0 : 21; break;
    case 9: r = first ? 0 : stage == 9 ? 9 : 2; break;
    case 10:
        r = first ? 0 : opp == 10 ? 5 : 20;
        if (opp == 3) r = 24;
        if (opp == 16) r = 39;
        break;
    case 11: r = first ? 0 : opp == 2 ? 51 : oneOf(opp, {11, 12, 14, 15}) ? 47 : 46; break;
    case 12: r = first ? 0 : stage == 12 ? 8 : 46; break;
    case 13: r = first ? 0 : 1; break;
    case 14: r = first ? 0 : 13; break;
    case 15: r = first ? 0 : 43; break;
    case 16:
        r = first ? 0 : 32;
        if (!first && opp == 2) r = 33;
        if (opp == 3) r = 35;
        if (opp == 4 && carStage(stage)) r = 31;
        if (opp == 7) r = 29;
        if (opp == 10) r = 36;
        if (opp == 14) r = 34;
        if (opp == 16) r = 37;
        break;
    case 17: r = first ? 0 : oneOf(stage, {3, 4, 9, 19}) ? 40 : 44; break;
    case 18:
        r = first ? 0 : opp == 5 ? 53 : 42;
        if (opp == 9 && stage == 9) r = 0;
        if (opp >= 12 && stage == 12) r = 15;
        break;
    case 19: r = first ? 0 : 45; break;
    default: break;
    }
    if (opp == 0 && own != 0 && first) r = 50;
    if (opp == 12 && own != 12 && stage == 12) r = 15;
    return static_cast<s8>(r);
}

// The home fighter of a mirror match, character n against n.
constexpr s8 home(int n, int stage) {
    if (stage == 20) return 28;
    if (stage == 21) return 27;
    switch (n) {
    case 3: return 23;
    case 4: return carStage(stage) ? 6 : 0;
    case 5: return stage == 5 ? 17 : 0;
    case 6: return 2;
    case 9: return stage != 0 && stage != 6 ? 10 : 0;
    case 10: return stage != 0 ? 5 : 0;
    case 12: return stage == 12 ? 15 : 0;
    case 16: return 37;
    default: return 0;
    }
}

struct VisitorTable {
    s8 r[kAppearCharacters][kAppearCharacters][kAppearStages];
};
struct HomeTable {
    s8 r[kAppearCharacters][kAppearStages];
};
constexpr VisitorTable makeVisitor() {
    VisitorTable t{};
    for (int own = 0; own < kAppearCharacters; ++own)
        for (int opp = 0; opp < kAppearCharacters; ++opp)
            for (int s = 0; s < kAppearStages; ++s) t.r[own][opp][s] = visitor(own, opp, s);
    return t;
}
constexpr HomeTable makeHome() {
    HomeTable t{};
    for (int n = 0; n < kAppearCharacters; ++n)
        for (int s = 0; s < kAppearStages; ++s) t.r[n][s] = home(n, s);
    return t;
}

}  // namespace appear_rules

// [own][opponent][stage]: the record of a fighter that is not the home one.
inline constexpr appear_rules::VisitorTable app_type_tbl = appear_rules::makeVisitor();
// [character][stage]: the home fighter's record; only mirror matches have one.
inline constexpr appear_rules::HomeTable app_type_tbl2 = appear_rules::makeHome();
