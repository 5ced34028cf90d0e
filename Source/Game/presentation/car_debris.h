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

// By break level and kind: only kinds 0, 3, 4 and 5 have records.
extern const HAHEN_ENTRY hahen_data[8][8];
// The car's special sets: before the lift, at its landing, on the
// landing's frame types 2 and 3, at the final blow.
extern const HAHEN_ENTRY ill_hahen_data[5];
// Motion rows {speed x, acceleration x, speed y, acceleration y} in 1/256
// pixel.
constexpr s16 kFragmentMotionRows = 83;
extern const s16 k2_kidou[kFragmentMotionRows][4];
// The base part's shake by the car's pose 0-18.
extern const s16 c2quake_table[19];
// The particles by attack level 0-3: count, life, speed pairs {x, y} and
// the random additions to them.
extern const s16 numof_effK3[4];
extern const s16 effK3_life_time[4];
extern const s16 effK3_isp_table[4][4][2];
extern const s16 effK3_isp_x_hosei[4][8];
extern const s16 effK3_isp_y_hosei[4][8];

// The base part under the car (run list 3): it shakes with the car's pose
// and stays where the car is once the car is lifted; it ends when the car
// is gone.
s32 effect_J9_init(WORK* car, s16 kind);
void effect_J9_move(WORK* wk);
// One fragment of a record (run list 1), starting at (448, 0) + the
// record's offset; it runs its first frame at once. 0, or -1 with nothing
// done when the pool is full.
s32 effect_K2_init(WORK* spawner, const HAHEN_RECORD* record);
void effect_K2_move(WORK* wk);
// One particle of the front part (run list 1).
s32 effect_K3_init(WORK* part);
void effect_K3_move(WORK* wk);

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
