#pragma once
// Writers of a sound bank's parts as the engine reads them: the header
// (Head, Prog, Smpl and Vagi chunks, little-endian, one after another with
// nothing between), the request table's 32-byte records, and the bank's
// waves (KWAV samples, tools/sound/kwav_writer.h) with the wave
// descriptors that point at them. For the disc's banks and the tests'
// fixtures.
#include <optional>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/sound/kwav_writer.h"

namespace bankw {

constexpr u32 kNoProgram = 0xFFFFFFFFu;

// A key range of a program and the sample it plays.
struct Split {
    u8 prio = 0;
    u8 low = 0, high = 127;
    u16 bendLow = 0, bendHigh = 0;
    s8 vol = 127, pan = 64, trans = 0, fine = 0;
    u16 sample = 0;
};
struct Program {
    s8 vol = 127, pan = 64, trans = 0, fine = 0;
    std::vector<Split> splits;
};
// adsr1: attack VSyncs << 8 | decay VSyncs; adsr2: sustain level << 8 |
// release VSyncs (the driver's envelope).
struct SampleParam {
    u16 adsr1 = 0, adsr2 = 0x7F04;
    u8 base = 60;  // root key
    s8 vol = 127, pan = 64, trans = 0, fine = 0;
    u16 wave = 0;
};
// Where a wave lies in the bank's SPU area.
struct Wave {
    u32 offset = 0, size = 0;
    s32 loop = 0;
    s32 rate = 0;
};
struct Header {
    std::vector<std::optional<Program>> programs;  // by number; none: absent
    std::vector<SampleParam> samples;
    std::vector<Wave> waves;
    u32 body_size = 0;  // the waves' bytes
};

// Head at 0, then Prog (its offset slots, then the programs in order),
// Smpl and Vagi; headerSize is the whole.
std::vector<u8> header(const Header& h);

// One request record; bytes 7, 13-15 and 21 stay zero.
struct Record {
    u8 cmd = 0, flags = 0, prog = 0, note = 0, attr = 0, vol = 0, pan = 0;
    s16 pitch = 0;
    u8 prio = 0, id1 = 0, id2 = 0;
    u32 kofftime = 0;
    u8 limit = 0;
    u16 param[4] = {};
    u16 link = 0xFFFF;
};
void putRecord(u8* p, const Record& r);
std::vector<u8> table(const std::vector<Record>& records);

// A bank whose samples carry their waves: the waves are laid out one after
// another (kwav::bank) and each sample gets a descriptor of its own.
struct WaveSample {
    SampleParam param;  // its `wave` is set by the layout
    kwav::Sample wave;
    u32 rate = 0;
};
struct Bank {
    std::vector<std::optional<Program>> programs;
    std::vector<WaveSample> samples;
};
struct BuiltBank {
    std::vector<u8> header;
    std::vector<u8> waves;  // what goes to SPU memory
};
BuiltBank build(const Bank& bank);

}  // namespace bankw
