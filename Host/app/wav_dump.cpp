#include "Host/app/wav_dump.h"

#include "Host/audio/audio.h"

namespace {

void put(std::ofstream& out, u32 v, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
}

void header(std::ofstream& out, u64 frames) {
    // A dump too long for the format's 32-bit sizes keeps the largest it can name.
    const u32 data = frames * 4 > 0xFFFFFFFFull - 36 ? 0xFFFFFFFFu - 36 : static_cast<u32>(frames * 4);
    out.write("RIFF", 4);
    put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);
    put(out, kAudioRate, 4);
    put(out, kAudioRate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data, 4);
}

}  // namespace

bool HostWavDump::open(const std::string& path) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    header(out_, 0);
    return static_cast<bool>(out_);
}

void HostWavDump::write(const s16* lr, u32 frames) {
    for (u32 i = 0; i < 2 * frames; ++i) put(out_, static_cast<u16>(lr[i]), 2);
    frames_ += frames;
}

bool HostWavDump::close() {
    out_.seekp(0);
    header(out_, frames_);
    out_.close();
    return !out_.fail();
}
