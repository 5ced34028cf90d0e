#pragma once
// Writes the music player's stream format "KSTR": a 32-byte header ("KSTR",
// u16 version 1, u16 channels, u32 rate, u32 frames, u32 loop start, u32
// loop end or 0 for none, 8 zero bytes; little-endian), then the frames as
// interleaved s16 samples.
#include <vector>

#include "UlmSDK/common/types.h"

namespace kstr {

constexpr u32 kHeaderBytes = 32;
constexpr u16 kVersion = 1;

struct Stream {
    u16 channels = 2;
    u32 rate = 48000;
    u32 loop_start = 0;
    u32 loop_end = 0;            // 0: plays once
    std::vector<s16> samples;  // interleaved; frames = samples / channels
};

std::vector<u8> write(const Stream& s);

// A sine of `hz` for `frames` frames at amplitude `amp`, the same on every
// channel (a table of whole numbers, the same on every host).
std::vector<s16> tone(u32 hz, u32 rate, u32 frames, u16 channels, s16 amp);

}  // namespace kstr
