#pragma once
// What flies off the bonus game's car: the base part under it (J9), the
// fragments thrown by records (K2) and the particles of its front part (K3).
#include "UlmSDK/common/types.h"

struct WORK;

// One fragment, in its stored field order (24 bytes).
struct HAHEN_RECORD {
    s16 rno;       // movement type 0-8
    s16 cix;       // animation of the car's set
    s16 hx, hy;    // offset from the spawn point
    s16 hzr, hzd;  // depth offsets rising and falling
    u8 pri_use;    // depth rules: high nibble rising, low falling
    u8 bomb;       // 1: not thrown when the car is lifted
    s16 ispix;     // motion row
    u8 bau;        // bounces before the end
    u8 kage_char;  // 1: the floor lies below the start
    u8 doa;        // end: 0 vanish, 1 stay, else blink and vanish
    u8 init_dsp;   // starting disp_flag
    s16 tmt;       // not read
    s16 gr1st;     // floor height; 0 draws one
};
static_assert(sizeof(HAHEN_RECORD) == 24);

// The records of one break level of one kind.
struct HAHEN_ENTRY {
    s16 kosuu;
    s16 bomb;  // 1: not thrown when the car is lifted
    const HAHEN_RECORD* dadd;
};

s32 effect_J9_init(WORK* car, s16 kind);
s32 effect_K2_init(WORK* spawner, const HAHEN_RECORD* record);
s32 effect_K3_init(WORK* part);

// The fragments of the work's last scored level and kind.
void setup_effK2(WORK* wk);
// A lifted part's fragments of the levels it never reached.
void setup_effK2_sync_bomb(WORK* part);
// The car's special set n (0-4).
void illegal_setup_effK2(WORK* car, s16 n);
// The front part's particles: 1 when spawned.
s32 setup_effK3(WORK* part);
// Called after each damage; does nothing.
void setup_effK4(WORK* wk);
