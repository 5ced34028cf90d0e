#pragma once
// Colour RAM and the ghost palettes.
#include "UlmSDK/common/types.h"

void palCreateGhost();
