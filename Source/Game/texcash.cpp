/*
 * Keeps release and make requests in call order; after 64 the log is full and later ones are
 * dropped, the count staying at 64.
 */
#include "Source/Game/texcash.h"

u8* texcash_melt_buffer;
u8* tpu_free;
MTS_WORK mts[kTexcashSlots];

// No cache slots exist yet.
void Clear_texcash_work() {}

TexcashCall texcashCalls[kTexcashCallLog];
u32 texcashCallCount;

namespace {
void keep(bool make, s16 slot) {
    if (texcashCallCount < kTexcashCallLog) texcashCalls[texcashCallCount++] = {make, slot};
}
}  // namespace

void purge_texcash_work(s16 slot) { keep(false, slot); }
void make_texcash_work(s16 slot) { keep(true, slot); }
