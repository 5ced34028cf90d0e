// The GIF, the register file, the vertex queue, CLUT loads and the
// privileged registers.
#include <algorithm>
#include <bit>

#include "Host/gs/gs_internal.h"
#include "Host/kernel/host_fatal.h"

namespace gsi {

namespace {

// Being constexpr, it serves both the compile-time start value of g_chip and each later reset, so
// the two cannot drift apart.
constexpr Chip freshChip() {
    Chip c{};
    c.q = 1.0f;
    c.priv[GS_IMR] = 0x7F00;  // every interrupt masked, as after power-on
    return c;
}

}  // namespace

// constinit makes the chip ready before any dynamic initialiser in the program runs.
constinit Chip g_chip = freshChip();

namespace {

// Kept outside Chip, so a chip reset leaves the installed hook in place.
void (*s_hook)() = nullptr;

constexpr u32 kCsrFinish = 1u << 1;
constexpr u32 kCsrEvents = 0x1F;  // SIGNAL, FINISH, HSINT, VSINT, EDWINT: write 1 to clear
// Bit 9 of IMR; while it is set, FINISH raises its CSR bit but does not call the hook.
constexpr u64 kImrFinishMask = 0x200;

bool isIndexed(u32 psm) { return psm == GS_PSMT8 || psm == GS_PSMT4; }

// The palette is fetched when the TEX0 write says so (CLD) and the
// texture is indexed.
void clutLoad(u64 tex0) {
    Chip& g = g_chip;
    const u32 psm = (tex0 >> 20) & 0x3F;
    const u32 cbp = (tex0 >> 37) & 0x3FFF, cpsm = (tex0 >> 51) & 0xF, csm = (tex0 >> 55) & 1;
    const u32 csa = (tex0 >> 56) & 0x1F, cld = (tex0 >> 61) & 7;
    bool load = false;
    // Modes 1 to 3 load every time, and 2 and 3 also remember the palette's address. Modes 4 and 5
    // load only if the address differs from the remembered one, so a palette redrawn at the same
    // address is not picked up by them.
    switch (cld) {
        case 1: load = true; break;
        case 2: load = true; g.cbp0 = cbp; break;
        case 3: load = true; g.cbp1 = cbp; break;
        case 4: if (cbp != g.cbp0) { load = true; g.cbp0 = cbp; } break;
        case 5: if (cbp != g.cbp1) { load = true; g.cbp1 = cbp; } break;
        default: break;
    }
    // This comes after the switch, so a TEX0 write with a direct-colour format still updates the
    // remembered address.
    if (!load || !isIndexed(psm)) return;
    flushFill();
    const u32 entries = psm == GS_PSMT8 ? 256 : 16;
    const bool is16 = cpsm == GS_PSMCT16 || cpsm == GS_PSMCT16S;
    // Any palette format other than the two 16-bit ones is read as 32-bit entries.
    const u32 palPsm = is16 ? cpsm : GS_PSMCT32;
    auto entry = [is16](u32 a) { return is16 ? ld16(a) : ld32(a); };
    u32 fresh[256];
    if (csm == 0) {
        // Runs of 8 entries lie side by side in one block row.
        const Buf b = makeBuf(cbp, 1, palPsm);
        for (u32 r = 0; r < entries / 8; ++r) {
            u32 e0 = r * 8, x = 0, y = r;
            if (entries == 256) {
                // Within every 32 entries, 8-15 and 16-23 are stored swapped.
                const u32 p = r * 8;
                // For example the run at p = 8 (x 8, row 0) holds entries 16-23, and the one at p
                // = 16 (x 0, row 1) holds entries 8-15. A 16-entry palette skips this and is two
                // rows of 8.
                e0 = ((p & 0x18) == 0x08 || (p & 0x18) == 0x10) ? p ^ 0x18 : p;
                x = p & 15;
                y = p >> 4;
            }
            const u32 a = b.at(b.rowBase(y), x);
            // Only the run's first entry is addressed through the buffer; the other seven follow
            // it directly in memory.
            for (u32 k = 0; k < 8; ++k) fresh[e0 + k] = entry(a + (is16 ? 2 : 4) * k);
        }
    } else {
        // CSM2: a plain line at (COU*16, COV) of a buffer CBW wide.
        const u64 tc = g.texclut;
        const u32 cbw = tc & 0x3F, cou = (tc >> 6) & 0x3F, cov = (tc >> 12) & 0x3FF;
        const Buf b = makeBuf(cbp, cbw, palPsm);
        const u32 rb = b.rowBase(cov);
        for (u32 e = 0; e < entries; ++e) fresh[e] = entry(b.at(rb, cou * 16 + e));
    }
    // A palette loaded again unchanged leaves the decoded one valid.
    bool changed = false;
    for (u32 e = 0; e < entries; ++e) {
        // The offset counts in steps of 16 entries and wraps at 512: offset 16 with 256 entries
        // fills slots 256-511.
        u32& slot = g.clut[(csa * 16 + e) & 511];
        changed = changed || slot != fresh[e];
        slot = fresh[e];
    }
    if (changed) ++g.clutVersion;
}

// Completes a vertex from the position in v and the colour, texture coordinates and fog latched by
// earlier register writes, so those must be written before the position. Once the primitive has
// enough vertices it is drawn if kick is set, and the queue is cut back to what the next primitive
// reuses.
void vertexKick(u64 v, bool withFog, bool kick) {
    Chip& g = g_chip;
    Vertex& vx = g.vq[g.vn];
    vx.x = static_cast<s32>(v & 0xFFFF);
    vx.y = static_cast<s32>((v >> 16) & 0xFFFF);
    if (withFog) {
        vx.z = static_cast<u32>((v >> 32) & 0xFFFFFF);
        vx.f = static_cast<u32>(v >> 56);
    } else {
        vx.z = static_cast<u32>(v >> 32);
        vx.f = g.fog;
    }
    vx.rgba = g.rgba;
    vx.q = g.q;
    vx.s = g.s;
    vx.t = g.t;
    vx.u = g.uv & 0x3FFF;
    vx.v = (g.uv >> 16) & 0x3FFF;
    const u32 type = g.prim & 7;
    // Vertices needed for each primitive type; type 7 needs none, and its vertices are dropped
    // without advancing the queue.
    static constexpr u32 kNeed[8] = {1, 2, 2, 3, 3, 3, 2, 0};
    const u32 need = kNeed[type];
    if (need == 0) return;
    if (++g.vn < need) return;
    // Without a kick the queue still moves on. In a triangle strip A B C D with C sent unkicked,
    // ABC is not drawn but D then draws BCD.
    if (kick) drawPrimitive(type);
    switch (type) {
        case 2: g.vq[0] = g.vq[1]; g.vn = 1; break;                  // line strip
        case 4: g.vq[0] = g.vq[1]; g.vq[1] = g.vq[2]; g.vn = 2; break;  // triangle strip
        case 5: g.vq[1] = g.vq[2]; g.vn = 2; break;                  // fan keeps its first vertex
        default: g.vn = 0; break;
    }
}

void packedWrite(u32 desc, const u128& q) {
    Chip& g = g_chip;
    const u64 lo = q.lo, hi = q.hi;
    switch (desc) {
        case GIF_PRIM: writeReg(GS_PRIM, lo & 0x7FF); break;
        case GIF_RGBAQ: {
            // The packed form gives each channel its own 32-bit word; the register wants them side
            // by side in the low word.
            const u64 rgba = (lo & 0xFF) | (((lo >> 32) & 0xFF) << 8) | ((hi & 0xFF) << 16) | (((hi >> 32) & 0xFF) << 24);
            writeReg(GS_RGBAQ, rgba | (u64(g.packedQ) << 32));
            break;
        }
        case GIF_ST:
            // Q is only held here and reaches the chip with the next packed RGBAQ, so ST has to
            // precede RGBAQ in the packet for its Q to count for that vertex.
            g.packedQ = static_cast<u32>(hi);
            writeReg(GS_ST, lo);
            break;
        case GIF_UV: writeReg(GS_UV, (lo & 0x3FFF) | (((lo >> 32) & 0x3FFF) << 16)); break;
        case GIF_XYZF2: case GIF_XYZF3: {
            const u64 v = (lo & 0xFFFF) | (((lo >> 32) & 0xFFFF) << 16) | (((hi >> 4) & 0xFFFFFF) << 32) |
                          (((hi >> 36) & 0xFF) << 56);
            // Bit 47 of the high half (bit 111 of the quadword) turns a kicking write into one
            // that only queues the vertex.
            const bool noKick = desc == GIF_XYZF3 || ((hi >> 47) & 1);
            writeReg(noKick ? GS_XYZF3 : GS_XYZF2, v);
            break;
        }
        case GIF_XYZ2: case GIF_XYZ3: {
            const u64 v = (lo & 0xFFFF) | (((lo >> 32) & 0xFFFF) << 16) | ((hi & 0xFFFFFFFF) << 32);
            const bool noKick = desc == GIF_XYZ3 || ((hi >> 47) & 1);
            writeReg(noKick ? GS_XYZ3 : GS_XYZ2, v);
            break;
        }
        // These descriptors double as register addresses, so desc is passed on unchanged.
        case GIF_TEX0_1: case GIF_TEX0_2: case GIF_CLAMP_1: case GIF_CLAMP_2: writeReg(desc, lo); break;
        case GIF_FOG: writeReg(GS_FOG, ((hi >> 36) & 0xFF) << 56); break;
        case GIF_AD: writeReg(static_cast<u32>(hi & 0xFF), lo); break;
        default: break;  // NOP and the reserved descriptor
    }
}

// REGLIST descriptors name registers 0x0-0xD directly; E and F write nothing.
void reglistWrite(u32 desc, u64 v) {
    if (desc < 0xE) writeReg(desc, v);
}

// Sets up the state that hostGsGifWrite uses for the quadwords after the tag. With NLOOP 0 nothing
// is left to read, and the next quadword is taken as a tag again.
void startTag(const u128& q) {
    Chip& g = g_chip;
    const u32 nloop = q.lo & 0x7FFF;
    const u32 flg = (q.lo >> 58) & 3;
    u32 nreg = (q.lo >> 60) & 0xF;
    if (nreg == 0) nreg = 16;
    // Goes through writeReg, so it also empties the vertex queue.
    if ((q.lo >> 46) & 1) writeReg(GS_PRIM, (q.lo >> 47) & 0x7FF);
    g.gifFlg = flg == 3 ? kGifImage : flg;
    g.gifNreg = nreg;
    g.gifRegs = q.hi;
    g.gifIdx = 0;
    // Counts quadwords for image data and register writes otherwise: NLOOP 10 with 3 registers
    // leaves 30.
    g.gifLeft = g.gifFlg == kGifImage ? nloop : nloop * nreg;
}

// Descriptors are 4 bits each, the first in the lowest bits.
u32 descriptor(u32 idx) { return static_cast<u32>(g_chip.gifRegs >> (idx * 4)) & 0xF; }

void advanceReg() {
    Chip& g = g_chip;
    --g.gifLeft;
    if (++g.gifIdx == g.gifNreg) g.gifIdx = 0;
}

}  // namespace

// The values fill PrimFields by position: the type from bits 0-2, then eight single-bit flags from
// bits 3 to 10. Reordering the struct's members would silently mix them up, and the same goes for
// decodeTest.
PrimFields decodePrim(u64 v) {
    return PrimFields{static_cast<u32>(v & 7),         static_cast<u32>((v >> 3) & 1), static_cast<u32>((v >> 4) & 1),
                      static_cast<u32>((v >> 5) & 1),  static_cast<u32>((v >> 6) & 1), static_cast<u32>((v >> 7) & 1),
                      static_cast<u32>((v >> 8) & 1),  static_cast<u32>((v >> 9) & 1), static_cast<u32>((v >> 10) & 1)};
}

TestFields decodeTest(u64 v) {
    return TestFields{static_cast<u32>(v & 1),          static_cast<u32>((v >> 1) & 7),
                      static_cast<u32>((v >> 4) & 0xFF), static_cast<u32>((v >> 12) & 3),
                      static_cast<u32>((v >> 14) & 1),   static_cast<u32>((v >> 15) & 1),
                      static_cast<u32>((v >> 16) & 1),   static_cast<u32>((v >> 17) & 3)};
}

// Every register write comes through here, whether packed, register list, address and data, or a
// tag's PRIM field. Some writes act at once: positions queue or draw vertices, TEX0 and TEX2 may
// load a palette, and TRXDIR starts a transfer.
void writeReg(u32 addr, u64 v) {
    Chip& g = g_chip;
    addr &= 0xFF;
    // The raw value is stored even for registers the switch ignores, so hostGsRegister can report
    // them.
    g.regs[addr] = v;
    switch (addr) {
        // Vertices queued for an unfinished primitive are discarded, so a strip or fan starts
        // afresh even when the same type is written again.
        case GS_PRIM: g.prim = v & 0x7FF; g.vn = 0; break;
        case GS_RGBAQ:
            g.rgba = static_cast<u32>(v);
            g.q = std::bit_cast<float>(static_cast<u32>(v >> 32));
            break;
        case GS_ST:
            g.s = std::bit_cast<float>(static_cast<u32>(v));
            g.t = std::bit_cast<float>(static_cast<u32>(v >> 32));
            break;
        case GS_UV: g.uv = static_cast<u32>(v) & 0x3FFF3FFF; break;
        case GS_XYZF2: vertexKick(v, true, true); break;
        case GS_XYZ2: vertexKick(v, false, true); break;
        case GS_XYZF3: vertexKick(v, true, false); break;
        case GS_XYZ3: vertexKick(v, false, false); break;
        case GS_FOG: g.fog = static_cast<u32>(v >> 56); break;
        case GS_TEX0_1: case GS_TEX0_2:
            // The two contexts' registers have adjacent addresses, so the difference (0 or 1)
            // picks the context.
            g.ctx[addr - GS_TEX0_1].tex0 = v;
            clutLoad(v);
            break;
        case GS_TEX2_1: case GS_TEX2_2: {
            // TEX2 replaces only the format and the palette fields of TEX0.
            constexpr u64 kMask = (u64(0x3F) << 20) | (~u64(0) << 37);
            u64& t = g.ctx[addr - GS_TEX2_1].tex0;
            // Bits 20-25 and 37-63 come from v; the texture's address, width, size and function
            // stay as they were. The merged value lives only in the context, while the raw TEX0
            // register keeps what was last written to it.
            t = (t & ~kMask) | (v & kMask);
            clutLoad(t);
            break;
        }
        case GS_CLAMP_1: case GS_CLAMP_2: g.ctx[addr - GS_CLAMP_1].clamp = v; break;
        case GS_TEX1_1: case GS_TEX1_2: g.ctx[addr - GS_TEX1_1].tex1 = v; break;
        case GS_XYOFFSET_1: case GS_XYOFFSET_2: g.ctx[addr - GS_XYOFFSET_1].xyoffset = v; break;
        case GS_SCISSOR_1: case GS_SCISSOR_2: g.ctx[addr - GS_SCISSOR_1].scissor = v; break;
        case GS_ALPHA_1: case GS_ALPHA_2: g.ctx[addr - GS_ALPHA_1].alpha = v; break;
        case GS_TEST_1: case GS_TEST_2: g.ctx[addr - GS_TEST_1].test = v; break;
        case GS_FBA_1: case GS_FBA_2: g.ctx[addr - GS_FBA_1].fba = v; break;
        case GS_FRAME_1: case GS_FRAME_2: g.ctx[addr - GS_FRAME_1].frame = v; break;
        case GS_ZBUF_1: case GS_ZBUF_2: g.ctx[addr - GS_ZBUF_1].zbuf = v; break;
        case GS_PRMODECONT: g.prmodecont = v; break;
        case GS_PRMODE: g.prmode = v; break;
        case GS_TEXCLUT: g.texclut = v; break;
        case GS_TEXA: g.texa = v; break;
        case GS_FOGCOL: g.fogcol = v; break;
        case GS_DIMX: g.dimx = v; break;
        case GS_DTHE: g.dthe = v; break;
        case GS_COLCLAMP: g.colclamp = v; break;
        case GS_PABE: g.pabe = v; break;
        case GS_BITBLTBUF: g.bitbltbuf = v; break;
        case GS_TRXPOS: g.trxpos = v; break;
        case GS_TRXREG: g.trxreg = v; break;
        case GS_TRXDIR:
            // Without pixel work the other directions are skipped quietly, but direction 1, which
            // reads local memory back to the host, is fatal because there are no pixels to return.
            if (g_pixelWork) transferStart(v & 3);
            else if ((v & 3) == 1) hostFatal(kNoPixels);
            break;
        case GS_HWREG: {
            u8 b[8];
            std::memcpy(b, &v, 8);
            if (g_pixelWork) transferFeed(b, 8);
            break;
        }
        case GS_FINISH:
            g.priv[GS_CSR] |= kCsrFinish;
            if (!(g.priv[GS_IMR] & kImrFinishMask) && s_hook) s_hook();
            break;
        default: break;  // TEXFLUSH, MIPTBPn, SCANMSK, SIGNAL, LABEL, ...: accepted
    }
}

}  // namespace gsi

using namespace gsi;

// The position within a tag is kept in g_chip, so a packet may be split over several calls at any
// quadword.
void hostGsGifWrite(const u128* data, u32 qwc) {
    Chip& g = g_chip;
    for (u32 i = 0; i < qwc; ++i) {
        const u128& q = data[i];
        if (g.gifLeft == 0) {
            startTag(q);
            continue;
        }
        switch (g.gifFlg) {
            case kGifPacked:
                packedWrite(descriptor(g.gifIdx), q);
                advanceReg();
                break;
            case kGifReglist:
                reglistWrite(descriptor(g.gifIdx), q.lo);
                advanceReg();
                // With an odd number of writes the last quadword's upper half is padding: 3 writes
                // take two quadwords, and the fourth half is passed over.
                if (g.gifLeft != 0) {
                    reglistWrite(descriptor(g.gifIdx), q.hi);
                    advanceReg();
                }
                break;
            default: {
                // IMAGE data: every quadword of the tag at hand in one feed.
                const u32 n = std::min(qwc - i, g.gifLeft);
                // The data is counted off below even when it is not fed, so the next tag is still
                // found in the right place.
                if (g_pixelWork)
                    transferFeed(reinterpret_cast<const u8*>(&q), size_t{n} * 16);
                g.gifLeft -= n;
                // The loop's own ++i adds the last step: for n = 5 this adds 4.
                i += n - 1;
                break;
            }
        }
    }
}

void hostGsPrivWrite(GsPriv reg, u64 value) {
    if (reg >= GS_PRIV_COUNT) return;
    u64& r = g_chip.priv[reg];
    if (reg == GS_CSR) {
        // Event bits clear on 1; the reset and the other control bits are not modelled.
        const u64 events = r & kCsrEvents & ~value;
        // An event bit can be cleared but not set from here: with events 0x0A pending, writing
        // 0x02 leaves 0x08. Bit 9 is never stored.
        r = (value & ~u64(kCsrEvents) & ~u64(0x200)) | events;
        return;
    }
    r = value;
}

u64 hostGsPrivRead(GsPriv reg) { return reg < GS_PRIV_COUNT ? g_chip.priv[reg] : 0; }

void hostGsSetInterruptHook(void (*hook)()) { s_hook = hook; }

// Gives the value as last written, not the decoded state.
u64 hostGsRegister(u32 addr) { return g_chip.regs[addr & 0xFF]; }

// Clears registers, the half-read GIF tag, queued vertices and palette together with the whole
// local memory.
void hostGsChipReset() {
    g_chip = freshChip();
    std::memset(g_mem, 0, kGsLocalMemorySize);
    drawReset();
}
