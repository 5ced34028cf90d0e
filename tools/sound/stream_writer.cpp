#include "tools/sound/stream_writer.h"

#include <cmath>

namespace kstr {

namespace {

void put16(std::vector<u8>& out, u32 v) {
    out.push_back(static_cast<u8>(v));
    out.push_back(static_cast<u8>(v >> 8));
}
void put32(std::vector<u8>& out, u32 v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<u8> write(const Stream& s) {
    std::vector<u8> out{'K', 'S', 'T', 'R'};
    const u32 frames = s.channels ? static_cast<u32>(s.samples.size() / s.channels) : 0;
    put16(out, kVersion);
    put16(out, s.channels);
    put32(out, s.rate);
    put32(out, frames);
    put32(out, s.loop_start);
    put32(out, s.loop_end);
    out.resize(kHeaderBytes, 0);
    for (s16 v : s.samples) put16(out, static_cast<u16>(v));
    return out;
}

std::vector<s16> tone(u32 hz, u32 rate, u32 frames, u16 channels, s16 amp) {
    std::vector<s16> out;
    out.reserve(static_cast<size_t>(frames) * channels);
    // Rounded once to whole samples: the writer's only floating point, and
    // the same libm gives the same fixtures; the player reads integers.
    const double step = 2.0 * 3.14159265358979323846 * hz / rate;
    for (u32 i = 0; i < frames; ++i) {
        const s16 v = static_cast<s16>(std::lround(amp * std::sin(step * i)));
        for (u16 c = 0; c < channels; ++c) out.push_back(v);
    }
    return out;
}

}  // namespace kstr
