#pragma once
// The stage work and the stage routine the fight steps run.
#include "Source/Game/stages/bg_layer.h"
#include "UlmSDK/common/types.h"

struct BG_WORK {
    s8 stage;  // 0 to 21; 20 and 21 the bonus stages
    s16 bg_index;    // the background number, the stage's
    s16 pos_offset;  // half the view's width
    // Written by the quake commands; a wall bounce sets quake_x_index 6.
    s16 quake_x_index;
    s16 quake_y_index;
    BG_LAYER bgw[kBgLayers];  // 1 is the base layer
};
extern BG_WORK bg_w;
// The camera zoom requests of the fighters' frames.
void check_cg_zoom();

// Per stage: non-zero where screen 0, 1, 2 is used.
constexpr s32 kStages = 22;
extern const u8 stage_bgw_number[kStages][3];

// The stage's per-step routine.
void TATE00();
// Clears the stage work's routine bytes and special flags.
void bg_work_clear();
// The camera back to its start position.
void compel_bg_init_position();
// Sets bits of the layer display mask.
void Bg_On_R(u16 mask);
// The unscrolled layer matrix used while the game is paused.
void Pause_Family_On();
