#pragma once
// The four background layers' positions and the layer steps the game flow
// calls; the stages do not draw yet, so the steps only keep the positions.
#include "UlmSDK/common/types.h"

// A 16.16 position: the integer part is the high half.
union BG_POS {
    s32 cal;
    struct {
        u16 low;
        s16 high;
    } disp;
};

struct BG_LAYER {
    BG_POS xy[2];
    BG_POS wxy[2];
    s16 position_x;
    s16 position_y;
    s16 old_pos_x;
    s16 pos_x_work;  // horizontal position the facing condition reads (layer 1)
    // The layer's left and right limits in fighter x (layer 1: where a
    // running throw ends, 64 beyond them).
    s16 l_limit2;
    s16 r_limit2;
};

constexpr s32 kBgLayers = 4;
// The layers of the stage work bg_w.
extern BG_LAYER (&bg_layer)[kBgLayers];

void Bg_Family_Set_Ex(s16 layer);
void Bg_Family_Set_appoint(s16 layer);
void bg_pos_hosei_sub2(s16 layer);
void scr_calc(s16 layer);
void scr_trans(s16 layer);
void Family_Move();
void Ending_Family_Move();
void Bg_Close();
void Bg_TexInit();
