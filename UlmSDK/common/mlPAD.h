#pragma once
// Pad layer: one record per pad with its edges, hold and repeat counters,
// pressures and sticks, read once per frame from the pad driver.
#include "UlmSDK/common/types.h"

struct flPadConn_PS {
    u8 port;
    u8 slot;
    u8 vib;  // 1 when the pad has vibration actuators
    u8 etc;
};

union flPadConn {
    u32 etc;
    flPadConn_PS ps;
};

struct flPadStick {
    s16 x, y;  // -127..127, y positive downwards
    s16 pow;   // distance from the centre, 0..127
    s16 ang;   // degrees, counter-clockwise from the right
    f32 rad;
};

union flPadRepeat {
    struct {
        u8 press;  // frames held, saturating at 255
        u8 sw_up;  // repeats fired in this hold
    };
    u16 work;
};

struct flPad {
    u8 state;
    u8 anstate;
    u16 kind;  // 0 no pad, 1 a pad in the port
    flPadConn conn;
    u32 sw;
    u32 sw_old;
    u32 sw_new;
    u32 sw_off;
    u32 sw_chg;
    u8 anshot[16];
    flPadStick stick[2];
    u32 sw_repeat;
    flPadRepeat rpsw[32];
};

struct flPadConfig {
    u8 conf_sw[32];
    u8 flip_lever;
    u8 flip_ast1;
    u8 flip_ast2;
    u8 free;
    s16 abut_on;
    s16 ast1_on;
    s16 ast2_on;
    u16 free2;
};

extern flPad flpad_root[2];
extern flPad* flpad_adr[1];
extern flPadConfig flpad_config[2];
extern const flPadConfig fltpad_config_basic;
extern const u32 flpad_io_map[25];

s32 flPADInitialize();
void flPADDestroy();
void flPADConfigSet(const flPadConfig* config, s32 pad);
void flPADGetALL();
void flPADSetRepeatSw(flPad* pad, u32 mask, u8 ctr, u8 times);
void flpad_ram_clear(void* adrs, u32 size);
void flPADWorkClear();
