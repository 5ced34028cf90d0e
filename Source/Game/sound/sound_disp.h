#pragma once
// The debug view of the last sound requests ("SOUND CODE DISP").
#include "UlmSDK/common/types.h"

// With Debug_w[4] set: the history, newest first, on rows 11, 13 .. 25
// (the code given, then the record's ptix, bank, port and code), under a
// header on row 9.
void Disp_Sound_Code();
