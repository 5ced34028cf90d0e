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

extern IO_W io_w;

// Until the pads are converted, a script gives each frame's words: both
// game words and the second pad's held and newly pressed bits.
struct KeyScriptFrame {
    u16 p1sw;
    u16 p2sw;
    u32 pad2_sw;
    u32 pad2_sw_new;
};
// The script runs one row per call and gives zeros after its end; null
// removes it.
void keyConvertSetScript(const KeyScriptFrame* frames, u32 count);

void keyConvert();
