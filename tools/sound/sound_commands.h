#pragma once
// Builds the sound driver's byte commands as the game's client sends them
// (little-endian, zero-filled to the command's size) and sends one as the
// client does: the whole 64-byte 'Comm' buffer 0xFF-filled, the command in
// front. For the sound probe, the tests, the benchmarks and (the builders
// alone, tools/sound/sound_send.cpp apart) the disc builder's fuzz seeds.
#include <vector>

#include "Host/kernel/eekernel.h"
#include "UlmSDK/common/types.h"

namespace sndcmd {

// Little-endian fields of a command buffer, at byte `at`.
void put16(std::vector<u8>& b, size_t at, u32 v);
void put32(std::vector<u8>& b, size_t at, u32 v);

// The request parameters of a start, key-off, stop or modulation.
struct Reqp {
    u16 flags = 0x01;
    u8 prio = 0x10, bank = 0, note = 60, id1 = 0, id2 = 0;
    s16 vol = 127, pan = 64, pitch = 0;
    u8 limit = 0;
    u32 kofftime = 0;
};
// The voice parameters of a start.
struct Phdp {
    u8 vol = 127, pan = 64;
    s16 pitch = 0;
    u16 adsr1 = 0, adsr2 = 0x7F01;
    u32 freq = 48000, s_addr = 0;
};

std::vector<u8> startVoice(const Reqp& r, const Phdp& p);
// A key-off or stop.
std::vector<u8> request(u32 word, const Reqp& r);
std::vector<u8> lfo(const Reqp& r, u16 pmd_speed, u16 pmd_depth, u16 amd_speed, u16 amd_depth);
std::vector<u8> transfer(u32 e_addr, u32 s_addr, u32 size);
std::vector<u8> mono(bool on);

// One call of function `fno` on the bound 'Comm' client; the reply's first
// word.
s32 send(sceSifClientData* comm, u32 fno, const std::vector<u8>& cmd);

}  // namespace sndcmd
