#pragma once
// Positions of the random streams.
#include "UlmSDK/common/types.h"

extern s16 Random_ix16;
extern s16 Random_ix32;
extern s16 Random_ix16_ex;
extern s16 Random_ix32_ex;
extern s16 Random_ix16_com;
extern s16 Random_ix32_com;
extern s16 Random_ix16_ex_com;
extern s16 Random_ix32_ex_com;
extern s16 Random_ix16_bg;
