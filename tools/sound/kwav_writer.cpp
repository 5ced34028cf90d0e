/*
 * Turns s16 frames into KWAV bytes and makes the sines used as fixtures. For a bank, each sample
 * is padded to its boundary, its offset noted, and the bytes from encode appended, in that order,
 * so an offset points at a header.
 */
#include "tools/sound/kwav_writer.h"

#include <cmath>

namespace kwav {

namespace {

void put32(std::vector<u8>& out, u32 v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<u8>(v >> (8 * i)));
}

Sample sine(u32 rate, u32 hz, u32 frames, s16 amplitude) {
    Sample s;
    s.frames.resize(frames);
    for (u32 i = 0; i < frames; ++i)
        s.frames[i] = static_cast<s16>(std::lround(amplitude * std::sin(2.0 * M_PI * hz * i / rate)));
    return s;
}

}  // namespace

std::vector<u8> encode(const Sample& sample) {
    std::vector<u8> out = {'K', 'W', 'A', 'V'};
    put32(out, static_cast<u32>(sample.frames.size()));
    put32(out, sample.loop_start);
    put32(out, 0);
    for (s16 f : sample.frames) {
        out.push_back(static_cast<u8>(f));
        out.push_back(static_cast<u8>(static_cast<u16>(f) >> 8));
    }
    return out;
}

std::vector<u8> bank(const std::vector<Sample>& samples, std::vector<u32>* offsets) {
    std::vector<u8> out;
    if (offsets) offsets->clear();
    for (const Sample& s : samples) {
        // Rounds the size up to a multiple of 16: 20 becomes 32, and 32 stays 32. Padding goes
        // before a sample, so none follows the last one.
        out.resize((out.size() + 15) & ~size_t{15}, 0);
        if (offsets) offsets->push_back(static_cast<u32>(out.size()));
        std::vector<u8> one = encode(s);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

Sample loopingTone(u32 rate, u32 hz, u32 cycles, s16 amplitude) {
    // Multiplies in 64 bits since rate * cycles may exceed 32; 48000 * 11 / 440 gives 1200 frames.
    Sample s = sine(rate, hz, static_cast<u32>(static_cast<u64>(rate) * cycles / hz), amplitude);
    s.loop_start = 0;
    return s;
}

Sample oneShot(u32 rate, u32 hz, u32 frames, s16 amplitude) { return sine(rate, hz, frames, amplitude); }

}  // namespace kwav
