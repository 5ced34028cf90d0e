// The driver's voices until the driver is built: none.
#include "Host/audio/audio.h"

void hostSoundDriverMix(s32*, u32) {}
bool hostSoundDriverMono() { return false; }
