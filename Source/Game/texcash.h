#pragma once
// Sprite-cell texture cache.
#include "UlmSDK/common/types.h"

// Scratch-pad work areas: the cell unpack buffer and the free-cell work.
extern u8* texcash_melt_buffer;
extern u8* tpu_free;

// Empties the cache (every slot forgets its cells).
void Clear_texcash_work();
