#pragma once
// The background's buffered display mask and scroll positions.
#include "UlmSDK/common/types.h"

void Scrn_Renew();
void Irl_Family();
void Irl_Scrn();
