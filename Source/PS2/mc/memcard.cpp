#include "Source/PS2/mc/memcard.h"

// No card library and no save screen yet.
void MemcardInit() {}
void KnjFlush() {}
