#include "Source/Game/flow/score_disp.h"

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"

u32 Keep_Score[2];
u8 Stop_Update_Score;

const char* const Copyright_Text[2] = {"(C) KOVAL PROJECT 2026", "ALL RIGHTS RESERVED"};

namespace {

constexpr u32 kDigits = 8;
// Eight digits are all the displays have room for.
constexpr u32 kLargest = 99'999'999;
constexpr u8 kTextPalette = 9;
// The continue prompt's column per side; the count follows its 14 cells.
constexpr u16 kPromptColumn[2] = {2, 27};

// Highest digit first.
void splitDigits(u32 value, u8 (&d)[kDigits]) {
    // Without the cap 123456789 would lose its top digit and show as 23456789; with it the display
    // stops at 99999999.
    if (value > kLargest) value = kLargest;
    for (u32 i = kDigits; i-- > 0;) {
        d[i] = static_cast<u8>(value % 10);
        value /= 10;
    }
}

// One 8 x 8 digit of the font's digit row (texture 1, 16 cells in).
void putDigit8(u16 x, u8 digit) { scfont_put(x, 0, kTextPalette, 1, static_cast<u8>(16 + digit), 0, 2); }

}  // namespace

void Score_Sub() {
    if (Mode_Type == 3 || Mode_Type == 4 || omop_cockpit == 0) return;
    for (u32 pl = 0; pl < 2; ++pl) {
        if (!(Mode_Type == 1 || Mode_Type == 5 || plw[pl].wu.operator_)) continue;
        u32 value;
        if (Stop_Update_Score) {
            value = Keep_Score[pl];
        } else {
            // Continue_Coin lands in the lowest digits: 12300 with a count of 2 shows 12302.
            value = Score[pl][Play_Type] + Continue_Coin[pl];
            Keep_Score[pl] = value;
        }
        u8 d[kDigits];
        splitDigits(value, d);
        // The first non-zero digit of the top seven; a score below 10 still shows two.
        u32 first = kDigits - 2;
        // The units are left out of the search, so 0 shows as 00 and 5 as 05, while 1234 starts at
        // index 4.
        for (u32 i = 0; i < kDigits - 1; ++i) {
            if (d[i] != 0) {
                first = i;
                break;
            }
        }
        const u16 last = Coin_Message_Data[6 + pl];
        for (u32 i = first; i < kDigits; ++i)
            score8x16_put(static_cast<u16>(last - (kDigits - 1 - i)), 0, 8, d[i]);
    }
}

void Disp_Win_Record() {
    if (!omop_cockpit) return;
    if (Mode_Type == 1) {
        if (VS_Win_Record[0]) Disp_Win_Record_Sub(VS_Win_Record[0], 5);
        if (VS_Win_Record[1] > 0) Disp_Win_Record_Sub(VS_Win_Record[1], 43);
    } else if (Mode_Type == 0) {
        if (Play_Type == 0) {
            const u32 side = Player_id != 0 ? 1 : 0;
            if (Win_Record[side]) Disp_Win_Record_Sub(Win_Record[side], side ? 43 : 5);
        } else if (Win_Record[0]) {
            Disp_Win_Record_Sub(Win_Record[0], 5);
        } else if (Win_Record[1]) {
            Disp_Win_Record_Sub(Win_Record[1], 43);
        }
    }
}

void Disp_Win_Record_Sub(u16 n, u16 x) {
    SSPutStr(x, 0, kTextPalette, n == 1 ? "WIN" : "WINS");
    // Records stop at 999.
    if (n > 999) n = 999;
    const u8 hundreds = static_cast<u8>(n / 100);
    const u8 tens = static_cast<u8>(n / 10 % 10);
    if (hundreds > 0) putDigit8(static_cast<u16>(x - 4), hundreds);
    // A zero in the tens is drawn only behind a hundreds digit: 105 fills x - 4 to x - 2, 7 fills
    // x - 2 alone.
    if (hundreds > 0 || tens > 0) putDigit8(static_cast<u16>(x - 3), tens);
    putDigit8(static_cast<u16>(x - 2), static_cast<u8>(n % 10));
}

void Disp_Digit16x24(u32 value, u16 x, u16 y, u8 palette) {
    // Zero has no highest non-zero digit to search for, and it takes palette 15 in place of the
    // caller's.
    if (value == 0) {
        score16x24_put(x, y, 15, 0);
        return;
    }
    u8 d[kDigits];
    splitDigits(value, d);
    u32 h = 0;  // position of the highest non-zero digit, 0 the units
    for (u32 p = kDigits; p-- > 0;) {
        if (d[kDigits - 1 - p] != 0) {
            h = p;
            break;
        }
    }
    // A digit is two columns wide and x belongs to the units: 305 gives h = 2 and puts 3 at x - 4,
    // 0 at x - 2 and 5 at x.
    for (u32 p = h + 1; p-- > 0;) score16x24_put(static_cast<u16>(x - 2 * p), y, palette, d[kDigits - 1 - p]);
}

void Disp_Personal_Count(u8 pl, s8 n) {
    // The count runs 9 down to 0 and is gone below 0.
    if (n < 0) return;
    SSPutDec(static_cast<u16>(kPromptColumn[pl & 1] + 14), 0, kTextPalette, static_cast<u8>(n), 1);
}

void Disp_Copyright() {
    switch (Country) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
            SSPutStrPro(1, 386, 208, kTextPalette, 0xFFFFFFFF, Copyright_Text[0]);
            break;
        case 4:
        case 5:
        case 6: {
            // This line goes first because its return value is the x at which the other line is
            // placed.
            const s16 x = SSPutStrPro(1, 386, 212, kTextPalette, 0xFFFFFFFF, Copyright_Text[1]);
            SSPutStrPro(0, static_cast<u16>(x), 202, kTextPalette, 0xFFFFFFFF, Copyright_Text[0]);
            break;
        }
        default:
            break;
    }
}
