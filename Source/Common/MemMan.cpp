#include "Source/Common/MemMan.h"

// Heaps are numbered from here on; nothing is numbered yet.
void mmSystemInitialize() {}
