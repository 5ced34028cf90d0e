#pragma once
// Sound codes: a code's translation into a request record, the record's
// dispatch to an effect bank or the music, and the last requests kept for
// the debug view.
//
// A code indexes `sdcode_conv` after two reductions: 1888 or more is a
// transformed fighter's sound (- 1536, the other side's bank 32 entries
// on), then 1024 or more a side-1 request (- 768). So 0..1791 and
// 1888..3327 are codes; what the table marks bad, or a code outside those
// ranges, stops the program.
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
    bool operator==(const REMAKE_CODE&) const = default;
};

struct SDEB_RECORD {
    u16 vx9code;  // the code as the caller gave it
    u16 free;
    REMAKE_CODE rmc;
};
constexpr s32 kSoundHistory = 8;
extern SDEB_RECORD sdeb[kSoundHistory];  // [0] the newest

// Per reduced code: kind in bits 12-15 (8 music, 2 and 3 system effects, 0
// character effects, any other bad), the tune or request index below.
constexpr s32 kSoundCodes = 1024;
extern const u16 sdcode_conv[kSoundCodes];

// 0 once `rmcode` holds the code's record. A bad code writes ptix 0x7FFF,
// queues "BAD SE CODE" with the reduced code in the debug text and stops.
u16 remake_sound_code_for_DC(u16 code, REMAKE_CODE* rmcode);
// Music records go to the music intake; effects to their bank's request
// table with the pan (clamped to -32..32) and the voice-group offset,
// while the driver link is up.
void sound_request_for_dc(const REMAKE_CODE* rmc, s16 pan);
// Pushes the request into the history (the oldest drops out) and, with
// --test sound-requests, prints it with the pan as dispatched (0 for
// music).
void Store_Sound_Code(u16 code, const REMAKE_CODE* rmc, s16 pan = 0);
// A code that sounds nothing: stored with an all-zero record, printed as
// "dummy".
void Store_Silent_Code(u16 code);

// Sound `code` at centre pan; a music code plays that tune.
void SsRequest(u16 code);
// Sound `code` at screen position `start` on the 16..112 scale, 64 the
// centre: pan = start - 64, within -63..63.
void SsRequestPan(u16 code, s16 start);
// As SsRequest, but a tune already playing goes on: the record is stored
// as translated, then sent with the music command 9.
void SsRequest_CC(u16 code);
