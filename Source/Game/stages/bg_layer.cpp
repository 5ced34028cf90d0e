#include "Source/Game/stages/bg_layer.h"

#include "Source/Game/stages/bg_work.h"

BG_LAYER (&bg_layer)[kBgLayers] = bg_w.bgw;

// Nothing is drawn from the layers yet; these keep the callers' order of steps.
void Bg_Family_Set_Ex(s16) {}
void Bg_Family_Set_appoint(s16) {}
void bg_pos_hosei_sub2(s16) {}
void scr_calc(s16) {}
void scr_trans(s16) {}
void Family_Move() {}
void Ending_Family_Move() {}
void Bg_Close() {}
void Bg_TexInit() {}
