#pragma once
// The entrance vehicles and animals: the vehicle a fighter arrives in
// (C5, or M5 for entrance kind 40) with the part drawn over it (C6, M6),
// which tells the entrances through Appear_car_stop and demo_car_flag
// when it has stopped and when its fighter may step out; the cats and
// mice that run across during some entrances and character 7's companion
// (M0); the companion's runs that animation scripts ask for (M8). Each
// spawner answers 0, or -1 when its run list has no free work.
#include "UlmSDK/common/types.h"

struct WORK;

// Running frames of animal 5 before it stops, by random_16.
extern const s16 animal_0005_tbl[16];
// 1: the victory run takes place, by random_16.
extern const u8 effm8_random_tbl[16];
// The victory run's followers' start delays.
extern const s16 effm8_timer_tbl[4];

// From the side fighter side XOR flip (flip non-zero: from the other
// side); spawns its part C6.
s32 effect_C5_init(WORK* fighter, s16 flip);
void effect_C5_move(WORK* wk);
// From the fighter's own side; spawns its part M6.
s32 effect_M5_init(WORK* fighter);
void effect_M5_move(WORK* wk);
// The part drawn over a vehicle; it ends when its vehicle is gone.
s32 effect_C6_init(WORK* vehicle);
void effect_C6_move(WORK* wk);
s32 effect_M6_init(WORK* vehicle);
void effect_M6_move(WORK* wk);
// Animal 0..6 facing `rl` (the spawning fighter's rl_flag); another
// animal takes nothing and answers -1.
s32 effect_M0_init(s16 rl, s16 animal);
void effect_M0_move(WORK* wk);
// The parameter's low byte: 0 the entrance run, else the victory run,
// which happens on 8 of the 16 draws (0 when it does not).
s32 effect_M8_init(WORK* fighter, s16 parameter);
void effect_M8_move(WORK* wk);

// The animals' runs: an animation and a speed along the facing.
void cat_run_set(WORK* wk);
void mouse_run_set(WORK* wk);
void mouse_stand_set(WORK* wk);
void vuk_run_set(WORK* wk);
