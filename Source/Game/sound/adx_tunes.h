#pragma once
// The in-memory tunes of the chosen soundtrack set: tune 51 from `adx_VS`,
// tune 57 from `adx_EmSel`, while `adx_NowOnMemoryType` is the chosen set.
#include "UlmSDK/common/types.h"

constexpr s32 kAdxVsBytes = 198954;
constexpr s32 kAdxEmSelBytes = 391168;
extern u8 adx_VS[kAdxVsBytes];
extern u8 adx_EmSel[kAdxEmSelBytes];
// The set whose tunes the buffers hold; 255 at start (none).
extern u8 adx_NowOnMemoryType;

// Loads the set's tunes when the chosen set changed: archive file 89 (set
// 0) or 90 (set 1), its chunk 0 into `adx_VS` and chunk 1 into
// `adx_EmSel`. A missing chunk is logged and leaves its buffer empty, so
// its tune ends at once; one larger than its buffer stops the program.
void checkAdxFileLoaded();
