/*
 * Lays out driver commands as byte vectors with fields at fixed offsets. Each builder gets a
 * zeroed buffer of its full size with the command word at 0, then fills in fields by index, so
 * bytes that are not written stay zero.
 */
#include "tools/sound/sound_commands.h"

#include "Host/sound_driver/sound_driver.h"

namespace sndcmd {

// Overwrites in place and never grows the vector, so at + 1 must lie inside it; bits above the low
// 16 are dropped.
void put16(std::vector<u8>& b, size_t at, u32 v) {
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}
void put32(std::vector<u8>& b, size_t at, u32 v) {
    put16(b, at, v);
    put16(b, at + 2, v >> 16);
}

namespace {

std::vector<u8> command(u32 word, size_t size) {
    std::vector<u8> c(size, 0);
    put32(c, 0, word);
    return c;
}

// Fills the block shared by three builders, up to byte 31, so c needs at least 32 bytes.
void putReqp(std::vector<u8>& c, const Reqp& r) {
    put16(c, 8, r.flags);
    c[11] = r.prio;
    c[12] = r.bank;
    c[13] = r.note;
    c[14] = r.id1;
    c[15] = r.id2;
    put16(c, 16, static_cast<u16>(r.vol));
    put16(c, 18, static_cast<u16>(r.pan));
    put16(c, 20, static_cast<u16>(r.pitch));
    c[24] = r.limit;
    put32(c, 28, r.kofftime);
}

}  // namespace

std::vector<u8> startVoice(const Reqp& r, const Phdp& p) {
    std::vector<u8> c = command(kSndCmdStartVoice, 56);
    putReqp(c, r);
    // Voice fields start at 36, past the shared block; bytes 40 to 43 stay zero.
    c[36] = p.vol;
    c[37] = p.pan;
    put16(c, 38, static_cast<u16>(p.pitch));
    put16(c, 44, p.adsr1);
    put16(c, 46, p.adsr2);
    put32(c, 48, p.freq);
    put32(c, 52, p.s_addr);
    return c;
}

std::vector<u8> request(u32 word, const Reqp& r) {
    std::vector<u8> c = command(word, 36);
    putReqp(c, r);
    return c;
}

std::vector<u8> lfo(const Reqp& r, u16 pmd_speed, u16 pmd_depth, u16 amd_speed, u16 amd_depth) {
    std::vector<u8> c = command(kSndCmdLfo, 44);
    putReqp(c, r);
    put16(c, 36, pmd_speed);
    put16(c, 38, pmd_depth);
    put16(c, 40, amd_speed);
    put16(c, 42, amd_depth);
    return c;
}

// Carries no shared block: its own words start at 8.
std::vector<u8> transfer(u32 e_addr, u32 s_addr, u32 size) {
    std::vector<u8> c = command(kSndCmdTransfer, 20);
    put32(c, 8, e_addr);
    put32(c, 12, s_addr);
    put32(c, 16, size);
    return c;
}

std::vector<u8> mono(bool on) {
    std::vector<u8> c = command(kSndCmdMono, 12);
    c[8] = on ? 1 : 0;
    return c;
}

}  // namespace sndcmd
