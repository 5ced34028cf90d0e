#include "Source/Game/texcash.h"

u8* texcash_melt_buffer;
u8* tpu_free;

// No cache slots exist yet.
void Clear_texcash_work() {}
