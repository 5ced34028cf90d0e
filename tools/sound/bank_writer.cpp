/*
 * Lays out a sound bank's header as one little-endian block: a 32-byte head followed by the Prog,
 * Smpl and Vagi chunks. build() starts from samples that carry their waves, has kwav::bank() join
 * the waves into the body, and hands header() the resulting offsets and sizes. table() stands
 * apart from this and packs request records of 32 bytes each through putRecord().
 */
#include "tools/sound/bank_writer.h"

#include <cstring>

namespace bankw {

namespace {

// Byte sizes used both to measure the block and to step through it, so a changed record layout
// needs its size changed here too.
constexpr u32 kHeadSize = 32, kChunkHead = 16, kProgHead = 8, kSplitSize = 14, kSmplSize = 12, kVagiSize = 16;

void put16(u8* p, u16 v) {
    p[0] = static_cast<u8>(v);
    p[1] = static_cast<u8>(v >> 8);
}
void put32(u8* p, u32 v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<u8>(v >> (8 * i));
}
// Keeps the bit pattern of a signed value: -1 is stored as 0xFF.
u8 byte(s8 v) { return static_cast<u8>(v); }

// A chunk's 16 bytes: tag, its size, its highest index, reserved.
void chunk(u8* p, const char* tag, u32 size, u32 count) {
    std::memcpy(p, tag, 4);
    put32(p + 4, size);
    put32(p + 8, count - 1);
}

// A chunk of records of `bytes` each, every one written by `put`.
template <typename T, typename Put>
void records(u8* p, const char* tag, const std::vector<T>& items, u32 bytes, Put put) {
    const u32 n = static_cast<u32>(items.size());
    // The size includes the chunk's own head: three 12-byte records give 16 + 36 = 52.
    chunk(p, tag, kChunkHead + bytes * n, n);
    for (u32 i = 0; i < n; ++i) put(p + kChunkHead + bytes * i, items[i]);
}

}  // namespace

// Works in two passes: every chunk's size and place is computed first, then the block is allocated
// once and filled in, since the head holds offsets to chunks that come after it.
std::vector<u8> header(const Header& h) {
    const u32 programs = static_cast<u32>(h.programs.size());
    // Each program has a 4-byte slot, present or not. With one program of two splits and one
    // missing, the size is 16 + 8 + 8 + 28 = 60.
    u32 prog_size = kChunkHead + 4 * programs;
    for (const auto& p : h.programs)
        if (p) prog_size += kProgHead + kSplitSize * static_cast<u32>(p->splits.size());
    const u32 prog_at = kHeadSize, smpl_at = prog_at + prog_size;
    const u32 smpl_size = kChunkHead + kSmplSize * static_cast<u32>(h.samples.size());
    const u32 vagi_at = smpl_at + smpl_size, vagi_size = kChunkHead + kVagiSize * static_cast<u32>(h.waves.size());
    const u32 total = vagi_at + vagi_size;
    // Zero-filled, so the bytes that no line below writes, such as q[1] and t[1], are stored as
    // zero.
    std::vector<u8> b(total, 0);
    u8* p = b.data();
    std::memcpy(p, "Head", 4);
    put32(p + 4, kHeadSize);
    put32(p + 8, 1);  // version
    put32(p + 12, total);
    put32(p + 16, h.body_size);
    put32(p + 20, prog_at);
    put32(p + 24, smpl_at);
    put32(p + 28, vagi_at);

    chunk(p + prog_at, "Prog", prog_size, programs);
    u32 at = kChunkHead + 4 * programs;  // from the chunk's start
    for (u32 n = 0; n < programs; ++n) {
        u8* slot = p + prog_at + kChunkHead + 4 * n;
        // A missing program still takes its slot, so later programs keep their numbers; `at` stays
        // put because no data is written for it.
        if (!h.programs[n]) {
            put32(slot, kNoProgram);
            continue;
        }
        put32(slot, at);
        const Program& g = *h.programs[n];
        u8* q = p + prog_at + at;
        // The count is one byte, so a program can hold at most 255 splits.
        q[0] = static_cast<u8>(g.splits.size());
        q[2] = byte(g.vol), q[3] = byte(g.pan), q[4] = byte(g.trans), q[5] = byte(g.fine);
        for (size_t i = 0; i < g.splits.size(); ++i) {
            const Split& s = g.splits[i];
            u8* t = q + kProgHead + kSplitSize * i;
            t[0] = s.prio, t[2] = s.low, t[3] = s.high;
            put16(t + 4, s.bendLow);
            put16(t + 6, s.bendHigh);
            t[8] = byte(s.vol), t[9] = byte(s.pan), t[10] = byte(s.trans), t[11] = byte(s.fine);
            put16(t + 12, s.sample);
        }
        // Has to advance by just what the sizing loop added for this program, or the data would
        // run into the Smpl chunk.
        at += kProgHead + kSplitSize * static_cast<u32>(g.splits.size());
    }

    records(p + smpl_at, "Smpl", h.samples, kSmplSize, [](u8* q, const SampleParam& m) {
        put16(q, m.adsr1);
        put16(q + 2, m.adsr2);
        q[5] = m.base, q[6] = byte(m.vol), q[7] = byte(m.pan), q[8] = byte(m.trans), q[9] = byte(m.fine);
        put16(q + 10, m.wave);
    });
    records(p + vagi_at, "Vagi", h.waves, kVagiSize, [](u8* q, const Wave& w) {
        put32(q, w.offset);
        put32(q + 4, w.size);
        put32(q + 8, static_cast<u32>(w.loop));
        put32(q + 12, static_cast<u32>(w.rate));
    });
    return b;
}

void putRecord(u8* p, const Record& r) {
    // Clears the whole record first, so the gaps at 7, 13 to 15 and 21 are zero; p must have room
    // for 32 bytes.
    std::memset(p, 0, 32);
    p[0] = r.cmd, p[1] = r.flags, p[2] = r.prog, p[3] = r.note, p[4] = r.attr, p[5] = r.vol, p[6] = r.pan;
    put16(p + 8, static_cast<u16>(r.pitch));
    p[10] = r.prio, p[11] = r.id1, p[12] = r.id2;
    put32(p + 16, r.kofftime);
    p[20] = r.limit;
    for (int i = 0; i < 4; ++i) put16(p + 22 + 2 * i, r.param[i]);
    put16(p + 30, r.link);
}

std::vector<u8> table(const std::vector<Record>& records) {
    std::vector<u8> b(32 * records.size());
    for (size_t i = 0; i < records.size(); ++i) putRecord(b.data() + 32 * i, records[i]);
    return b;
}

BuiltBank build(const Bank& bank) {
    std::vector<kwav::Sample> waves;
    for (const WaveSample& s : bank.samples) waves.push_back(s.wave);
    std::vector<u32> offsets;
    BuiltBank out;
    // The waves are joined before the header is made, because it needs both the body's size and
    // each wave's offset in it.
    out.waves = kwav::bank(waves, &offsets);
    Header h;
    h.programs = bank.programs;
    h.body_size = static_cast<u32>(out.waves.size());
    for (size_t i = 0; i < bank.samples.size(); ++i) {
        const WaveSample& s = bank.samples[i];
        SampleParam m = s.param;
        // Replaces whatever wave number the parameters held: sample i always plays wave i, and the
        // number is kept in 16 bits.
        m.wave = static_cast<u16>(i);
        h.samples.push_back(m);
        // The size is the wave's header plus two bytes a frame, so 100 frames add 200; the loop
        // field is only a flag, not the loop's position.
        h.waves.push_back({offsets[i], kwav::kHeaderSize + 2 * static_cast<u32>(s.wave.frames.size()),
                           s.wave.loop_start != kwav::kNoLoop ? 1 : 0, static_cast<s32>(s.rate)});
    }
    out.header = header(h);
    return out;
}

}  // namespace bankw
