#include "Source/Game/sound/adx_tunes.h"

// No tunes are kept in memory yet.
void checkAdxFileLoaded() {}
