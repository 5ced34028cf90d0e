#pragma once
// The super-art screen objects: the screen shadow (J4), the background
// panel (77), the background scene (K8) and its companion (K9).
#include "Source/Game/anim/work.h"
#include "UlmSDK/common/types.h"

// Per side: a flash of the fighter's super art; the panel clears it.
extern u8 Flash_MT[2];
// Cleared by every panel's spawn.
extern s16 chk77_flag;

// What each stage switches off during a panel, bits 0..3 of the families.
extern const u8 ake_bg_off[22];
// The current stage's families of ake_bg_off, 0 outside its stages.
u16 ake_bg_families();
// Frames and colour index by panel kind; the colours as ARGB.
struct Eff77Data {
    s16 frames, colour;
};
extern const Eff77Data eff77_data_tbl[7];
extern const u32 eff77_col_tbl[2];

// Panel kind 0..6; 0, or -1 for another kind or a full pool.
s32 effect_77_init(WORK* wk, s16 kind);
// The scene and its companion watch the fighter's animation at the spawn
// and end when it changes; 0, or -1 when the pool is full.
s32 effect_K8_init(WORK* fighter, s16 parameter);
s32 effect_K9_init(WORK* fighter, s16 parameter);

void effect_J4_move(WORK* wk);
void effect_77_move(WORK* wk);
void effect_K8_move(WORK* wk);
void effect_K9_move(WORK* wk);
