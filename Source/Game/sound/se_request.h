#pragma once
// The sound handlers of the frames and scripts: entry n issues sound n for
// a work, panned by its position; `code` is n, or n + 1536 for a
// transformed fighter. Callers ignore the result.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

using SoundRequestFn = s32 (*)(WORK* wk, u16 code);
constexpr s32 kSoundEffects = 1024;
extern const std::array<SoundRequestFn, kSoundEffects> sound_effect_request;

// Every entry also keeps its call: the entry's number, the work, the code
// and the work's screen x (`position_x`); without a work it plays nothing.
struct SoundRequestCalls {
    u32 count;
    u16 number;
    WORK* wk;
    u16 code;
    s16 x;
};
extern SoundRequestCalls sound_request_calls;

// The handlers. A work is a fighter (`work_id` 1, its side `id`) or an
// effect (its side `master_id`); the side offset adds 768 to a non-zero
// code of side 1, and nothing for an effect without a side (2 or more).
s32 Call_Se(WORK* wk, u16 code);        // no side offset
s32 Se_Myself(WORK* wk, u16 code);      // nothing for an effect without a side
s32 Se_Myself_Die(WORK* wk, u16 code);  // only a fighter not knocked out
s32 Se_Let(WORK* wk, u16 code);         // the car game's substitute first
// 331 and 314 become 344 and 346 against a knocked-out fighter.
s32 Se_Let_SP(WORK* wk, u16 code);
// The car game's substitute, then the knockout variant (+ 39) against a
// knocked-out fighter, unless the sound has none (SE_Shock_Data). An
// effect takes its master's opponent; one without a master plays nothing.
s32 Se_Shock(WORK* wk, u16 code);
// Only a fighter, and not while it falls below height 65.
s32 Se_Term(WORK* wk, u16 code);
// Stores the code in the request history; no sound.
s32 Se_Dummy(WORK* wk, u16 code);

constexpr s32 kShockPlain = 7;
extern const s16 SE_Shock_Data[kShockPlain];
// The car game's sound for each code 256..1023.
constexpr s32 kBonusVoices = 768;
extern const std::array<u16, kBonusVoices> Bonus_Voice_Data;

// The work's pan position, 16..112: 4 pixels a step across the 384
// columns about the camera's centre, 16 or 112 off screen.
s16 Get_Position(const WORK* wk);
// In the car bonus game a code 256..1023 gives its substitute; any other
// code stays.
u16 Check_Bonus_SE(u16 code);
