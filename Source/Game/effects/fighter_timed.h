#pragma once
// Effects whose life follows what their owner fighter is doing: the boss's
// placed one-shot animations (G4), the invisible dust and smoke generator
// (G6) with its particles (G9), the creature that walks in, acts and walks
// off (L7), and the camera stop (I3).
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

// Placement rows {dx, dy, dz, animation of _plef_char_table}; a kind's
// row is the kind, one further for an owner facing right.
constexpr s16 kTorvEffRows = 54;
extern const s16 torv_eff_data[kTorvEffRows][4];
// Generator rows {flags, frames, dx, dy, speed x, speed y, display,
// animation}: display's high byte is the particles' disp_flag, its low
// byte the frame mask of the drops.
constexpr s16 kEffG6Kinds = 230;
extern const std::array<std::array<s16, 8>, kEffG6Kinds> effg6_data;
// A particle's jitter in pixels, by random_16.
extern const s16 g9_pos_hos[16];
// The creature's act (an animation of _etc_char_table), by random_16.
extern const s16 effl7_data_tbl[16];
// Camera stop rows {flags, timer source, frames}: flag 0x01 ends when the
// timer runs below 0, 0x02 when the owner's animation changes; source 2
// the owner's frame type, 1 its hit stop made positive, else the frames.
constexpr s16 kI3Kinds = 6;
extern const s16 i3_data[kI3Kinds][3];

// Each 0 when spawned, -1 when nothing was made (a full run list, or a
// row or kind outside its table, which is logged). L7 also answers 0 when
// it refuses: a transformed fighter, its side's creature still about, or
// up not held.
s32 effect_G4_init(WORK* owner, s16 kind);
s32 effect_G6_init(WORK* owner, s16 kind);
s32 effect_G9_init(WORK* generator);
s32 effect_L7_init(WORK* owner);
s32 effect_I3_init(WORK* owner, s16 kind);

void effect_G4_move(WORK* wk);
void effect_G6_move(WORK* wk);
void effect_G9_move(WORK* wk);
void effect_L7_move(WORK* wk);
void effect_I3_move(WORK* wk);
// The creature's walk and act, by routine_no[1].
void effl7_move(WORK* wk);
