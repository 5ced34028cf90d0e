#include "Source/Game/flow/candidates.h"

#include <cstring>

#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/challenger.h"
#include "Source/Game/flow/game_globals.h"
#include "UlmSDK/ps2/flps2file.h"

u8 EM_Candidate[2][2][10];
u8 Candidate_Buff[16];
const u8 Middle_Class_Boss_Data[20] = {13, 2, 11, 10, 2, 18, 2, 9, 16, 14, 3, 13, 11, 5, 2, 13, 2, 14, 5, 1};

s8 Break_Com[2][20];
s16 VS_Index[2];
u8 Last_My_char[2];

namespace {

constexpr u8 kEmpty = 255;

// The side whose pool is in Candidate_Buff, and whether a draw outside the
// rules has been logged for it.
s16 pool_side;
bool pool_fault_logged;

// A character number outside the cast reads the last row, as the colour files do.
u8 mid_boss(s16 pl) { return Middle_Class_Boss_Data[My_char[pl] < 20 ? My_char[pl] : 19]; }

// No slot passes: the first one still holding a character, or the mid-boss
// when none does, so the draw ends with an opponent.
u8 draw_outside_rules(s16 fight) {
    if (!pool_fault_logged) {
        flLogOut("Check_EM_Buff: no candidate may be offered for fight %d; the rules are set aside", fight);
        pool_fault_logged = true;
    }
    for (u8& slot : Candidate_Buff) {
        if (slot != kEmpty) {
            const u8 c = slot;
            slot = kEmpty;
            return c;
        }
    }
    return mid_boss(pool_side);
}

void draw_fights(s16 pl, s16 first, s16 list_draw) {
    for (s16 fight = first < 0 ? 0 : first; fight < 8; ++fight) {
        EM_Candidate[pl][0][fight] = Check_EM_Buff(fight, list_draw);
        EM_Candidate[pl][1][fight] = Check_EM_Buff(fight, list_draw);
    }
}

}  // namespace

void Clear_Break_Com(s16 pl) { std::memset(Break_Com[pl], 0, sizeof Break_Com[pl]); }

void Setup_Candidate_Buff(s16 pl) {
    std::memset(Candidate_Buff, kEmpty, sizeof Candidate_Buff);
    pool_side = pl;
    pool_fault_logged = false;
    const u8 me = My_char[pl];
    const u8 boss = mid_boss(pl);
    u32 filled = 0;
    for (u8 n = 1; n < 20 && filled < 16; ++n) {
        if ((me == 0 && n == 1) || n == me || n == kSpecialChallenger || n == boss || Break_Com[pl][n]) continue;
        Candidate_Buff[filled++] = n;
    }
}

s32 Check_EM_Sub(s16 fight, s16 list_draw, s16 slot) {
    switch (Candidate_Buff[slot & 15]) {
        case kEmpty: return 0;
        case 13: return list_draw == 0 || fight >= 4;
        case 14: return fight >= 6;
        case 2:
        case 6:
        case 8:
        case 11: return fight >= 4;
        default: return 1;
    }
}

u8 Check_EM_Buff(s16 fight, s16 list_draw) {
    s16 s = random_16();
    if (!Check_EM_Sub(fight, list_draw, s)) {
        const s16 d = (random_16() & 1) ? 1 : -1;
        // A full lap of the sixteen slots ends the search.
        s32 tested = 1;
        do {
            if (tested++ == 16) return draw_outside_rules(fight);
            s = static_cast<s16>((s + d) & 15);
        } while (!Check_EM_Sub(fight, list_draw, s));
    }
    const u8 c = Candidate_Buff[s];
    Candidate_Buff[s] = kEmpty;
    return c;
}

void Initialize_EM_Candidate(s16 pl) {
    const s16 list_draw = random_16();
    Setup_Candidate_Buff(pl);
    draw_fights(pl, 0, list_draw);
    const u8 final_boss = My_char[pl] == 0 ? 1 : 0;
    for (auto& row : EM_Candidate[pl]) {
        row[8] = mid_boss(pl);
        row[9] = final_boss;
    }
}

void Check_Same_CPU(s16 pl) {
    if (VS_Index[pl] >= 9 || Last_My_char[pl] == My_char[pl]) return;
    const s16 list_draw = random_16();
    Setup_Candidate_Buff(pl);
    draw_fights(pl, VS_Index[pl], list_draw);
    for (auto& row : EM_Candidate[pl]) row[8] = mid_boss(pl);
}
