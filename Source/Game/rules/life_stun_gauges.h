#pragma once
// The life bars and, below them, the stun gauges at the top of the fight
// screen, drawn anew every frame from the fighters' vitality and stun
// records. The red part of a life bar trails the vitality after damage and
// catches up one unit a frame; a stunned side's gauge shows full with a
// blinking mark.
#include "UlmSDK/common/types.h"

struct VIT_DAT {
    s16 cyerw;  // vitality part, 0 to 160
    s16 cred;   // red part, never shorter than the vitality (down to -1)
    s16 ored;   // cred before the last step
    s8 colnum;  // palette of the vitality part
};

struct STN_DAT {
    s16 cstn;  // stun shown
    s8 sflag;  // stunned this frame
    s8 osflag;
    s8 g_or_s;  // mark phase: 0 shown, 1 hidden
    s8 stimer;  // frames left of the phase
    s16 slen;   // cells
    s8 proccess_dead;  // knocked out this round: no fill, no mark
};

extern VIT_DAT vit[2];
extern STN_DAT sdat[2];
// Hides and freezes the side's life bar alone.
extern u16 vital_stop_flag[2];

void vital_cont_init();
void vital_cont_main();
void stngauge_cont_init();
void stngauge_cont_main();
// Both stun gauges empty, their lengths kept.
void stngauge_work_clear();
