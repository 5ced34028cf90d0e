#pragma once
// The round clock, the bonus stages' 50-second clock, the win-mark lamps
// and the packed-decimal subtraction of the result count-downs.
#include "UlmSDK/common/types.h"

struct ROUND_TIMER {
    union {
        s16 size;
        struct {
            s8 l;
            s8 h;  // seconds left; 1 when unlimited
        } half;
    };
    s32 step;
};

extern s8 Counter_hi;   // seconds left; -1 (255) no limit
extern s8 Counter_low;  // frames left in this second
extern s8 hoji_counter;
extern s8 math_counter_hi;
extern s8 math_counter_low;
extern s8 mugen_flag;
extern ROUND_TIMER round_timer;
extern u8 counter_color;
extern s8 flash_r_num;
extern s8 flash_col;
extern s8 flash_timer;
extern const s8 flash_timer_tbl[2];
extern const u8 flash_color_tbl[4];
// The clock has stopped for good in this round.
extern u8 count_end;

extern u8 Lamp_No;
extern u8 Lamp_Index;
extern s16 Lamp_Timer;
extern u8 Lamp_Color;
extern const s16 Lamp_Flash_Data[2][2];
extern const u8 vmark_tbl[8];
extern u8 flash_win_type[2][4];
extern u8 sync_win_type[2][4];

extern s16 bcdext;

void count_cont_init(u8 type);
void count_cont_main();
void counter_control();
void counter_flash(s8 Flash_Num);
void counter_write(u8 atr);
void bcount_cont_init();
void bcount_cont_main();
void bcounter_control();
void bcounter_write();
s8 bcounter_down(u8 kind);
void Flash_Lamp();
u8 sbcd(u8 a, u8 b);
