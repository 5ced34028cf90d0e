#pragma once
// Writer of the sound driver's wave data: in a bank each sample sits at a
// 16-byte boundary as a 16-byte header ("KWAV", u32 frames, u32 loop start
// or 0xFFFFFFFF, u32 0) and its s16 mono frames, all little-endian. For the
// test fixtures and the disc generators.
#include <vector>

#include "UlmSDK/common/types.h"

namespace kwav {

constexpr u32 kNoLoop = 0xFFFFFFFFu;
constexpr u32 kHeaderSize = 16;

struct Sample {
    std::vector<s16> frames;
    u32 loop_start = kNoLoop;
};

// One sample: header and frames.
std::vector<u8> encode(const Sample& sample);
// A bank: the samples one after another at 16-byte boundaries; `offsets`
// (when given) receives each sample's offset in the bank.
std::vector<u8> bank(const std::vector<Sample>& samples, std::vector<u32>* offsets = nullptr);

// Fixtures. A sine of `hz` over exactly `cycles` periods at `rate`, looping
// from its first frame (so the loop joins without a click when the periods
// fill whole frames); and a sine of `hz` lasting `frames` with no loop.
Sample loopingTone(u32 rate, u32 hz, u32 cycles, s16 amplitude);
Sample oneShot(u32 rate, u32 hz, u32 frames, s16 amplitude);

}  // namespace kwav
