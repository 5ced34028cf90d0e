// A replay file taken in as the card's load hands it over (the file's
// bytes in a buffer of their own length): only an image of the stored
// size whose fields pass the check is taken, byte for byte as stored; a
// refused one leaves the replay in memory as it was.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Source/Game/flow/replay.h"
#include "fuzz/fuzz_support.h"

namespace {

std::vector<u8> image(const REPLAY_WORK& r) {
    std::vector<u8> bytes(kReplayImageSize);
    Write_Replay_Image(r, bytes.data());
    return bytes;
}

// The replay in memory before each input, a recognisable one: what a
// refusal must leave.
REPLAY_WORK g_resident;
std::vector<u8> g_resident_image;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    std::vector<u8> pattern(kReplayImageSize);
    for (u32 i = 0; i < kReplayImageSize; ++i) pattern[i] = static_cast<u8>(i * 7 + 3);
    Read_Replay_Image(pattern.data(), &g_resident);
    g_resident_image = image(g_resident);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::vector<u8> file(data, data + size);
    Replay_w = g_resident;
    const s32 taken = Take_In_Replay(file.data(), static_cast<u32>(file.size()), &Replay_w);
    const std::vector<u8> now = image(Replay_w);
    bool passes = false;
    if (size == kReplayImageSize) {
        REPLAY_WORK read{};
        Read_Replay_Image(file.data(), &read);
        passes = Check_Replay_Data(read) == nullptr;
    }
    if (taken == 1) {
        fuzz::require(passes && now == file);
    } else {
        fuzz::require(taken == 0 && !passes && now == g_resident_image);
    }
    Replay_w = REPLAY_WORK{};
    return 0;
}
