#pragma once
// The pads as the game's button words.
#include "UlmSDK/common/types.h"

struct IO_STICK {
    s16 x, y, pow, ang;
    f32 rad;
};

struct IO_PAD {
    u8 state;
    u8 anstate;
    u16 kind;  // 0 or 0x8000: no usable pad
    u32 sw;
    u32 sw_old;
    u32 sw_new;
    u32 sw_off;
    u32 sw_chg;
    u32 sw_repeat;
    IO_STICK stick[2];
};

struct IO_W {
    IO_PAD data[2];
    u16 sw[2];
};

struct IOCONV {
    u32 game;  // low 16 bits used
    u32 pad;
};

extern IO_W io_w;
extern const IOCONV ioconv_table[24];
// Per pad: 0 when no usable pad is in the port, else 2.
extern u8 Interface_Type[2];

void keyConvert();
