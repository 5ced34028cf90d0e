#include "UlmSDK/ps2/flps2vram.h"

// The video-memory records come with the texture handles; nothing to clear yet.
void flPS2VramInit() {}
