#pragma once
// The in-memory tunes of the chosen soundtrack set.
#include "UlmSDK/common/types.h"

// Loads the set's tunes when the chosen set changed.
void checkAdxFileLoaded();
