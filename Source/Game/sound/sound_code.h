#pragma once
// Sound codes: a code's translation into a request record, the record's
// dispatch to an effect bank or the music, and the last requests kept for
// the debug view.
#include "UlmSDK/common/types.h"

// ptix: 0 the system bank, 1 and 2 the sides' banks, 127 music, 0x7FFF a
// bad code. bank: the music command, or the effect bank shown by the
// debug view. port: added to the effect's voice group, or the music
// command's parameter. code: the request-table index or the tune.
struct REMAKE_CODE {
    s16 ptix;
    s16 bank;
    s16 port;
    s16 code;
};

struct SDEB_RECORD {
    u16 vx9code;  // the code as the caller gave it
    u16 free;
    REMAKE_CODE rmc;
};
constexpr s32 kSoundHistory = 8;
extern SDEB_RECORD sdeb[kSoundHistory];  // [0] the newest

// 0 once `rmcode` holds the code's record.
u16 remake_sound_code_for_DC(u16 code, REMAKE_CODE* rmcode);
void sound_request_for_dc(const REMAKE_CODE* rmc, s16 pan);
void Store_Sound_Code(u16 code, const REMAKE_CODE* rmc);
