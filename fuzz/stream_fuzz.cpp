// Streams of ours ("KSTR") as the music player plays them: started from
// memory, or entered twice from the disc archive and played seamlessly;
// then, as the game's frames run, the middleware's main service and a
// VSync's mix for each of kBlocks blocks; then stopped, destroyed and
// finished. The first byte holds options: bit 0 a mono player, bit 1 the
// archive, bit 2 a pause over the second block, bits 3-7 the volume in
// steps of 3.2 dB down. Promises: the status is 1 after the start, 2 or 5
// after the read and moves only at the read, the mix and the stop; a
// stream not ours logs one line naming its problem and plays nothing; an
// accepted one has its frames inside the input and its loop inside its
// frames, plays without the bytes it was started from (freed by then),
// ends in the block its length gives, silent past its last frame, unless it
// loops, and every sample mixed lies between its lowest and highest sample
// (or 0), at a rate other than 48 kHz within what the resampler's weights
// can make of that range; a paused block moves nothing; a stopped player
// is silent.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Host/audio/audio.h"
#include "Host/audio/resample.h"
#include "Host/kernel/host_test_options.h"
#include "Host/middleware/adx.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int kBlocks = 8;
constexpr size_t kMaxStream = 1u << 20;
constexpr u32 kHeader = 32;
constexpr u32 kSector = 2048;
constexpr u64 kNever = std::numeric_limits<u64>::max();

std::string g_archive;  // host path of the disc's archive
std::vector<u8> g_work(kAdxtWorkBytes);

u32 le16(const u8* p) { return u32(p[0]) | u32(p[1]) << 8; }
u32 le32(const u8* p) { return le16(p) | le16(p + 2) << 16; }

// The input as one file of the archive.
void writeArchive(const u8* stream, size_t n) {
    std::vector<u8> a(kSector + n, 0);
    const u32 head[] = {0x00534641, 1, kSector, static_cast<u32>(n)};  // "AFS", one file
    for (u32 i = 0; i < 16; ++i) a[i] = static_cast<u8>(head[i / 4] >> (8 * (i % 4)));
    std::copy(stream, stream + n, a.begin() + kSector);
    std::ofstream(g_archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(a.data()), static_cast<std::streamsize>(a.size()));
}

void mount(const u8* stream, size_t n) {
    writeArchive(stream, n);
    ADXPS2_SPRM_DVD prm{"\\KOVAL\\", 0, 0, 0, 0};
    ADXPS2_SetupDvdFs(&prm);
    fuzz::require(ADXF_LoadPartitionNw(0, "TUMVEL.AFS", nullptr, nullptr) == 0);
    ADXM_ExecMain();
    fuzz::require(ADXF_GetPtStat(0) == ADXF_PT_STAT_LOADED);
}

// The sound log's events since the last call.
std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const std::string& line : hostTakeTestOutput())
        if (line.rfind("sound-log ", 0) == 0) out.push_back(line.substr(line.find(' ', 10) + 1));
    return out;
}

bool refusal(const std::string& what) {
    for (const char* w : {"bad-tag", "bad-version", "bad-channels", "bad-rate", "bad-length", "bad-loop"})
        if (what == w) return true;
    return false;
}

// An accepted stream: the output frames it lasts (played `times` over)
// unless it loops, and the range of its samples with 0.
struct Accepted {
    u64 length = kNever;
    s32 lo = 0, hi = 0;
};

using Block = std::array<s32, 2 * kAudioBlockFrames>;

// The harness's own scans are not the player's coverage.
__attribute__((no_sanitize("coverage"))) void sampleRange(const u8* p, u64 samples, Accepted* a) {
    for (u64 i = 0; i < samples; ++i) {
        const s32 v = static_cast<s16>(le16(p + 2 * i));
        if (v < a->lo) a->lo = v;
        if (v > a->hi) a->hi = v;
    }
}

// Every sample of the block from output frame `from` on lies in lo..hi.
__attribute__((no_sanitize("coverage"))) bool within(const Block& lr, u64 from, s32 lo, s32 hi) {
    for (u64 i = 2 * std::min<u64>(from, kAudioBlockFrames); i < lr.size(); ++i)
        if (lr[i] < lo || lr[i] > hi) return false;
    return true;
}

bool silentFrom(const Block& lr, u64 frame) { return within(lr, frame, 0, 0); }

// A resampled frame weighs 16 frames by a row of the resampler's.
void widenForResampling(Accepted* a) {
    const s64 hi = a->hi, lo = -static_cast<s64>(a->lo);
    a->hi = static_cast<s32>((kResamplePositiveSum * hi + kResampleNegativeSum * lo) / (1 << kResampleShift) + 1);
    a->lo = -static_cast<s32>((kResamplePositiveSum * lo + kResampleNegativeSum * hi) / (1 << kResampleShift) + 1);
}

// The header of an accepted stream, whose frames and loop lie inside it.
Accepted accepted(const u8* b, size_t n, s32 max_channels, u32 times) {
    fuzz::require(n >= kHeader && std::equal(b, b + 4, "KSTR") && le16(b + 4) == 1);
    const u32 channels = le16(b + 6), rate = le32(b + 8), frames = le32(b + 12);
    const u32 loop_start = le32(b + 16), loop_end = le32(b + 20);
    fuzz::require(channels >= 1 && channels <= static_cast<u32>(max_channels) && rate >= 1 && rate <= 4 * kAudioRate);
    fuzz::require(frames >= 1 && kHeader + u64{frames} * channels * 2 <= n);
    fuzz::require(loop_end == 0 || (loop_end <= frames && loop_start < loop_end));
    Accepted a;
    if (loop_end == 0) a.length = (u64{times} * frames * kAudioRate + rate - 1) / rate;
    sampleRange(b + kHeader, u64{frames} * channels, &a);
    if (rate != kAudioRate) widenForResampling(&a);
    return a;
}

const Block& mix() {
    static Block lr;
    std::memset(lr.data(), 0, sizeof lr);
    hostAdxMix(lr.data(), kAudioBlockFrames);
    return lr;
}

// The blocks of an accepted stream: playing until the block that reaches
// its length, which ends it (status 4, silent after it), then 5.
void play(ADXT p, bool pause, const Accepted& a) {
    s32 stat = ADXT_STAT_PREP;
    u64 played = 0;
    for (int b = 0; b < kBlocks; ++b) {
        const bool paused = pause && b == 1;
        ADXT_Pause(p, paused ? 1 : 0);
        ADXM_ExecMain();
        fuzz::require(ADXT_GetStat(p) == stat);
        const Block& lr = mix();
        const s32 now = ADXT_GetStat(p);
        const std::vector<std::string> lines = events();
        if (paused) {
            fuzz::require(now == stat && silentFrom(lr, 0));
            continue;
        }
        fuzz::require(within(lr, 0, a.lo, a.hi));
        if (stat == ADXT_STAT_PREP || stat == ADXT_STAT_PLAYING) {
            const bool ends = played + kAudioBlockFrames >= a.length;
            fuzz::require(now == (ends ? ADXT_STAT_DECEND : ADXT_STAT_PLAYING));
            if (ends) fuzz::require(silentFrom(lr, a.length - played) && !lines.empty() && lines.back() == "music end");
            played += kAudioBlockFrames;
        } else {
            fuzz::require(now == ADXT_STAT_PLAYEND && silentFrom(lr, 0));
        }
        for (const std::string& l : lines)
            fuzz::require(l == "music end" || l == "music switch 0" || l.rfind("music pause ", 0) == 0);
        stat = now;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    hostSetTestOptions({{"sound-log", ""}});
    g_archive = fuzz::scratchDisc();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1 + kMaxStream) return 0;
    const u8 options = data[0];
    const u8* stream = data + 1;
    const size_t n = size - 1;
    const s32 channels = options & 1 ? 1 : 2;
    const bool archive = options & 2, pause = options & 4;
    const s32 volume = -32 * (options >> 3);
    hostTakeTestOutput();
    if (archive) mount(stream, n);

    ADXT p = ADXT_Create(channels, g_work.data(), kAdxtWorkBytes);
    fuzz::require(p != nullptr);
    ADXT_SetOutVol(p, volume);
    // The bytes a memory start names, in a block of their own length: the
    // player has copied them by the time they are freed.
    std::unique_ptr<u8[]> bytes;
    if (archive) {
        ADXT_EntryAfs(p, 0, 0);
        ADXT_EntryAfs(p, 0, 0);
        ADXT_StartSeamless(p);
        fuzz::require(ADXT_GetNumFiles(p) == 1);
    } else {
        bytes.reset(new u8[n]);
        std::copy(stream, stream + n, bytes.get());
        ADXT_StartMem(p, bytes.get(), static_cast<s32>(n));
    }
    fuzz::require(ADXT_GetStat(p) == ADXT_STAT_DECINFO);
    events();
    ADXM_ExecMain();
    bytes.reset();
    const s32 stat = ADXT_GetStat(p);
    const std::vector<std::string> lines = events();
    if (stat == ADXT_STAT_PLAYEND) {
        const std::string prefix = archive ? "music error 0 " : "music error memory ";
        // One line per read: the start's and, from the archive, the
        // entered file's, read ahead at the same ExecMain.
        fuzz::require(lines.size() == (archive ? 2u : 1u));
        for (const std::string& l : lines)
            fuzz::require(l.rfind(prefix, 0) == 0 && refusal(l.substr(prefix.size())));
        for (int b = 0; b < kBlocks; ++b) {
            ADXM_ExecMain();
            fuzz::require(silentFrom(mix(), 0) && ADXT_GetStat(p) == ADXT_STAT_PLAYEND);
        }
    } else {
        fuzz::require(stat == ADXT_STAT_PREP && lines.empty());
        play(p, pause, accepted(stream, n, channels, archive ? 2 : 1));
    }

    ADXT_Stop(p);
    fuzz::require(ADXT_GetStat(p) == ADXT_STAT_STOP);
    ADXM_ExecMain();
    fuzz::require(silentFrom(mix(), 0) && ADXT_GetStat(p) == ADXT_STAT_STOP);
    ADXT_Destroy(p);
    ADXT_Finish();
    // Nothing left behind: every player free again.
    for (int i = 0; i < kHostAdxPlayers; ++i) fuzz::require(ADXT_Create(2, g_work.data(), kAdxtWorkBytes) != nullptr);
    hostAdxReset();
    hostTakeTestOutput();
    return 0;
}
