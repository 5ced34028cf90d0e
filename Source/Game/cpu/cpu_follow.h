#pragma once
// The follow-up after an attack step.
#include "UlmSDK/common/types.h"

struct WORK;

// Pattern_Index[id] = the follow-up script.
void Decide_Follow_Menu(WORK* wk);
// Switches the side to follow-up script n after an attack step.
void Setup_Follow(WORK* wk, u16 n);
