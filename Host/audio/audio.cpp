// Silence until the mixer is built: no log, no blocks.
#include "Host/audio/audio.h"

void hostSoundLog(const std::string&) {}
bool hostSoundLogOn() { return false; }
void hostAudioVSync() {}
void hostAudioReset() {}
