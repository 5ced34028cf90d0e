#include "Source/Game/sound/sound_code.h"

SDEB_RECORD sdeb[kSoundHistory];

// No code is translated yet: every code is refused and nothing is sent.
u16 remake_sound_code_for_DC(u16, REMAKE_CODE* rmcode) {
    *rmcode = REMAKE_CODE{0x7FFF, 0, 0, 0};
    return 1;
}
void sound_request_for_dc(const REMAKE_CODE*, s16) {}
void Store_Sound_Code(u16, const REMAKE_CODE*) {}
