/*
 * Mixes one block per VSync from the effects and the music, saturates it, and updates the running
 * hash and counts. The finished block goes first to the optional sink, then into a ring that a
 * device thread empties through hostAudioDrain. The ring's lock covers all the state shared with
 * that thread; the statistics and the sink have no lock and belong to the caller's side. The sound
 * log helpers stamp their lines with the VSync count.
 */
#include "Host/audio/audio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"

namespace {

constexpr u32 kSamples = 2 * kAudioBlockFrames;
constexpr u32 kRingFrames = kAudioRingBlocks * kAudioBlockFrames;
constexpr s32 kLoudPeak = 256;

HostAudioStats g_stats{hostFnvStart, 0, 0, 0};
std::function<void(const s16*, u32)> g_sink;

// The device's thread reads it; nothing of it flows back into the game.
struct Ring {
    std::mutex lock;
    bool on = false;
    s16 lr[2 * kRingFrames] = {};
    u32 head = 0, frames = 0;  // the oldest frame and how many
    u64 underruns = 0;
    std::function<void()> start;  // called once, then dropped
} g_ring;

// Both sides get the average, rounded toward zero: 5 and -2 become 1 and 1. It works on the 32-bit
// sums, before saturation.
void foldMono(s32* lr) {
    for (u32 i = 0; i < kSamples; i += 2) lr[i] = lr[i + 1] = (lr[i] + lr[i + 1]) / 2;
}

// Under the ring's lock.
void ringAdd(const s16* lr) {
    for (u32 i = 0; i < kAudioBlockFrames; ++i) {
        // Taken before the head moves: in a full ring this is the oldest frame's slot, which is
        // dropped just below and then overwritten.
        const u32 at = (g_ring.head + g_ring.frames) % kRingFrames;
        if (g_ring.frames == kRingFrames) {
            g_ring.head = (g_ring.head + 1) % kRingFrames;
            --g_ring.frames;
        }
        g_ring.lr[2 * at] = lr[2 * i];
        g_ring.lr[2 * at + 1] = lr[2 * i + 1];
        ++g_ring.frames;
    }
    // A device that fell behind hears the newest blocks, not an ever longer delay.
    constexpr u32 keep = kAudioRingKeep * kAudioBlockFrames;
    if (g_ring.frames > keep) {
        // Skips the oldest surplus: with 5,600 frames held and 4,800 kept, the head moves on 800.
        g_ring.head = (g_ring.head + g_ring.frames - keep) % kRingFrames;
        g_ring.frames = keep;
    }
}

void ringPush(const s16* lr) {
    std::function<void()> start;
    {
        std::lock_guard<std::mutex> hold(g_ring.lock);
        if (!g_ring.on) return;
        ringAdd(lr);
        if (g_ring.start && g_ring.frames >= kAudioStartBlocks * kAudioBlockFrames) {
            start = std::move(g_ring.start);
            // A moved-from std::function has no specified value, so it is emptied by hand;
            // otherwise start might run again on a later block.
            g_ring.start = nullptr;
        }
    }
    // The device's start may wait for its own thread, which drains under the lock.
    if (start) start();
}

}  // namespace

void hostSoundLog(const std::string& event) {
    if (hostSoundLogOn()) hostTestOutput("sound-log " + std::to_string(eeVSyncCount()) + " " + event);
}

bool hostSoundLogOn() { return hostTestOption("sound-log").has_value(); }

void hostSoundRequestsLog(const char* what, const std::string& detail) {
    if (hostSoundRequestsOn())
        hostTestOutput(std::string(what) + " " + std::to_string(eeVSyncCount()) + " " + detail);
}

bool hostSoundRequestsOn() { return hostTestOption("sound-requests").has_value(); }

void hostAudioVSync() {
    s32 fx[kSamples] = {}, mu[kSamples] = {};
    // A stopped program is silent: its sources are not moved on either.
    if (hostFatalMessage().empty()) {
        hostSoundDriverMix(fx, kAudioBlockFrames);
        if (hostSoundDriverMono()) foldMono(fx);
        hostAdxMix(mu, kAudioBlockFrames);
        if (hostAdxMono()) foldMono(mu);
    }
    s16 out[kSamples];
    s32 peak = 0;
    for (u32 i = 0; i < kSamples; ++i) {
        // Saturated only after both sources are summed: 30000 + 10000 gives 32767, while 30000 -
        // 10000 stays exact.
        const s32 v = std::clamp(fx[i] + mu[i], -32768, 32767);
        out[i] = static_cast<s16>(v);
        // The peak is kept in 32 bits because -32768 counts as 32768, one more than an s16 can
        // hold.
        peak = std::max(peak, v < 0 ? -v : v);
        // The cast to u16 makes a negative sample hash as its two bytes, without sign extension:
        // -1 goes in as 0xFFFF.
        hostFnvStep(g_stats.hash, static_cast<u16>(v), 2);
    }
    ++g_stats.blocks;
    if (peak >= kLoudPeak) ++g_stats.loud;
    g_stats.peak = std::max(g_stats.peak, static_cast<u32>(peak));
    if (g_sink) g_sink(out, kAudioBlockFrames);
    ringPush(out);
    if (hostTestOption("audio-hash")) {
        char line[96];
        std::snprintf(line, sizeof line, "audio-hash %016llx blocks %llu loud %llu peak %u",
                      static_cast<unsigned long long>(g_stats.hash), static_cast<unsigned long long>(g_stats.blocks),
                      static_cast<unsigned long long>(g_stats.loud), g_stats.peak);
        hostTestResult("audio-hash", line);
    }
}

void hostAudioReset() {
    g_stats = HostAudioStats{hostFnvStart, 0, 0, 0};
    g_sink = nullptr;
    hostAudioSetRing(false);
}

HostAudioStats hostAudioStats() { return g_stats; }

void hostAudioSetRing(bool on, std::function<void()> start) {
    std::lock_guard<std::mutex> hold(g_ring.lock);
    g_ring.on = on;
    g_ring.head = g_ring.frames = 0;
    g_ring.underruns = 0;
    // Turning the ring off also drops a start that has not run yet. Turning it on again starts
    // from an empty ring with the underruns at zero.
    g_ring.start = on ? std::move(start) : nullptr;
}

u32 hostAudioRingFrames() {
    std::lock_guard<std::mutex> hold(g_ring.lock);
    return g_ring.frames;
}

u32 hostAudioDrain(s16* lr, u32 frames) {
    std::lock_guard<std::mutex> hold(g_ring.lock);
    // While the ring is off it holds no frames, so a drain gives pure silence and returns 0.
    const u32 n = std::min(frames, g_ring.frames);
    for (u32 i = 0; i < n; ++i) {
        const u32 at = (g_ring.head + i) % kRingFrames;
        lr[2 * i] = g_ring.lr[2 * at];
        lr[2 * i + 1] = g_ring.lr[2 * at + 1];
    }
    g_ring.head = (g_ring.head + n) % kRingFrames;
    g_ring.frames -= n;
    // An underrun plays silence.
    std::memset(lr + 2 * n, 0, sizeof(s16) * 2 * (frames - n));
    // Counted once per call, however many frames were short.
    if (n < frames) ++g_ring.underruns;
    return n;
}

u64 hostAudioUnderruns() {
    std::lock_guard<std::mutex> hold(g_ring.lock);
    return g_ring.underruns;
}

void hostAudioSetBlockSink(std::function<void(const s16*, u32)> sink) { g_sink = std::move(sink); }
