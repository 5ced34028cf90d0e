// The music player's output until the player is built: none.
#include "Host/audio/audio.h"

void hostAdxMix(s32*, u32) {}
bool hostAdxMono() { return false; }
