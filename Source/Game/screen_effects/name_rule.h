#pragma once
// The regional name rule: character 14 has an alias name and picture in
// some regions.
#include "UlmSDK/common/types.h"

// value when ch is 14 and the region is 2, 3 or 4, else 0.
s32 chkNameNokta(s32 ch, s32 value);
