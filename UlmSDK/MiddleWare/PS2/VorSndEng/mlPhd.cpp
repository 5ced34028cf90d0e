/*
 * Turns a bank, program and note into voice starts by walking the bank's header in main memory.
 * PlaySe finds the header and the program's split count, then GetPhdParam resolves each split to
 * its sample and wave, and CalcPhdParam merges the four records into the parameters that
 * StartSound queues. Offsets read from the data pass through Header::at, so a bad one ends in a
 * null pointer and a negative code, which PlaySe passes over without a sound.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlPhd.h"

#include <algorithm>
#include <cstring>

#include "Host/kernel/ee_memory.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/common/plcommon.h"

namespace {

constexpr u32 kHeadSize = 32, kChunkHead = 16, kProgHead = 8, kSplitSize = 14, kSmplSize = 12, kVagiSize = 16;
constexpr u32 kNoProgram = 0xFFFFFFFFu;

bool tagged(const u8* p, const char* tag) { return p != nullptr && std::memcmp(p, tag, 4) == 0; }

// The header's bytes: its own size, if the given bytes hold it.
struct Header {
    const u8* p = nullptr;
    u32 size = 0;
    // The `bytes` at `at`, or nullptr when they pass the header's end.
    const u8* at(u64 offset, u64 bytes) const { return offset + bytes <= size ? p + offset : nullptr; }
    // The chunk whose offset stands at `field` of the Head chunk, if it is
    // tagged `tag`.
    const u8* chunk(u32 field, const char* tag) const {
        // at() adds in 64 bits, so an offset such as 0xFFFFFFFF plus 16 exceeds the size instead
        // of wrapping to a small number.
        const u8* c = at(plReadLE32(p + field), kChunkHead);
        return tagged(c, tag) ? c : nullptr;
    }
};

bool readHeader(const u8* pHEAD, u32 limit, Header& h) {
    if (pHEAD == nullptr || limit < kHeadSize || !IsSafeHeadChunk(pHEAD)) return false;
    h.p = pHEAD;
    h.size = plReadLE32(pHEAD + 12);
    // The 32-byte floor lets chunk() read the Head fields at 20, 24 and 28 without checks of its
    // own.
    return h.size >= kHeadSize && h.size <= limit;
}

// The program's parameters with all its splits, or nullptr.
const u8* program(const Header& h, const u8* prog_chunk, u32 prog) {
    // The word at 8 is the highest index, not a count: with 3 stored, programs 0 to 3 pass.
    if (prog > plReadLE32(prog_chunk + 8)) return nullptr;
    const u64 base = static_cast<u64>(prog_chunk - h.p);
    const u8* slot = h.at(base + kChunkHead + 4ull * prog, 4);
    if (slot == nullptr || plReadLE32(slot) == kNoProgram) return nullptr;
    // A slot's offset counts from the start of the Prog chunk, not from the header.
    const u64 at = base + plReadLE32(slot);
    const u8* p = h.at(at, kProgHead);
    // Byte 0 is the split count. The whole array must fit, for example 3 * 14 = 42 bytes after the
    // 8-byte program head, so GetPhdParam can index any split below that count unchecked.
    if (p == nullptr || h.at(at + kProgHead, static_cast<u64>(p[0]) * kSplitSize) == nullptr) return nullptr;
    return p;
}

// Record `index` of a Smpl or Vagi chunk, or nullptr.
const u8* record(const Header& h, const u8* chunk, u32 index, u32 bytes) {
    if (index > plReadLE32(chunk + 8)) return nullptr;
    return h.at(static_cast<u64>(chunk - h.p) + kChunkHead + static_cast<u64>(index) * bytes, bytes);
}

s8 i8(const u8* p) { return static_cast<s8>(*p); }
// The running pan is centred on 0 and the added byte on 64: a pan of 10 with a byte of 80 gives
// 26. Clamping at each step means an excess is dropped before the next byte is added.
int panStep(int p, int pan) { return std::clamp(p + pan - 64, -64, 63); }

}  // namespace

s32 IsSafeHeadChunk(const u8* p) { return tagged(p, "Head"); }
s32 IsSafeProgChunk(const u8* p) { return tagged(p, "Prog"); }
s32 IsSafeSmplChunk(const u8* p) { return tagged(p, "Smpl"); }
s32 IsSafeVagiChunk(const u8* p) { return tagged(p, "Vagi"); }

s32 GetNumSplit(const u8* pHEAD, u32 limit, u32 prog) {
    Header h;
    if (!readHeader(pHEAD, limit, h)) return -1;
    const u8* prog_chunk = h.chunk(20, "Prog");
    if (prog_chunk == nullptr) return -2;
    const u8* p = program(h, prog_chunk, prog);
    return p == nullptr ? -11 : p[0];
}

s32 GetPhdParam(PHD_PADDR* pHDPA, const u8* pHEAD, u32 limit, u32 prog, u8 note, s32 index) {
    Header h;
    if (!readHeader(pHEAD, limit, h)) return -1;
    const u8* prog_chunk = h.chunk(20, "Prog");
    if (prog_chunk == nullptr) return -2;
    const u8* smpl_chunk = h.chunk(24, "Smpl");
    if (smpl_chunk == nullptr) return -3;
    const u8* vagi_chunk = h.chunk(28, "Vagi");
    if (vagi_chunk == nullptr) return -4;
    const u8* p = program(h, prog_chunk, prog);
    if (p == nullptr || index < 0 || index >= p[0]) return -1;
    const u8* split = p + kProgHead + static_cast<u32>(index) * kSplitSize;
    // The key range includes both ends.
    if (note < split[2] || note > split[3]) return -1;
    const u8* sample = record(h, smpl_chunk, plReadLE16(split + 12), kSmplSize);
    if (sample == nullptr) return -3;
    const u8* wave = record(h, vagi_chunk, plReadLE16(sample + 10), kVagiSize);
    if (wave == nullptr) return -4;
    *pHDPA = PHD_PADDR{p, split, sample, wave};
    return 1;
}

s32 CalcPhdParam(PHDP* pPHDP, const PHD_PADDR* pHDPA, u8 note, u32 SpuTopAddr) {
    const u8 *P = pHDPA->pPprm, *S = pHDPA->pSblk, *M = pHDPA->pSprm, *V = pHDPA->pVprm;
    int vol = i8(P + 2);
    // Each level scales by its value over 127 and drops the fraction: a program volume of 100 and
    // a split volume of 64 give 6400 / 127 = 50.
    vol = i8(S + 8) * vol / 127;
    vol = i8(M + 6) * vol / 127;
    int pan = std::clamp(i8(P + 3) - 64, -64, 63);
    pan = panStep(pan, i8(S + 9));
    pan = panStep(pan, i8(M + 7));
    // Coarse tunings and the distance from the sample's own key count 100 cents each, fine ones 1.
    // Note 62 on a sample keyed at 60, with all tunings zero, gives 200.
    const int cents =
        i8(P + 5) + 100 * i8(P + 4) + i8(S + 11) + 100 * i8(S + 10) + i8(M + 9) + 100 * i8(M + 8) + 100 * (note - M[5]);
    PHDP& out = *pPHDP;
    out.vol = static_cast<u8>(vol);
    out.pan = static_cast<u8>(pan + 64);
    out.pitch = static_cast<s16>(cents);
    out.bendLow = plReadLE16(S + 4);
    out.bendHigh = plReadLE16(S + 6);
    out.adsr1 = plReadLE16(M);
    out.adsr2 = plReadLE16(M + 2);
    out.freq = plReadLE32(V + 12);
    // The wave's offset is relative to its bank, so SpuTopAddr must be that bank's address, as
    // PlaySe passes it.
    out.s_addr = SpuTopAddr + plReadLE32(V);
    return 0;
}

s32 PlaySe(const REQP* pReqp, s32 bank, u32 prog) {
    const u32 phys = mlMemMapGetPhdAddr(bank);
    // Address 0 stands for a bank without a header; the upper bound keeps the subtraction for
    // `limit` from wrapping.
    if (phys == 0 || phys >= kEeMainMemorySize) return 0;
    const u8* head = eePtrT<const u8>(phys);
    const u32 limit = kEeMainMemorySize - phys;
    prog &= 0xFF;
    const s32 n = GetNumSplit(head, limit, prog);
    // A negative code from GetNumSplit gives no passes, so a missing program is silent.
    for (s32 i = 0; i < n; ++i) {
        PHD_PADDR pa;
        // Splits may overlap: two that hold the note start two voices, so the search goes on after
        // a match.
        if (GetPhdParam(&pa, head, limit, prog, pReqp->note, i) != 1) continue;
        PHDP phdp;
        CalcPhdParam(&phdp, &pa, pReqp->note, mlMemMapGetBankAddr(static_cast<u32>(bank)));
        StartSound(&phdp, pReqp);
    }
    return 0;
}
