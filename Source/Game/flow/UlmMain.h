#pragma once
// The program's one loop and its system records.
#include "UlmSDK/common/types.h"

struct _disp {
    u16 size_x;
    u16 size_y;
    u16 now;
    u16 new_;  // the display mode asked for
    s32 cable;
};

struct _SYSTEM_W {
    _disp disp;
    s32 pause;
    s32 gd_error;
    s32 reset;
    u8 sound_mode;
    u8 screen_mode;
    u8 bgm_type;
    u8 dummy;
};

extern _SYSTEM_W sys_w;
// The display size in percent, horizontally and vertically.
extern u8 Disp_Size_H;
extern u8 Disp_Size_V;

[[noreturn]] void UlmMain();
