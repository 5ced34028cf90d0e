#pragma once
// The host's audio: every VSync wait mixes one block of 800 stereo frames
// at 48,000 Hz from the sound driver's voices (effects) and the music
// player, each with its own mono switch, summed and saturated once. The
// block goes to the audio hash, the WAV dump and a ring an SDL device (in
// a window) drains; nothing flows back into the game. After a fatal stop
// the blocks are silence.
#include <cstdint>
#include <functional>
#include <string>

#include "UlmSDK/common/types.h"

constexpr u32 kAudioRate = 48000;
constexpr u32 kAudioBlockFrames = 800;  // one VSync at 60 Hz

// One event of the sound log at the current VSync; printed as
// "sound-log N EVENT" (N = eeVSyncCount()) when --test sound-log is on.
// The driver and the player call it; it costs nothing when the log is off.
void hostSoundLog(const std::string& event);
bool hostSoundLogOn();
// With --test sound-requests, the game's side of the sound: prints
// "WHAT N DETAIL", N counted as the sound log counts.
void hostSoundRequestsLog(const char* what, const std::string& detail);
bool hostSoundRequestsOn();

// Called by eeVSyncWait after the VSync handler and before the frame hook:
// mixes and hands on this VSync's block.
void hostAudioVSync();

// Back to the boot's state: ring empty and off, hash and counts reset, no
// block sink.
void hostAudioReset();

// What the blocks so far gave: the FNV-1a hash (hostFnvStep) over each
// sample's 2 bytes, left then right; the blocks; the loud ones (a peak of
// 256 or more); the highest peak.
struct HostAudioStats {
    u64 hash = 0;
    u64 blocks = 0;
    u64 loud = 0;
    u32 peak = 0;
};
HostAudioStats hostAudioStats();

// The ring an audio device drains, off until a device is open: each block
// joins it and the game thread then trims it to its newest
// kAudioRingKeep blocks. Turned on, it calls `start` once (on the game
// thread, outside the ring's lock) when it first holds kAudioStartBlocks
// blocks: the device starts draining then, not on an empty ring. Drain is
// the device's side (any thread): it fills `frames` stereo frames, silence
// past what the ring holds, and returns the frames the ring gave; a drain
// the ring could not fill is an underrun.
constexpr u32 kAudioRingBlocks = 8;
constexpr u32 kAudioRingKeep = 6;
// Two: a device pulling a 512-frame buffer each 10.7 ms wants two before
// the next 800-frame block is made 16.7 ms on.
constexpr u32 kAudioStartBlocks = 2;
void hostAudioSetRing(bool on, std::function<void()> start = nullptr);
u32 hostAudioRingFrames();
u32 hostAudioDrain(s16* lr, u32 frames);
// The underruns since the ring was turned on.
u64 hostAudioUnderruns();

// Called with every block as it is made (the WAV dump); none by default.
void hostAudioSetBlockSink(std::function<void(const s16* lr, u32 frames)> sink);

// Mix sources, each adding one block (interleaved left, right, in 32-bit
// sums of s16 samples) and advancing its state by `frames`:
//   Host/sound_driver: the driver's 48 voices.
void hostSoundDriverMix(s32* lr, u32 frames);
bool hostSoundDriverMono();
//   Host/middleware: the music player (statuses 3, 4 and 5 move here).
void hostAdxMix(s32* lr, u32 frames);
bool hostAdxMono();
