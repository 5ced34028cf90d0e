#include "Source/Game/fighters/random.h"

s16 Random_ix16;
s16 Random_ix32;
s16 Random_ix16_ex;
s16 Random_ix32_ex;
s16 Random_ix16_com;
s16 Random_ix32_com;
s16 Random_ix16_ex_com;
s16 Random_ix32_ex_com;
s16 Random_ix16_bg;
