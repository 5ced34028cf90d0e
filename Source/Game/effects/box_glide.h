#pragma once
// The box glide (effect K5, list 0): one per fighter, run after the
// fighters move and before the hit judgement. When the animation's next
// box set differs from the current one and the set's move flags allow, the
// eight body and hand boxes move from the current set's to the next one's
// over the frames left until it is reached; the fighter's active body and
// hand boxes point at the moving copies every frame.
#include "Source/Game/anim/charset_records.h"
#include "UlmSDK/common/types.h"

struct WORK;

// Per side the boxes the fighter's h_bod and h_han point at.
extern WORK_BOX4 rambod[2];
extern WORK_BOX4 ramhan[2];

// How the look-ahead treats each script opcode.
enum K5ScanKind : u8 {
    kK5Follow = 0,  // moves the script position: followed
    kK5StepOver = 1,
    kK5Stop = 2,  // branches, calls, returns or changes the animation
};
constexpr u32 kK5Opcodes = 125;
extern const u8 k5_exc_check[kK5Opcodes];

// The four motion modes (x, width, y, height) a box set's move flags
// give: 0..3, or -1 for an axis that does not glide.
struct K5Modes {
    s16 x, w, y, h;
};
K5Modes decode_mvsw(u16 mf);

void effect_K5_move(WORK* wk);
