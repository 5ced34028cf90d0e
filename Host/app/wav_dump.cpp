/*
 * Streams interleaved 16-bit stereo samples to disk: open lays down a 44-byte header with an empty
 * data size, and each block written after it brings both size fields up to the running frame
 * count.
 */
#include "Host/app/wav_dump.h"

#include <vector>

#include "Host/audio/audio.h"

namespace {

// Byte offsets of the two size fields, true only while header() keeps its present order and
// widths.
constexpr std::streamoff kRiffSize = 4, kDataSize = 40;

// Low byte first whatever the host's byte order: 48000 (0xBB80) in 4 bytes goes out as 80 BB 00
// 00.
void put(std::ofstream& out, u32 v, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
}

// A dump too long for the format's 32-bit sizes keeps the largest it can name.
u32 dataBytes(u64 frames) { return frames * 4 > 0xFFFFFFFFull - 36 ? 0xFFFFFFFFu - 36 : static_cast<u32>(frames * 4); }

void header(std::ofstream& out) {
    out.write("RIFF", 4);
    put(out, 36, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);
    put(out, kAudioRate, 4);
    put(out, kAudioRate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, 0, 4);
}

}  // namespace

bool HostWavDump::open(const std::string& path) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    header(out_);
    out_.flush();
    return static_cast<bool>(out_);
}

void HostWavDump::write(const s16* lr, u32 frames) {
    std::vector<char> bytes(4 * size_t(frames));
    for (size_t i = 0; i < 2 * size_t(frames); ++i) {
        const u16 v = static_cast<u16>(lr[i]);
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8);
    }
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    frames_ += frames;
    const u32 data = dataBytes(frames_);
    out_.seekp(kRiffSize);
    put(out_, 36 + data, 4);
    out_.seekp(kDataSize);
    put(out_, data, 4);
    // The patching leaves the position at byte 44, where the next block would overwrite the first
    // samples.
    out_.seekp(0, std::ios::end);
    out_.flush();
}

bool HostWavDump::close() {
    out_.close();
    return !out_.fail();
}
