#pragma once
// The sound driver of the I/O processor, ours: three remote servers
// ('Comm' commands, wave transfers and the driver start; 'Stat' the transfer
// status; 'ThMon' bound only), 48 voices playing from a 2 MiB SPU image,
// mixed by the host's audio once a VSync (Host/audio/audio.h).
//
// Wave data in the image: at a sample's address a 16-byte header "KWAV",
// u32 frames, u32 loop start (0xFFFFFFFF none), u32 0, then the frames as
// s16 mono, all little-endian.
#include <cstddef>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

constexpr u32 kSndServerComm = 0x01234567u;
constexpr u32 kSndServerStat = 0x09876543u;
constexpr u32 kSndServerThMon = 0x77755500u;

constexpr u32 kSndFuncCommand = 1;
constexpr u32 kSndFuncStatus = 2;
constexpr u32 kSndFuncTransfer = 3;
constexpr u32 kSndFuncStart = 777;

constexpr u32 kSndCmdStartVoice = 0x10000000u;
constexpr u32 kSndCmdKeyOff = 0x10000001u;
constexpr u32 kSndCmdStop = 0x10000002u;
constexpr u32 kSndCmdLfo = 0x10000004u;
constexpr u32 kSndCmdMono = 0x10000007u;
constexpr u32 kSndCmdVolume = 0x10000009u;
constexpr u32 kSndCmdStatus = 0x20000000u;
constexpr u32 kSndCmdTransfer = 0x30000000u;

constexpr int kSndVoices = 48;
constexpr u32 kSpuImageSize = 2u << 20;
constexpr u32 kKwavHeaderSize = 16;
constexpr u32 kKwavNoLoop = 0xFFFFFFFFu;

// Called by the module load of VSELIB00.IRX: registers the three servers.
void hostSoundDriverModuleLoad();

// Back to the boot's state: as after a driver start, hooks and records gone.
void hostSoundDriverReset();

// The step through a sample of `rate` Hz at `cents`, in 32.32 frames per
// output frame at 48,000 Hz.
u64 hostSoundStep(u32 rate, int cents);

// Test hooks.
// The next `n` command and transfer calls reply -1 and run nothing.
void hostSoundDriverRefuseNext(int n);
enum class SndStatusFlag { VTransMove, SifDmaMove, DmaRemain };
// The flag reads 1 in the next `n` status replies.
void hostSoundDriverHoldStatus(SndStatusFlag flag, int n);

enum class SndEnvPhase { Off, Attack, Decay, Sustain, Release };
struct SndVoiceView {
    bool live = false;
    u8 bank = 0, note = 0, id1 = 0, id2 = 0, prio = 0;
    u32 addr = 0;  // the sample's header in the image
    u32 rate = 0;
    u32 frames = 0, loop_start = kKwavNoLoop;
    int cents = 0;  // without the LFO
    u64 step = 0;   // with the LFO, 32.32
    u64 position = 0;
    int gain = 0;  // 0..127, at the volumes in force
    int pan = 64;  // 0..127
    SndEnvPhase phase = SndEnvPhase::Off;
    u32 envelope = 0;  // 0..kSndEnvelopeFull
    u32 phase_left = 0;  // output frames left in an attack, decay or release
    u32 kofftime = 0;  // VSync blocks left to the automatic key-off, 0 none
    u16 pmd_speed = 0, pmd_depth = 0, amd_speed = 0, amd_depth = 0;
    u64 age = 0;  // order of starts
    bool operator==(const SndVoiceView&) const = default;
};
constexpr u32 kSndEnvelopeFull = 1u << 24;
SndVoiceView hostSoundDriverVoice(int v);
u8 hostSoundDriverMasterVolume();
u8 hostSoundDriverBankVolume(int bank);
const u8* hostSoundDriverImage();

// The calls the servers received, the newest last (the last 256).
struct SndDriverCall {
    u32 fno = 0;
    std::vector<u8> bytes;
    bool refused = false;
};
const std::vector<SndDriverCall>& hostSoundDriverCalls();
// The driver's sound-log events (as it hands them to hostSoundLog), the
// newest last (the last 256): the VSync count and the text.
struct SndDriverEvent {
    u64 vsync = 0;
    std::string text;
};
const std::vector<SndDriverEvent>& hostSoundDriverEvents();
void hostSoundDriverClearRecords();
