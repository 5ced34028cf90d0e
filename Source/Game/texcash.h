#pragma once
// Sprite-cell texture cache.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

constexpr u32 kTexcashSlots = 24;

// A cache slot; only the texture record of its pages so far.
struct MTS_WORK {
    PPG_TEXTURE tex;
};
extern MTS_WORK mts[kTexcashSlots];

// Scratch-pad work areas: the cell unpack buffer and the free-cell work.
extern u8* texcash_melt_buffer;
extern u8* tpu_free;

// Empties the cache (every slot forgets its cells).
void Clear_texcash_work();

// Until the cache exists, the slots asked to be released or made are kept
// in order so their callers can be seen.
constexpr u32 kTexcashCallLog = 64;
struct TexcashCall {
    bool make;  // false: released
    s16 slot;
};
extern TexcashCall texcashCalls[kTexcashCallLog];
extern u32 texcashCallCount;

void purge_texcash_work(s16 slot);
void make_texcash_work(s16 slot);
