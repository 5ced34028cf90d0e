// Each effect number's run list and work_id against the lists of kinds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_kinds.h"

namespace {

// Turns written effect names into numbers and checks the kind table with them: first the run list
// of each number, then its work_id. Both tests expand their text rows with numbers() and compare
// each result with what effect_kind returns. A name is a tens digit that goes on past 9 with
// letters, then a units digit: K is 20, so K5 is 20 * 10 + 5 = 205, and 04 is 4.
s16 effectNumberOf(const std::string& name) {
    const char t = name[0];
    return static_cast<s16>((t <= '9' ? t - '0' : t - 'A' + 10) * 10 + (name[1] - '0'));
}

// "04 to 12, 14, ..." as numbers.
std::vector<s16> numbers(const std::string& text) {
    std::vector<s16> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // An item without "to" leaves that word empty, so the last number equals the first and one
        // number is pushed. "04 to 12" pushes both ends and what lies between, nine numbers.
        std::stringstream words(item);
        std::string a, to, b;
        words >> a >> to >> b;
        const s16 last = to == "to" ? effectNumberOf(b) : effectNumberOf(a);
        for (s16 n = effectNumberOf(a); n <= last; ++n) out.push_back(n);
    }
    return out;
}

TEST(EffectKinds, EachNumberHasTheRunListOfItsKindOrNone) {
    const struct {
        s8 list;
        const char* kinds;
    } lists[] = {
        {0, "00, K5"},
        {1, "01, C2, C3, K2, K3"},
        {2, "02, A7, C7, C8, F8"},
        {3, "03, 13, 36, 41, 96, 97, B2, B3, B9, C0, C5, C6, D0, D1, D3, D4, D5, D6, D7, E2, E3, E4, E5, E7, E8, F6, "
            "G3, G4, G5, G6, G9, I0, I3, I7, I8, I9, J0, J9, L0, L2, L3, L4, L5, M5, M6, M7, M8"},
        {5, "J4, K8, K9"},
        {6, "D9, J7, K7, L8"},
        {4, "04 to 12, 14 to 16, 18 to 27, 29 to 35, 37 to 40, 42 to 64, 66 to 73, 75 to 86, 91 to 95, 98, 99, A0, A2, "
            "A3, A5, A6, A8, A9, B0, B1, B4, B8, C1, C4, C9, D8, E0, E1, E6, E9, F0, F2, F9, G0, G7, G8, H0, H1, H2, "
            "H6, H9, I4, I6, J2, J6, J8, K6, L1, L6, L7, L9, M0, M1, M2, M3"},
        // Never created: no spawner, F5's makes nothing, the empty moves,
        // the dummy numbers.
        {-1, "17, 65, 74, 90, A1, B5, B6, B7, K4, F5, 28, 87, F4, 88, 89, A4, D2, F1, F3, F7, G1, G2, H3, H4, H5, "
             "H7, H8, I1, I2, I5, J1, J3, J5, K0, K1, M4"},
    };
    // Counting the mentions catches a number listed twice as well as one left out, since the last
    // loop wants exactly 1. The names in the rows must stay below kEffectNumbers because they
    // index this vector directly.
    std::vector<int> seen(kEffectNumbers, 0);
    for (const auto& l : lists)
        for (const s16 n : numbers(l.kinds)) {
            ++seen[n];
            EXPECT_EQ(effect_kind(n).list, l.list) << effect_name(n);
        }
    for (s16 n = 0; n < kEffectNumbers; ++n) EXPECT_EQ(seen[n], 1) << effect_name(n);
    // The numbers just outside either end give list -1, the same answer as a number that is never
    // created.
    EXPECT_EQ(effect_kind(-1).list, -1);
    EXPECT_EQ(effect_kind(kEffectNumbers).list, -1);
}

TEST(EffectKinds, WorkIdIsSixteenUnlessTheKindSaysOtherwise) {
    const struct {
        s16 work_id;
        const char* kinds;
    } ids[] = {
        {128, "00"}, {32, "01"}, {64, "02, A7, C7, F8"}, {2, "D5, D7, I8"},
        // 13 takes its projectile row's; the others leave it 0.
        {0, "13, 15, 77, 84, 92, 93, A5, C2, C3"},
    };
    std::vector<s16> expected(kEffectNumbers, 16);
    for (const auto& i : ids)
        for (const s16 n : numbers(i.kinds)) expected[n] = i.work_id;
    // Numbers without a run list are skipped, so their work_id may be anything.
    for (s16 n = 0; n < kEffectNumbers; ++n)
        if (effect_kind(n).list >= 0) EXPECT_EQ(effect_kind(n).work_id, expected[n]) << effect_name(n);
    // E7 and E8 are 16 unless their after-image attacks (their spawners').
    EXPECT_EQ(effect_kind(147).work_id, 16);
}

}  // namespace
