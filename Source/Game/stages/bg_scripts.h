#pragma once
// The stage scripts, one per background index: each step they run every
// layer's routine (layer 1, the base, first), then the zoom, the layers'
// positions and the drawing families.

// Per background index (11 reuses 1's script, 17 and 18 share one).
extern void (*const ta_move_tbl[22])();

void BG000();
void BG010();
void BG020();
void BG030();
void BG040();
void BG050();
void BG060();
void BG070();
void BG080();
void BG090();
void BG100();
void BG120();
void BG130();
void BG140();
void BG150();
void BG160();
void BG180();
void BG190();
void Bonus_bg();
void Bonus_bg2();
