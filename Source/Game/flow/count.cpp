#include "Source/Game/flow/count.h"

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/sc_sub.h"

s8 Counter_hi;
s8 Counter_low;
s8 hoji_counter;
s8 math_counter_hi;
s8 math_counter_low;
s8 mugen_flag;
ROUND_TIMER round_timer;
u8 counter_color;
s8 flash_r_num;
s8 flash_col;
s8 flash_timer;
const s8 flash_timer_tbl[2] = {3, 1};
const u8 flash_color_tbl[4] = {5, 6, 5, 4};
u8 count_end;

u8 Lamp_No;
u8 Lamp_Index;
s16 Lamp_Timer;
u8 Lamp_Color;
const s16 Lamp_Flash_Data[2][2] = {{7, 111}, {30, 3}};
const u8 vmark_tbl[8] = {19, 17, 15, 13, 27, 29, 31, 33};
u8 flash_win_type[2][4];
u8 sync_win_type[2][4];

s16 bcdext;

namespace {

constexpr s8 kSecondFrames = 60;
constexpr s8 kBonusSeconds = 50;
constexpr u8 kPlainColour = 4;

void setDigits() {
    math_counter_hi = static_cast<s8>(Counter_hi / 10);
    math_counter_low = static_cast<s8>(Counter_hi % 10);
}

void clearDigits() {
    math_counter_hi = 0;
    math_counter_low = 0;
}

// Start of a second: the first frame after the step to it.
bool firstFrameOf(s8 second) { return Counter_hi == second && Counter_low == kSecondFrames; }

}  // namespace

void count_cont_init(u8 type) {
    Counter_hi = save_w[Present_Mode].Time_Limit;
    // -1 is stored; the test reads the byte unsigned.
    if (static_cast<u8>(Counter_hi) < 255) {
        mugen_flag = 0;
        Counter_low = hoji_counter = kSecondFrames;
        round_timer.half.h = Counter_hi;
        setDigits();
        if (type == 0) counter_write(kPlainColour);
        round_timer.half.l = 0;
    } else {
        mugen_flag = 1;
        round_timer.half.h = 1;
        if (type == 0) counter_write(kPlainColour);
    }
    flash_r_num = 0;
    flash_col = 0;
    counter_color = kPlainColour;
}

void count_cont_main() {
    if (Bonus_Game_Flag) return;
    if (count_end) {
        counter_write(kPlainColour);
        return;
    }
    if (Allow_a_battle_f == 0 || Demo_Time_Stop) {
        counter_write(counter_color);
        return;
    }
    if (Break_Into || sa_stop_check()) {
        counter_write(counter_color);
        return;
    }
    if (mugen_flag) {
        counter_write(kPlainColour);
        return;
    }
    if (EXE_flag || Game_pause) {
        counter_write(counter_color);
        return;
    }
    counter_control();
}

void counter_control() {
    if (Counter_hi > 0) {
        if (flash_r_num == 0) {
            if (firstFrameOf(30)) {
                flash_r_num = 1;
                flash_timer = 0;
                counter_flash(0);
            }
        } else if (firstFrameOf(10)) {
            flash_timer = 0;
            counter_flash(1);
        } else {
            counter_flash(Counter_hi < 11 ? 1 : 0);
        }

        if (Counter_low == 0) {
            Counter_low = kSecondFrames;
            Counter_hi -= 1;
            if (Counter_hi == 0) counter_color = kPlainColour;
            round_timer.half.h = Counter_hi;
            setDigits();
        } else {
            Counter_low -= 1;
        }
    }
    if (!No_Trans) counter_write(counter_color);
}

void counter_flash(s8 Flash_Num) {
    flash_timer -= 1;
    if (flash_timer < 0) {
        flash_timer = flash_timer_tbl[Flash_Num];
        counter_color = flash_color_tbl[flash_col];
        flash_col = static_cast<s8>((flash_col + 1) & 3);
    }
}

void counter_write(u8 atr) {
    if (!omop_cockpit) return;
    if (omop_round_timer == 0) {
        for (u16 i = 0; i < 4; ++i) scfont_sqput(22 + i, 1, 9, 2, 31, 2, 1, 3, 2);
    } else if (!mugen_flag) {
        scfont_sqput(22, 0, atr, 2, static_cast<u8>(2 * math_counter_hi), 2, 2, 4, 2);
        scfont_sqput(24, 0, atr, 2, static_cast<u8>(2 * math_counter_low), 2, 2, 4, 2);
    } else {
        scfont_sqput(22, 0, kPlainColour, 2, 28, 28, 4, 4, 2);
    }
    scfont_sqput(21, 1, 9, 0, 12, 6, 1, 4, 2);
    scfont_sqput(26, 1, 137, 0, 12, 6, 1, 4, 2);
    scfont_sqput(22, 4, 9, 0, 3, 18, 4, 1, 2);
}

void bcount_cont_init() {
    Counter_hi = kBonusSeconds;
    Counter_low = hoji_counter = kSecondFrames;
    round_timer.half.h = kBonusSeconds;
    setDigits();
    bcounter_write();
    round_timer.half.l = 0;
    Time_Stop = 0;
}

void bcount_cont_main() {
    if (Break_Into || sa_stop_check() || Time_Stop || Allow_a_battle_f == 0 || EXE_flag || Game_pause) return;
    bcounter_control();
}

void bcounter_control() {
    if (Counter_hi <= 0) return;
    if (Counter_low != 0) {
        Counter_low -= 1;
        return;
    }
    Counter_low = hoji_counter = kSecondFrames;
    Counter_hi -= 1;
    round_timer.half.h = Counter_hi;
    setDigits();
    if (Counter_hi == 0) {
        clearDigits();
        Allow_a_battle_f = 0;
        Time_Over = 1;
    }
}

void bcounter_write() {
    if (No_Trans) return;
    scfont_put(21, 4, 143, 2, 20, 6, 2);
    scfont_sqput(22, 2, 15, 2, static_cast<u8>(2 * math_counter_hi), 6, 2, 3, 2);
    scfont_sqput(24, 2, 15, 2, static_cast<u8>(2 * math_counter_low), 6, 2, 3, 2);
    scfont_put(26, 4, 15, 2, 20, 6, 2);
}

s8 bcounter_down(u8 kind) {
    if (Counter_hi <= 0) {
        clearDigits();
        return 0;
    }
    Counter_hi = kind ? 0 : static_cast<s8>(Counter_hi - 1);
    if (Counter_hi == 0)
        clearDigits();
    else
        setDigits();
    return Counter_hi;
}

void Flash_Lamp() {
    if (Mode_Type == 3 || Mode_Type == 4 || !omop_cockpit) return;
    if (!Game_pause) {
        if (Lamp_No == 0) {
            Lamp_No = 1;
            Lamp_Index = 1;
            Lamp_Timer = 1;
        } else if (--Lamp_Timer <= 0) {
            Lamp_Index = Lamp_Index ^ 1;
            Lamp_Color = static_cast<u8>(Lamp_Flash_Data[Lamp_Index][0]);
            Lamp_Timer = Lamp_Flash_Data[Lamp_Index][1];
        }
    }
    // A settings set from a card may hold more rounds than there are marks.
    u32 last = save_w[Present_Mode].Battle_Number[Play_Type & 1];
    if (last > 3) last = 3;
    for (u32 i = 0; i <= last; ++i) {
        for (u32 side = 0; side < 2; ++side) {
            const u8 t = flash_win_type[side][i];
            if (t != sync_win_type[side][i]) continue;
            scfont_sqput(vmark_tbl[i + 4 * side], 4, t ? Lamp_Color : 7, 0, static_cast<u8>(2 * t), 26, 2, 1, 2);
        }
    }
}

u8 sbcd(u8 a, u8 b) {
    s32 low = (b & 15) - (a & 15) - (bcdext & 1);
    if (low < 0) low = (low + 10) | 16;
    const s32 high = (b & 0xF0) - (a & 0xF0) - (low & 0xF0);
    s16 r = static_cast<s16>((low & 15) | high);
    if (r < 0) {
        r = static_cast<s16>(r + 160);
        bcdext = 1;
    } else {
        bcdext = 0;
    }
    return static_cast<u8>(r & 0xFF);
}
