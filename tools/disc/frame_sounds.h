#pragma once
// The frame sounds of the demo fighters: each character's block of 32
// sound codes starts at its knockout voice (the game's
// dead_voice_table[c][0]); the sets sound the block's codes below.
#include <string>

#include "tools/disc/fighter_moves.h"

namespace disc {

constexpr int kVoiceBlock[kFighters] = {864, 928, 512, 608, 896, 800, 832, 352, 672, 576,
                                        640, 384, 480, 736, 704, 416, 448, 768, 960, 544};

// Codes within a block: 0 and 1 the knockout voices (the game's); the
// first frames of the punches 2-4 and kicks 5-7 (light to heavy, by
// button), the command moves 8, the super arts 9, the throws' catches 10
// and the taunt 11; the stun's sounding frames 12.
enum FrameSound { kFirstButtonSound = 2, kCommandSound = 8, kSuperSound = 9, kCatchSound = 10, kTauntSound = 11, kStunSound = 12 };

inline int frameSound(int c, int which) { return kVoiceBlock[c] + which; }

// The animation with sound `code` on its first frame.
inline std::string withFirstSound(std::string anim, int code) {
    const size_t f = anim.find("frame ");
    if (f != std::string::npos) anim.insert(anim.find('\n', f), " se=" + std::to_string(code));
    return anim;
}

}  // namespace disc
