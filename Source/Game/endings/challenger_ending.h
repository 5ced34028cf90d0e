#pragma once
// The entry into an ending; the endings themselves are not there yet.
#include "UlmSDK/common/types.h"

// The character whose ending plays.
extern s8 End_PL;

// Clears the ending work before an ending starts.
void Ending_init();
// One frame of a character's ending; 1 when it is over.
s32 Ending_main(s16 character);
