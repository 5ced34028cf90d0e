#pragma once
// Pad driver: the controller libraries and their I/O-processor modules,
// turned into one driver record per port.
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/common/types.h"

struct ps2PadSlot {
    u8 state;  // 0 not opened, 1 ready, 2 waiting
    u8 phase;  // 0 until the pad's profiles are read
    u8 port;
    u8 slot;
    u8 kind;
    u8 vib;
    u8 socket_id;
    u8 pad_id;  // 0 digital, 1 sticks, 2 sticks and pressure
    u8* buff;
    u32 bprofile;
    u32 vprofile;
    u32 vib_timer;
};

struct tarPad {
    u8 state;
    u8 anstate;
    u16 kind;
    flPadConn conn;
    u32 sw;
    u8 anshot[16];
    flPadStick stick[2];
};

union ps2PadRaw {
    u8 pad_buffer[32];
    struct {
        u8 ng;
        u8 kind;
        u16 sw;  // 1 = released
        u8 pos[4];  // r_ax, r_ay, l_ax, l_ay
        u8 depth[12];
        u8 free[12];
    };
};

struct ps2PadShotConf {
    s16 abut_on;
    s16 ast1_on;
    s16 ast2_on;
    u16 free;
};

extern ps2PadSlot ps2slot[2];
extern tarPad tarpad_root[2];
extern ps2PadRaw ps2pad_state[2];
extern ps2PadRaw ps2pad_backup[2];
extern ps2PadRaw ps2pad_clear;
extern ps2PadShotConf ps2pad_config[2];

s32 flPS2PADModuleInit();
s32 tarPADInit();
void tarPADDestroy();
void PADPortOpen(u8 port, u8 slot, ps2PadSlot* ps);
void flPADConfigSetULMtoXX(s32 pad, s16 abut_on, s16 ast1_on, s16 ast2_on);
void tarPADRead();
void update_pad_stick_dir(flPadStick* st, s16 dead_zone);
u32 lever_analog_to_digital(const flPadStick* st);
